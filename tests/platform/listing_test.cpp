// Listing the current folder: one pass answers several patterns, each in
// ascending byte order with only regular files (a link counts as what it
// points to), and two names of one file share their serial. File names as
// list text and back; the file list box given a listing.
#include "platform/fileops.h"
#include "platform/forms.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> names(const std::vector<platform::ListedFile>& listed)
{
    std::vector<std::string> out;
    for (const platform::ListedFile& f : listed) out.push_back(f.name);
    return out;
}

class ListingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chdir(folder_.path().c_str()), 0);
        for (const char* name : {"tbr01usr.mek", "drw00usr.mek", "drw00plr.mek", "frm00usr.xxx", "DRW00usr.mek"})
            std::ofstream(folder_ / name) << name;
        ASSERT_EQ(::mkdir("mdg00usr.mek", 0755), 0);                // a folder: left out
        ASSERT_EQ(::symlink("drw00plr.mek", "nva00plr.mek"), 0);     // a link to a file: listed
        ASSERT_EQ(::symlink("missing", "hlb00plr.mek"), 0);          // a dangling link: left out
        ASSERT_EQ(::link("tbr01usr.mek", "whk07usr.mek"), 0);        // a second name of one file
    }
    void TearDown() override { ASSERT_EQ(::chdir("/"), 0); }
    testsupport::TempFolder folder_;
};

TEST_F(ListingTest, OnePassListsEveryPatternInByteOrder)
{
    platform::FileResult error;
    const auto lists = platform::listFolder({"?????usr.mek", "?????plr.mek", "?????usr.xxx", "none"}, &error);
    ASSERT_TRUE(error);
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(names(lists[0]), (std::vector<std::string>{"DRW00usr.mek", "drw00usr.mek", "tbr01usr.mek", "whk07usr.mek"}));
    EXPECT_EQ(names(lists[1]), (std::vector<std::string>{"drw00plr.mek", "nva00plr.mek"}));
    EXPECT_EQ(names(lists[2]), (std::vector<std::string>{"frm00usr.xxx"}));
    EXPECT_TRUE(lists[3].empty());
    // listFiles is the same listing, one pattern at a time.
    EXPECT_EQ(platform::listFiles("?????usr.mek"), names(lists[0]));
    EXPECT_EQ(platform::listFiles("?????plr.mek"), names(lists[1]));
}

TEST_F(ListingTest, TwoNamesOfOneFileShareTheirSerial)
{
    const auto own = platform::listFolder({"?????usr.mek"}).front();
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[2].serial, own[3].serial);  // tbr01usr.mek and whk07usr.mek
    EXPECT_NE(own[1].serial, own[2].serial);
    EXPECT_EQ(platform::fileId("tbr01usr.mek"), platform::fileId("whk07usr.mek"));
}

// Every byte a listed name can hold comes back as the same byte.
TEST(FileNameText, GivesEveryByteBack)
{
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(platform::fileNameBytes(platform::fileNameText(bytes)), bytes);
    EXPECT_EQ(platform::fileNameBytes(QString()), "");
}

// A name typed with characters beyond one byte: each such unit is one "?", as
// the toolkit's Latin-1 conversion makes it.
TEST(FileNameText, ACharacterBeyondOneByteBecomesAQuestionMark)
{
    for (const char* utf8 : {"drw\u20ac0usr.mek", "\U0001F600.mek", "\u0100\u00ff"}) {
        const QString text = QString::fromUtf8(utf8);
        EXPECT_EQ(platform::fileNameBytes(text), text.toLatin1().toStdString()) << utf8;
    }
    EXPECT_EQ(platform::fileNameBytes(QString::fromUtf8("drw\u20ac0usr.mek")), "drw?0usr.mek");
}

// A listing handed over replaces the last one whatever it held.
TEST(FileListBox, TakesAListingAsItIs)
{
    platform::FileListBox box;
    box.Refresh(std::vector<std::string>{"drw00usr.mek", "drw01usr.mek", "frm00usr.mek"});
    box.Refresh(std::vector<std::string>{"drw00usr.mek", "frm00usr.mek"});
    ASSERT_EQ(box.ListCount(), 2);
    EXPECT_EQ(box.List(0), "drw00usr.mek");
    EXPECT_EQ(box.List(1), "frm00usr.mek");
    EXPECT_EQ(box.List(2), "");
    EXPECT_EQ(box.List(-1), "");
    box.Refresh(std::vector<std::string>{});
    EXPECT_EQ(box.ListCount(), 0);
}

}  // namespace
