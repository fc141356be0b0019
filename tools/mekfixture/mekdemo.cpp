// mekdemo FOLDER: fills FOLDER with a small demo Mek folder (own and opponents'
// designs of several chassis, one chassis with gaps in its numbers).
#include "mekfixture.h"

#include <cstdio>
#include <filesystem>

using namespace mekfixture;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mekdemo FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    struct Entry { const char* file; const char* name; unsigned seed; };
    const Entry entries[] = {
        {"drw00usr.mek", "Dire Wolf Prime", 1}, {"drw01usr.mek", "Dire Wolf A", 2},
        {"frm00usr.mek", "Firemoth Prime", 3},  {"frm02usr.mek", "Firemoth Scout", 4},
        {"frm05usr.mek", "Firemoth Raider", 5}, {"mdg00usr.mek", "Mad Dog Prime", 6},
        {"mdg01usr.mek", "Mad Dog B", 7},       {"mdg02usr.mek", "Mad Dog Brawler", 8},
        {"tbr00usr.mek", "Timber Wolf Prime", 9}, {"nva00usr.mek", "Nova Prime", 10},
        {"stm00usr.mek", "Storm Crow Prime", 11}, {"whk00usr.mek", "Warhawk Prime", 12},
        {"jnr00plr.mek", "Jenner Hunter", 13},  {"mdg04plr.mek", "Mad Dog Raven", 14},
        {"tbr02plr.mek", "Timber Wolf C", 15},  {"smn00plr.mek", "Summoner Q", 16},
    };
    for (const Entry& e : entries) {
        Design d = sample(e.name, e.seed);
        writeDesign(dir / e.file, d);
    }
    // One design that breaks its chassis' limits, to show the cheat marks.
    Design cheat = sample("Firemoth Cheater", 20);
    cheat.engine = 21;
    cheat.jumpjets = 22;
    cheat.loc[Head].armour = 10;
    cheat.loc[LeftTorso] = {8, 3, {6001}, {}};
    cheat.loc[RightLeg].slots = {5501, 5551, 5601, 5651, 6005, 6006, 6007};
    writeDesign(dir / "frm07usr.mek", cheat);
    std::printf("demo Mek folder written to %s\n", dir.c_str());
    return 0;
}
