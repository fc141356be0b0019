// Writes design (.mek) files from given values, for tests, benchmarks and the
// demo folder. Nothing here comes from the game: the record is laid out from
// what the program reads of it.
//
// Record: six 4-byte header fields (first byte used) at 0..23; eight 40-byte
// location blocks from offset 24 (head, right torso, centre torso, left torso,
// right arm, left arm, right leg, left leg), each with front armour at +0, rear
// armour at +4, twelve little-endian slot codes at +12 and the slot count at +36;
// the mech name from offset 344, then zero bytes to the chosen size.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mekfixture {

enum Loc { Head, RightTorso, CentreTorso, LeftTorso, RightArm, LeftArm, RightLeg, LeftLeg };

struct Location {
    std::uint8_t armour = 0;
    std::uint8_t rear = 0;
    std::vector<std::uint16_t> slots;    // at most twelve are stored in the block
    std::optional<std::uint8_t> count;   // the slot count; slots.size() when unset
};

struct Design {
    std::uint8_t tons = 0, engine = 0, jumpjets = 0, heatsinks2 = 0, weapons = 0, ammo = 0;
    std::array<Location, 8> loc{};
    std::string name;        // written from offset 344
    std::size_t size = 0;    // total file size; 0 = name end + 8 zero bytes

    std::vector<std::uint8_t> bytes() const;
};

inline constexpr std::size_t kNameOffset = 344;
inline constexpr std::size_t blockStart(int l) { return 24 + 40 * static_cast<std::size_t>(l); }

// A plausible design with the given mech name, within every chassis' limits
// (for demos and benchmarks); `seed` varies its header values.
Design sample(const std::string& name, unsigned seed = 0);

// Writes raw bytes to `file`, replacing it. Throws std::runtime_error on failure.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void writeDesign(const std::filesystem::path& file, const Design& design);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

}  // namespace mekfixture
