// The layer mixer's favourites: the list's operations at and past their edges, the file's text
// (decimal lines, old byte lines, lines refused), the round trip through the file, a damaged or
// unreadable file told and a failed write that keeps the old file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editing/layer/layer_mixer_favourites.h"
#include "files/file_size_limit.h"
#include "support/favourites_lists.h"

namespace layer_mixer_favourites_test {
namespace {

namespace fs = std::filesystem;
using LayerMixerFavourites::ColStrClass;
using LayerMixerFavourites::Columns;

using favourites_lists::firsts;
using favourites_lists::listOf;

// Entries are numbered from 0 in their first column, so the list after an operation can be read
// off as a row of numbers.
TEST(FavouritesList, UpDownAndRemoveActOnlyWhereTheIndexFits) {
    struct Case {
        const char* what;
        int count;
        // The three operations share one signature, so a member pointer lets one table cover them.
        void (ColStrClass::*op)(int);
        int index;
        std::vector<int> after;
    };
    // Up swaps an entry with the one before it, so index 2 exchanges 1 and 2; Down at index 2
    // exchanges 2 and 3. An index outside the list, or a move past either end, leaves the list
    // unchanged.
    const Case cases[] = {
        {"up 2", 5, &ColStrClass::Up, 2, {0, 2, 1, 3, 4}},
        {"up first", 5, &ColStrClass::Up, 0, {0, 1, 2, 3, 4}},
        {"up past the end", 5, &ColStrClass::Up, 5, {0, 1, 2, 3, 4}},
        {"up single", 1, &ColStrClass::Up, 0, {0}},
        {"down 2", 5, &ColStrClass::Down, 2, {0, 1, 3, 2, 4}},
        {"down last", 5, &ColStrClass::Down, 4, {0, 1, 2, 3, 4}},
        {"down negative", 5, &ColStrClass::Down, -1, {0, 1, 2, 3, 4}},
        {"down single", 1, &ColStrClass::Down, 0, {0}},
        {"remove 1", 3, &ColStrClass::RemoveItem, 1, {0, 2}},
        {"remove last", 3, &ColStrClass::RemoveItem, 2, {0, 1}},
        {"remove negative", 3, &ColStrClass::RemoveItem, -1, {0, 1, 2}},
        {"remove count", 3, &ColStrClass::RemoveItem, 3, {0, 1, 2}},
        {"remove from empty", 0, &ColStrClass::RemoveItem, 0, {}},
    };
    for (const Case& c : cases) {
        ColStrClass list = listOf(c.count);
        (list.*c.op)(c.index);
        EXPECT_EQ(firsts(list), c.after) << c.what;
    }
}

TEST(FavouritesList, HoldsAtMost2001Entries) {
    // Starts one short of the capacity of 2001, so the first Add fills the last place, index 2000,
    // and the second is refused without overwriting it.
    ColStrClass list = listOf(ColStrClass::kCapacity - 1);
    EXPECT_TRUE(list.Add({7, 7, 7, 7, 7}));
    EXPECT_FALSE(list.Add({8, 8, 8, 8, 8}));
    EXPECT_EQ(list.Count(), 2001);
    EXPECT_EQ(list.A(2000)[0], 7);
    // Going past the limit while building a list cuts it to 2001 entries.
    EXPECT_EQ(ColStrClass(listOf(2005).entries()).Count(), 2001);
}

TEST(FavouritesText, ReadsDecimalLinesAndOldByteLinesAndRefusesTheRest) {
    using LayerMixerFavourites::Parse;
    // A line of five bytes without commas is read as one unsigned byte per column, so the byte C8
    // gives 200. A carriage return before the line end is ignored, and the last line needs no line
    // end. The highest number accepted is 500.
    const std::string text = "2,3,4,5,323\r\n\n1,2,3\n9,9,9,9,501\n\x02\x03\x04\x05\x07\nx,1,2,3,4\n\xC8\x01\x02\x03\x04";
    const auto parsed = Parse(text);
    EXPECT_EQ(parsed.favourites, (std::vector<Columns>{{2, 3, 4, 5, 323}, {2, 3, 4, 5, 7}, {200, 1, 2, 3, 4}}));
    EXPECT_EQ(parsed.refused, 3);  // too short, 501, not a number; the empty line is no line
    // Six columns, an empty first column and an empty one in the middle: exactly five numbers are
    // needed.
    EXPECT_EQ(Parse("1,2,3,4,5,6\n,1,2,3,4\n1,,2,3,4\n").refused, 3);
    // Numbers past a byte, and 10 and 13 (line ends as bytes), survive the text.
    const std::vector<Columns> list{{0, 500, 256, 10, 13}};
    EXPECT_EQ(LayerMixerFavourites::Format(list), "0,500,256,10,13\n");
    EXPECT_EQ(Parse(LayerMixerFavourites::Format(list)).favourites, list);
    std::string many;
    // One line more than a list can hold: the first 2001 are kept and the surplus line counts as
    // refused.
    for (int i = 0; i < 2002; ++i) many += "1,2,3,4,5\n";
    EXPECT_EQ(Parse(many).favourites.size(), 2001u);
    EXPECT_EQ(Parse(many).refused, 1);
}

// A private preferences folder for the file tests.
class FavouritesFileTest : public ::testing::Test {
protected:
    // Points the preferences at a folder of its own, so the user's real favourites are not
    // touched. The process number keeps test processes running side by side apart, and clearing
    // the folder first removes leftovers of an earlier run with the same number.
    FavouritesFileTest() {
        folder_ = fs::temp_directory_path() / ("zr5n-favourites-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~FavouritesFileTest() override {
        // An empty string means there was no former value, so the variable is removed instead of
        // being set to nothing.
        if (previous_.empty()) {
            unsetenv("XDG_CONFIG_HOME");
        } else {
            setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
        }
        fs::remove_all(folder_);
    }
    // Writes past the formatter, so that a test can put damaged lines into the file.
    static void writeRaw(const std::string& bytes) {
        std::ofstream(LayerMixerFavourites::FilePath(), std::ios::binary) << bytes;
    }
    static std::string fileBytes() {
        std::ifstream in(LayerMixerFavourites::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path folder_;
    std::string previous_;
};

TEST_F(FavouritesFileTest, AListWrittenIsReadBackInItsOrder) {
    EXPECT_EQ(LayerMixerFavourites::FilePath().filename(), "vzr5lfav.ini");
    const auto none = LayerMixerFavourites::Read();  // no file: an empty list, nothing to tell
    EXPECT_EQ(none.list.Count(), 0);
    EXPECT_EQ(none.problem, "");

    const ColStrClass list(std::vector<Columns>{{2, 3, 4, 5, 7}, {0, 1, 3, 4, 7}, {320, 301, 300, 10, 13}});
    ASSERT_EQ(LayerMixerFavourites::Write(list), "");
    EXPECT_EQ(fileBytes(), "2,3,4,5,7\n0,1,3,4,7\n320,301,300,10,13\n");
    const auto back = LayerMixerFavourites::Read();
    EXPECT_EQ(back.list, list);
    EXPECT_EQ(back.problem, "");
    // An empty list replaces the former lines; they must not remain in the file.
    ASSERT_EQ(LayerMixerFavourites::Write(ColStrClass{}), "");
    EXPECT_EQ(fileBytes(), "");
}

TEST_F(FavouritesFileTest, ADamagedOrUnreadableFileIsToldAndAFailedWriteKeepsTheOldFile) {
    writeRaw("2,3,4,5,7\ngarbage\n9,9,9,9,9\n");
    const auto damaged = LayerMixerFavourites::Read();
    // The bad line costs only itself: the favourites before and after it are kept, and the problem
    // text gives the number of lines lost.
    EXPECT_EQ(firsts(damaged.list), (std::vector<int>{2, 9}));
    EXPECT_NE(damaged.problem.find("1 line(s)"), std::string::npos) << damaged.problem;

    const std::string old = "2,3,4,5,7\n";
    writeRaw(old);
    std::string message;
    {
        // The limit holds only inside this block, so that only the write of 50 entries runs into
        // it.
        FileSizeLimit limit(4);
        message = LayerMixerFavourites::Write(listOf(50));
    }
    EXPECT_FALSE(message.empty());
    // The old text must survive whole, so a write may not empty the file before the new text is
    // complete.
    EXPECT_EQ(fileBytes(), old);

    // The file has to go first, as a folder cannot be created under a name that a file holds.
    // Unlike a missing file, which reads as an empty list without a problem, this must be
    // reported.
    fs::remove(LayerMixerFavourites::FilePath());
    fs::create_directories(LayerMixerFavourites::FilePath());  // a folder where the file should be
    const auto unreadable = LayerMixerFavourites::Read();
    EXPECT_EQ(unreadable.list.Count(), 0);
    EXPECT_NE(unreadable.problem.find("could not be read"), std::string::npos) << unreadable.problem;
}

}  // namespace
}  // namespace layer_mixer_favourites_test
