// Writes the fuzzer's seed corpus: a few plausible designs and the sizes and
// counts that sit on the readers' edges, and files longer than a design. Usage: make_seeds <folder>
#include "mekfixture.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    int n = 0;
    auto put = [&](const std::vector<std::uint8_t>& bytes) {
        mekfixture::writeBytes(dir / ("seed" + std::to_string(n++)), bytes);
    };

    const char* codes[] = {"tbr", "drw", "frm", "nva", "xyz"};
    unsigned seed = 0;
    for (const char* code : codes) {
        mekfixture::Design d = mekfixture::sample(std::string("Pilot ") + code, seed++);
        std::vector<std::uint8_t> bytes = d.bytes();
        bytes[0] = static_cast<std::uint8_t>(code[0]);   // the chassis code at the front
        bytes[1] = static_cast<std::uint8_t>(code[1]);
        bytes[2] = static_cast<std::uint8_t>(code[2]);
        put(bytes);
    }

    mekfixture::Design cheat = mekfixture::sample("Cheater");
    cheat.engine = 9; cheat.jumpjets = 12;
    cheat.loc[mekfixture::Head].count = 13;
    cheat.loc[mekfixture::LeftLeg].count = 255;
    cheat.loc[mekfixture::CentreTorso].armour = 200;
    cheat.loc[mekfixture::CentreTorso].rear = 100;
    put(cheat.bytes());

    mekfixture::Design longName = mekfixture::sample(std::string(60, 'N'));
    put(longName.bytes());

    put({});
    put(std::vector<std::uint8_t>(24, 7));
    put(std::vector<std::uint8_t>(1001, 'x'));
    put(std::vector<std::uint8_t>(1002, 255));

    // Longer than the main window's buffer: its reader takes the last bytes.
    std::vector<std::uint8_t> far(300, 1);
    const std::vector<std::uint8_t> design = mekfixture::sample("Far At The End").bytes();
    far.insert(far.end(), design.begin(), design.end());
    put(far);
    std::vector<std::uint8_t> huge(3000, 'y');
    huge[1990] = 0;
    put(huge);
    return 0;
}
