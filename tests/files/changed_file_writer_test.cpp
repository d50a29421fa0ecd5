// A data file's text written in parts only when it differs from what the file holds: compared part
// by part to its end, and written whole once any part differs.

#include "files/data_folder/changed_file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/folders.h"

namespace {

namespace fs = std::filesystem;
using ZR5_File_Module::ChangedFileWriter;

// Each test works in a real folder on disk that exists only while it runs, because what is checked
// is the folder's contents as well as the file's text.
class ChangedFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("zr5n-changed-file-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The text handed over in parts of `partSize` bytes; the writer's answer.
    static std::string save(const fs::path& file, const std::string& text, std::size_t partSize, std::size_t least) {
        ChangedFileWriter writer(file, least);
        // The last part may be shorter: 8 bytes in parts of 3 go over as 3, 3 and 2. An empty text
        // would reach finish without any take, and a part size of 0 would never end the loop.
        for (std::size_t at = 0; at < text.size(); at += partSize) {
            std::string part = text.substr(at, partSize);
            writer.take(part);
        }
        writer.finish();
        return writer.result();
    }
    // Equal inodes before and after a save show that no new file was renamed over the old one,
    // which comparing the text alone cannot show when both hold the same bytes. A missing file
    // gives 0.
    static ino_t inodeOf(const fs::path& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    }

    fs::path folder_;
};

TEST_F(ChangedFile, OnlyATextThatDiffersFromTheFileAndIsLongEnoughIsWritten) {
    struct Case {
        const char* what;
        std::optional<std::string> old;  // nothing: no file
        std::string text;
        // A text must be longer than this to be written: with 3, "abc" is held back even where the
        // file differs, while "abcd" is written.
        std::size_t least;
        bool written;
    };
    // In the two cut-short cases every byte both sides have is equal, so only the lengths tell
    // them apart.
    const Case cases[] = {
        {"no file", std::nullopt, "abcdefgh", 0, true},
        {"the same text", "abcdefgh", "abcdefgh", 0, false},
        {"the first byte differs", "abcdefgh", "Xbcdefgh", 0, true},
        {"the last byte differs", "abcdefgh", "abcdefgX", 0, true},
        {"the text is the file cut short", "abcdefgh", "abcdef", 0, true},
        {"the file is the text cut short", "abcdef", "abcdefgh", 0, true},
        {"an empty file", "", "abc", 0, true},
        {"a text as short as the least", std::nullopt, "abc", 3, false},
        {"a short text that differs", "xyz", "abc", 3, false},
        {"one byte over the least", "xyz", "abcd", 3, true},
        {"the last byte of a long text differs", std::string(40000, 'a'), std::string(39999, 'a') + "b", 0, true},
        {"a long text the file holds", std::string(40000, 'a'), std::string(40000, 'a'), 0, false},
    };
    for (const Case& c : cases) {
        // The result must not depend on where the parts are split: 1 MiB hands over even the 40000
        // bytes at once, while 100 makes 400 parts of them.
        for (std::size_t partSize : {std::size_t{1}, std::size_t{3}, std::size_t{100}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.what) + " in parts of " + std::to_string(partSize));
            const fs::path file = folder_ / "Setup Data.dat";
            // The name is reused in every round, so a file from the round before would otherwise
            // stand in for "no file".
            fs::remove(file);
            if (c.old) {
                ASSERT_EQ(platform::writeFileAtomic(file, *c.old), "");
            }
            const ino_t before = inodeOf(file);

            EXPECT_EQ(save(file, c.text, partSize, c.least), "");
            // With no old file and nothing written, both sides are empty optionals, so the file
            // must not have been created at all.
            EXPECT_EQ(platform::readWholeFile(file), c.written ? std::optional<std::string>(c.text) : c.old);
            if (c.old && !c.written) {
                EXPECT_EQ(inodeOf(file), before) << "the file is left alone";
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), c.old || c.written ? 1 : 0)
                << "no temporary is left";
        }
    }
}

TEST_F(ChangedFile, TheFolderIsMadeWhenTheWritingStartsAndATextLeftUnfinishedWritesNothing) {
    // SetUp makes only the outer folder, so the inner one does not exist before the first save.
    const fs::path file = folder_ / "ZR5N Data" / "Program Data.dat";
    EXPECT_EQ(save(file, "programs", 3, 0), "");
    EXPECT_EQ(platform::readWholeFile(file), "programs");

    {
        ChangedFileWriter cut(file, 0);
        std::string part = "other programs";
        cut.take(part);
    }  // no finish: the program ended the save early
    EXPECT_EQ(platform::readWholeFile(file), "programs");
    // The one entry is the finished file: the dropped writer's temporary is gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// The quit's save makes every file's text before it replaces the first file: until finish() the
// text lies in a temporary beside the file, and a writer dropped before it leaves the file as it was.
TEST_F(ChangedFile, AFileIsReplacedOnlyAtFinishAndAWriterDroppedBeforeLeavesItAsItWas) {
    const fs::path programs = folder_ / "Program Data.dat";
    const fs::path setups = folder_ / "Setup Data.dat";
    ASSERT_EQ(platform::writeFileAtomic(programs, "old programs"), "");
    ASSERT_EQ(platform::writeFileAtomic(setups, "old setups"), "");
    // Counts afresh at each call, temporaries included.
    const auto entries = [&] { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); };

    ChangedFileWriter kept(programs, 0);
    std::string part = "new programs";
    kept.take(part);
    kept.textEnded();
    {
        ChangedFileWriter dropped(setups, 0);
        std::string other = "new setups";
        dropped.take(other);
        dropped.textEnded();
        EXPECT_EQ(platform::readWholeFile(programs), "old programs");
        // Two data files and two temporaries.
        EXPECT_EQ(entries(), 4) << "each text in a temporary of its own";
    }
    EXPECT_EQ(platform::readWholeFile(setups), "old setups");
    // Dropping one writer removes its own temporary only; the one still waiting for finish stays.
    EXPECT_EQ(entries(), 3);

    kept.finish();
    EXPECT_EQ(kept.result(), "");
    EXPECT_EQ(platform::readWholeFile(programs), "new programs");
    EXPECT_EQ(entries(), 2) << "no temporary is left";
}

}  // namespace
