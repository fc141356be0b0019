// Design file writer; see mekfixture.h.
#include "mekfixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mekfixture {

std::vector<std::uint8_t> Design::bytes() const
{
    const std::size_t end = kNameOffset + name.size();
    std::vector<std::uint8_t> b(std::max(size == 0 ? end + 8 : size, end), 0);
    const std::uint8_t header[6] = {tons, engine, jumpjets, heatsinks2, weapons, ammo};
    for (int i = 0; i < 6; ++i) b[4 * static_cast<std::size_t>(i)] = header[i];
    for (int l = 0; l < 8; ++l) {
        const Location& L = loc[static_cast<std::size_t>(l)];
        const std::size_t B = blockStart(l);
        b[B] = L.armour;
        b[B + 4] = L.rear;
        for (std::size_t k = 0; k < L.slots.size() && k < 12; ++k) {
            b[B + 12 + 2 * k] = static_cast<std::uint8_t>(L.slots[k] & 0xFF);
            b[B + 13 + 2 * k] = static_cast<std::uint8_t>(L.slots[k] >> 8);
        }
        b[B + 36] = L.count ? *L.count : static_cast<std::uint8_t>(std::min<std::size_t>(L.slots.size(), 255));
    }
    for (std::size_t i = 0; i < name.size(); ++i) b[kNameOffset + i] = static_cast<std::uint8_t>(name[i]);
    if (size != 0 && b.size() > size) b.resize(size);
    return b;
}

Design sample(const std::string& name, unsigned seed)
{
    Design d;
    d.tons = static_cast<std::uint8_t>(25 + (seed * 5) % 75);
    d.engine = static_cast<std::uint8_t>(2 + seed % 3);  // within every chassis' engine limit
    d.jumpjets = static_cast<std::uint8_t>(seed % 2);
    d.heatsinks2 = static_cast<std::uint8_t>(20 + seed % 11);
    d.weapons = static_cast<std::uint8_t>(2 + seed % 4);
    d.ammo = static_cast<std::uint8_t>(seed % 3);
    // Armour within the lightest chassis' limits, so a sample shows no cheat.
    d.loc[Head] = {8, 0, {5700, 5750, 5900}, {}};
    d.loc[CentreTorso] = {8, 4, {5850, 5850, 5800, 5800, 2301}, {}};
    d.loc[RightTorso] = {6, 3, {6001, 6002, 10001}, {}};
    d.loc[LeftTorso] = {6, 3, {6003, 6004, 1}, {}};
    d.loc[RightArm] = {5, 0, {5301, 5351, 5401, 5451, 2201}, {}};
    d.loc[LeftArm] = {5, 0, {5302, 5352, 5402, 5452, 2202}, {}};
    d.loc[RightLeg] = {7, 0, {5501, 5551, 5601, 5651}, {}};
    d.loc[LeftLeg] = {7, 0, {5502, 5552, 5602, 5652}, {}};
    d.name = name;
    return d;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeDesign(const std::filesystem::path& file, const Design& design)
{
    writeBytes(file, design.bytes());
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace mekfixture
