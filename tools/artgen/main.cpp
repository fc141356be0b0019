// artgen: writes the program's pictures and help text into a folder:
//   artgen <folder>
// splash.bmp, frame00.bmp .. frame19.bmp, emblem.bmp, tolvane.ico, wedge.cur
// and help.txt. The output depends on nothing but this code, so running it
// again gives the same bytes (the committed files in resources/ are its output).
#include "artwork.h"
#include "bmpfile.h"
#include "helptext.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool writeFile(const std::filesystem::path& path, const artgen::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace artgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    bool ok = writeFile(dir / "splash.bmp", bmp24(splashPicture()));

    std::vector<Canvas> frames;
    for (int i = 0; i < kFrameCount; ++i) frames.push_back(animationFrame(i));
    const Quantised q = quantise(frames);
    for (int i = 0; i < kFrameCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "frame%02d.bmp", i);
        ok = writeFile(dir / name, bmpRle8(q.images[i], q.palette)) && ok;
    }

    const Quantised about = quantise({aboutPicture()});
    ok = writeFile(dir / "emblem.bmp", bmpRle8(about.images[0], about.palette)) && ok;
    ok = writeFile(dir / "tolvane.ico", iconFile(heartIcon())) && ok;
    ok = writeFile(dir / "wedge.cur", cursorFile(wedgePointer(), 0, 0)) && ok;

    const std::string help = helpText();
    ok = writeFile(dir / "help.txt", Bytes(help.begin(), help.end())) && ok;
    return ok ? 0 : 1;
}
