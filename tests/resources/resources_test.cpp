// The embedded pictures and help text: sizes and colour depths, RLE8 streams
// that write every pixel, the help text byte for byte, the pointer's hot spot,
// and the committed files being exactly what tools/artgen writes.
#include "resources/resources.h"
#include "support/tempfolder.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::uint32_t u16(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8);
}
std::uint32_t u32(const QByteArray& b, int at) { return u16(b, at) | (u16(b, at + 2) << 16); }

// BITMAPINFOHEADER fields at `at`.
struct DibHeader {
    int width, height, bits, compression, coloursUsed;
};
DibHeader dib(const QByteArray& b, int at)
{
    return {int(u32(b, at + 4)), int(u32(b, at + 8)), int(u16(b, at + 14)), int(u32(b, at + 16)),
            int(u32(b, at + 32))};
}

QByteArray resource(const QString& path)
{
    QByteArray b = resources::readResource(path);
    EXPECT_FALSE(b.isEmpty()) << path.toStdString();
    return b;
}

// Our own strict reader of a BI_RLE8 stream: every row must be written in
// full by runs and absolute blocks and closed by an end of line; the last
// row's end of line is followed by the end of bitmap. Returns the indices
// (rows from the top) or the reason the stream breaks these rules.
struct Rle8Result {
    std::vector<std::uint8_t> index;
    std::string error;
};
Rle8Result decodeStrict(const QByteArray& file)
{
    Rle8Result r;
    const DibHeader h = dib(file, 14);
    const int w = h.width, rows = h.height;
    int at = int(u32(file, 10));
    r.index.assign(std::size_t(w) * rows, 0);
    auto byte = [&]() -> std::optional<int> {
        if (at >= file.size()) return std::nullopt;
        return int(std::uint8_t(file[at++]));
    };
    for (int row = 0; row < rows; ++row) {
        const int y = rows - 1 - row;
        int x = 0;
        for (;;) {
            auto a = byte(), b = byte();
            if (!a || !b) return {{}, "stream ends inside row " + std::to_string(row)};
            if (*a > 0) {
                if (x + *a > w) return {{}, "run past the row's end"};
                for (int k = 0; k < *a; ++k) r.index[std::size_t(y) * w + x++] = std::uint8_t(*b);
            } else if (*b == 0) {
                if (x != w) return {{}, "row " + std::to_string(row) + " ended early at " + std::to_string(x)};
                break;
            } else if (*b == 1) {
                return {{}, "end of bitmap before the last row was closed"};
            } else if (*b == 2) {
                return {{}, "delta escape"};
            } else {
                if (x + *b > w) return {{}, "absolute block past the row's end"};
                for (int k = 0; k < *b; ++k) {
                    auto v = byte();
                    if (!v) return {{}, "stream ends inside an absolute block"};
                    r.index[std::size_t(y) * w + x++] = std::uint8_t(*v);
                }
                if (*b % 2) byte();
            }
        }
    }
    auto a = byte(), b = byte();
    if (!a || !b || *a != 0 || *b != 1) return {{}, "no end of bitmap after the last row"};
    if (at != file.size()) return {{}, "bytes after the end of bitmap"};
    return r;
}

struct Rle8Case {
    const char* name;
    QString path;
    int width, height;
};

void PrintTo(const Rle8Case& c, std::ostream* os) { *os << c.name; }

std::vector<Rle8Case> rle8Cases()
{
    std::vector<Rle8Case> cases;
    static const char* names[] = {"frame00", "frame01", "frame02", "frame03", "frame04", "frame05", "frame06",
                                  "frame07", "frame08", "frame09", "frame10", "frame11", "frame12", "frame13",
                                  "frame14", "frame15", "frame16", "frame17", "frame18", "frame19"};
    for (int i = 0; i < resources::kFrameCount; ++i) cases.push_back({names[i], resources::framePath(i), 160, 100});
    cases.push_back({"emblem", QString::fromLatin1(resources::kEmblemPath), 80, 50});
    return cases;
}

class Rle8Bitmap : public ::testing::TestWithParam<Rle8Case> {};

TEST_P(Rle8Bitmap, Is256ColourRle8OfTheRightSize)
{
    const Rle8Case& c = GetParam();
    const QByteArray b = resource(c.path);
    ASSERT_GE(b.size(), 14 + 40 + 1024);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(b, 2), std::uint32_t(b.size()));
    const DibHeader h = dib(b, 14);
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);
    EXPECT_EQ(h.bits, 8);
    EXPECT_EQ(h.compression, 1);  // BI_RLE8
    EXPECT_EQ(u32(b, 14 + 20), u32(b, 2) - u32(b, 10)) << "size of the compressed data";
}

TEST_P(Rle8Bitmap, StreamWritesEveryPixelOfEveryRow)
{
    const Rle8Result r = decodeStrict(resource(GetParam().path));
    EXPECT_EQ(r.error, "");
}

// If the stream skipped pixels, the toolkit would leave them undefined and
// its picture would differ from what the stream says.
TEST_P(Rle8Bitmap, ToolkitDecodesExactlyTheStream)
{
    const Rle8Case& c = GetParam();
    const QByteArray b = resource(c.path);
    const Rle8Result r = decodeStrict(b);
    ASSERT_EQ(r.error, "");
    const QImage img = c.path == QLatin1String(resources::kEmblemPath)
                           ? resources::aboutEmblem()
                           : resources::frame(c.path.mid(14, 2).toInt());
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.size(), QSize(c.width, c.height));
    ASSERT_EQ(img.format(), QImage::Format_Indexed8);
    EXPECT_EQ(img.depth(), 8);
    const QList<QRgb> table = img.colorTable();
    ASSERT_EQ(table.size(), 256);
    for (int i = 0; i < 256; ++i) {
        const int p = 54 + 4 * i;
        EXPECT_EQ(table[i], qRgb(std::uint8_t(b[p + 2]), std::uint8_t(b[p + 1]), std::uint8_t(b[p]))) << i;
    }
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (img.pixelIndex(x, y) != r.index[std::size_t(y) * c.width + x]) ++wrong;
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Rle8Bitmap, ::testing::ValuesIn(rle8Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animation, FramesAllDifferAndPathsCoverTheRange)
{
    std::vector<QImage> frames;
    for (int i = 0; i < resources::kFrameCount; ++i) frames.push_back(resources::frame(i));
    for (int i = 0; i < resources::kFrameCount; ++i)
        for (int j = i + 1; j < resources::kFrameCount; ++j)
            EXPECT_NE(frames[i], frames[j]) << "frames " << i << " and " << j;
    EXPECT_EQ(resources::framePath(0), ":/images/frame00.bmp");
    EXPECT_EQ(resources::framePath(19), ":/images/frame19.bmp");
    EXPECT_TRUE(resources::framePath(-1).isEmpty());
    EXPECT_TRUE(resources::framePath(20).isEmpty());
    EXPECT_TRUE(resources::frame(20).isNull());
}

TEST(Splash, Is24BitOf400By300)
{
    const QByteArray b = resource(QString::fromLatin1(resources::kSplashPath));
    const DibHeader h = dib(b, 14);
    EXPECT_EQ(h.width, 400);
    EXPECT_EQ(h.height, 300);
    EXPECT_EQ(h.bits, 24);
    EXPECT_EQ(h.compression, 0);
    EXPECT_EQ(b.size(), 54 + 400 * 3 * 300);
    const QImage img = resources::splashBackground();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(400, 300));
    EXPECT_FALSE(img.hasAlphaChannel());
    EXPECT_EQ(img.colorCount(), 0);  // true colour, no palette
}

// The directory entry and the 4-bit payload of an .ico or .cur file.
void expect16Colour32(const QByteArray& b, int type)
{
    ASSERT_GE(b.size(), 22 + 40);
    EXPECT_EQ(u16(b, 0), 0u);
    EXPECT_EQ(u16(b, 2), std::uint32_t(type));
    EXPECT_EQ(u16(b, 4), 1u);
    EXPECT_EQ(std::uint8_t(b[6]), 32);
    EXPECT_EQ(std::uint8_t(b[7]), 32);
    EXPECT_EQ(std::uint8_t(b[8]), 16);
    const int offset = int(u32(b, 18));
    EXPECT_EQ(u32(b, 14), std::uint32_t(b.size() - offset));
    const DibHeader h = dib(b, offset);
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.height, 64);  // colour rows and mask rows
    EXPECT_EQ(h.bits, 4);
    EXPECT_EQ(h.coloursUsed, 16);
}

TEST(Icon, IsA16Colour32By32HeartWithTransparentCorners)
{
    expect16Colour32(resource(QString::fromLatin1(resources::kIconPath)), 1);
    const QIcon icon = resources::appIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage img = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(31, 31)), 0);
    EXPECT_EQ(img.pixel(16, 16), qRgb(255, 0, 0));  // the heart's red body
}

TEST(Cursor, HotSpotIsTheTipAtTheUpperLeft)
{
    const QByteArray b = resource(QString::fromLatin1(resources::kCursorPath));
    expect16Colour32(b, 2);
    EXPECT_EQ(resources::cursorHotspot(b), QPoint(0, 0));
    const QCursor cursor = resources::wedgeCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    const QImage img = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255) << "the tip is drawn";
    EXPECT_EQ(qAlpha(img.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(img.pixel(31, 0)), 0);
    EXPECT_EQ(img.pixel(12, 8), qRgb(255, 0, 0));  // inside the wedge
}

TEST(Cursor, HotSpotReaderTakesBytes10To13LittleEndian)
{
    QByteArray b(22, '\0');
    b[10] = char(0x34);
    b[11] = char(0x01);
    b[12] = char(0x07);
    b[13] = char(0x00);
    EXPECT_EQ(resources::cursorHotspot(b), QPoint(0x134, 7));
    EXPECT_EQ(resources::cursorHotspot(QByteArray(13, '\x05')), QPoint(0, 0));
}

// Lines 1 to 38 of the help text, written out here on their own.
const char* const kHelpLines[] = {
    "Tolvane Help",
    "",
    "Functions:",
    "1)  Optimize Mek folder. Corrects improperly numbered mek files that would cause ",
    "     problelms such as inaccesable mechs at game time.",
    "2)  Viewing of your entire collection of mechs either by mech name or file name.",
    "3)  Viewing of opponent mechs from the previouse game.",
    "4)  Copying of opponent mechs into your own mech collection.",
    "5)  Views mech construction details of opponent mechs and your own mechs.",
    "6)  Deletes unwanted mechs.",
    "7)  Allows rearanging of mechs on your list to put your favorite mechs first. (No more ",
    "     scrolling through mechs at game time to get to your favorites.)",
    "8)  Detects some cheats. (cheat paramaters show in red)",
    "\ta)  Extra critical slots",
    "                    (note: mechs created with a mech editor may   have extra critical slots that ",
    "                     will show up but if they are not used, then they are not a cheat. ",
    "\tb)  Extra armor",
    "\tc)  Extra engines",
    "\td)  Extra Jump Jets",
    "",
    "",
    "How To Optimize Mek Folder:",
    "\tClick on the Optimize Mek Folder button. This can be done anytime. You cant ",
    "                do it to many times.",
    "How to Copy Opponent Mechs:",
    "\tClick on view opponent mechs. Then Select an opponent mech from the list. ",
    "                Then click on add to my mechs.",
    "\tYou will be taken back to the view of your mechs so that you can arange it in ",
    "                the list where you want it.",
    "How to view mech configuration details:",
    "\tSelect a mech while viewing either your mechs or opponent mechs and then ",
    "                click details.",
    "How to arrange the order of your mechs:",
    "\tSelect a mech by clicking on it then click the move button. Then click the ",
    "                place on the list where you want that mech to move to.",
    "",
    "",
    "Please report any bugs.",
};

TEST(HelpText, FirstThirtyEightLinesByteForByte)
{
    const QByteArray raw = resource(QString::fromLatin1(resources::kHelpPath));
    QByteArray expected;
    for (const char* line : kHelpLines) expected += QByteArray(line) + '\n';
    ASSERT_EQ(std::size(kHelpLines), 38u);
    EXPECT_EQ(raw.left(expected.size()).toStdString(), expected.toStdString());
    EXPECT_EQ(resources::helpText().toUtf8(), raw) << "the loader gives the text as stored";
}

TEST(HelpText, FortyTwoLinesEachEndedAndAContactBlockWithoutAddresses)
{
    const QByteArray raw = resource(QString::fromLatin1(resources::kHelpPath));
    ASSERT_TRUE(raw.endsWith('\n'));
    EXPECT_EQ(raw.count('\n'), 42);
    EXPECT_FALSE(raw.contains('\r'));
    const QList<QByteArray> lines = raw.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 42);
    for (int i = 38; i < 42; ++i) {
        EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "line " << i + 1;
        EXPECT_FALSE(lines[i].contains('@')) << "line " << i + 1;
        EXPECT_FALSE(lines[i].toLower().contains("http")) << "line " << i + 1;
        EXPECT_FALSE(lines[i].toLower().contains("www")) << "line " << i + 1;
    }
    for (char ch : raw) EXPECT_TRUE(ch == '\n' || ch == '\t' || (ch >= 0x20 && ch < 0x7F)) << int(ch);
}

// The committed files are the generator's output: running it again into an
// empty folder gives the same files, byte for byte, and nothing else.
TEST(Generator, WritesTheCommittedFilesAgain)
{
    testsupport::TempFolder out;
    QProcess gen;
    gen.start(QStringLiteral(TOLVANE_ARTGEN), {QString::fromStdString(out.path().string())});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    std::vector<std::string> expected = {"emblem.bmp", "help.txt", "splash.bmp", "tolvane.ico", "wedge.cur"};
    for (int i = 0; i < resources::kFrameCount; ++i)
        expected.push_back(resources::framePath(i).mid(9).toStdString());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(out.files(), expected);

    for (const std::string& name : expected) {
        QFile made(QString::fromStdString((out / name).string()));
        QFile kept(QStringLiteral(TOLVANE_RESOURCE_DIR "/") + QString::fromStdString(name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(made.readAll() == kept.readAll()) << name << " differs from the generator's output";
    }
}

// What is embedded is what is committed.
TEST(Generator, EmbeddedFilesAreTheCommittedOnes)
{
    QStringList paths = {QString::fromLatin1(resources::kSplashPath), QString::fromLatin1(resources::kEmblemPath),
                         QString::fromLatin1(resources::kIconPath), QString::fromLatin1(resources::kCursorPath),
                         QString::fromLatin1(resources::kHelpPath)};
    for (int i = 0; i < resources::kFrameCount; ++i) paths << resources::framePath(i);
    for (const QString& p : paths) {
        QFile kept(QStringLiteral(TOLVANE_RESOURCE_DIR "/") + p.section('/', -1));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << p.toStdString();
        EXPECT_TRUE(resources::readResource(p) == kept.readAll()) << p.toStdString();
    }
}

}  // namespace
