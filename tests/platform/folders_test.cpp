/*
 * Checks reading files whole or in chunks, replacing them atomically in one call or in parts,
 * clearing leftover temporaries, and choosing the preferences and resources folders. The file
 * tests share a fixture that gives each a scratch folder of its own, and they create their inputs
 * with writeFileAtomic, so a fault there shows in the reading tests too. Write failures are
 * provoked by lowering the file size limit, and folder choices by changing environment variables.
 * Both belong to the whole process, so the code puts them back for the tests that run later.
 */
#include "platform/data/atomic_file.h"
#include "platform/data/chunked_file.h"
#include "platform/data/folders.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs apart and the test name keeps tests apart, so the
        // file counts below start from an empty folder.
        folder_ = fs::temp_directory_path() /
                  ("zr5n-folders-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

// Counts the direct entries of a folder, subfolders and dot files included. A count of 1 therefore
// also proves that no hidden temporary lies beside the file.
std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs the action while this process (every thread of it) may write no file longer than 64 bytes,
// so that a longer write fails (for root too, unlike folder permissions).
template <class Action>
void withFilesOf64Bytes(Action action) {
    struct rlimit saved {};
    // A failed ASSERT here leaves only this helper, without running the action; the calling test
    // goes on.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
    // that the code under test can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise a lowered
    // hard limit again.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    action();
    // The limit goes back before the handler, so no write can exceed 64 bytes while the signal is
    // deadly again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(TempFolder, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = folder_ / "Program Data.dat";
    // The length is given because the literal holds a zero byte, where a plain conversion would
    // stop after "binary". Six letters, the zero, 0xFF, CR and LF make 10.
    const std::string bytes("binary\0\xFF\r\n", 10);
    EXPECT_EQ(platform::writeFileAtomic(file, "old"), "");
    EXPECT_EQ(platform::writeFileAtomic(file, bytes), "");
    EXPECT_EQ(platform::readWholeFile(file), bytes);
    EXPECT_EQ(filesIn(folder_), 1u);
}

TEST_F(TempFolder, AWholeFileIsReadAtEverySize) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{3 * 65536 + 7}}) {
        std::string bytes(size, '\0');
        // As 7 and 256 share no factor, the pattern runs through all 256 byte values before it
        // repeats.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
        const fs::path file = folder_ / ("size " + std::to_string(size));
        ASSERT_EQ(platform::writeFileAtomic(file, bytes), "");
        EXPECT_EQ(platform::readWholeFile(file), bytes) << size << " bytes";
    }
    // An absent file gives no value, whereas the file of size 0 above gives an empty string.
    EXPECT_FALSE(platform::readWholeFile(folder_ / "absent").has_value());
}

// The bytes of a file as its chunks give them: each chunk's new bytes, checked against where the
// chunk says it stands and what the chunk before held.
std::string fromChunks(platform::ChunkedFile& file, std::size_t overlap, int& chunks) {
    std::string joined;
    chunks = 0;
    bool ended = false;
    const bool read = file.read(overlap, [&](const platform::ChunkedFile::Chunk& chunk) {
        EXPECT_FALSE(ended) << "a chunk after the last";
        // A chunk may start at or before the end of what is joined, but never beyond it, which
        // would be a gap. The substr calls below rely on this too.
        EXPECT_LE(chunk.at, joined.size());
        // With 100 bytes joined and a chunk at 86, the last 14 joined bytes must equal the chunk's
        // first 14.
        EXPECT_EQ(joined.substr(chunk.at), chunk.bytes.substr(0, joined.size() - chunk.at)) << "the repeated bytes";
        if (!chunk.last) {
            // A chunk no longer than the overlap would bring nothing new, and the reading would
            // not advance.
            EXPECT_GT(chunk.bytes.size(), overlap);
        }
        // Drops the repeated bytes before the chunk brings them again: 100 joined bytes are cut to
        // 86, then the whole chunk is appended.
        joined.resize(chunk.at);
        joined.append(chunk.bytes);
        ended = chunk.last;
        ++chunks;
    });
    EXPECT_TRUE(read);
    EXPECT_TRUE(ended);
    return joined;
}

TEST_F(TempFolder, AFileInChunksGivesEveryByteAndRepeatsTheOverlap) {
    constexpr std::size_t kChunk = platform::ChunkedFile::kChunkSize;
    // The sizes cover an empty file, one shorter than the overlap of 14, exactly one chunk, one
    // chunk plus the overlap, and an end within a later chunk.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, kChunk, kChunk + 14, 3 * kChunk + 7}) {
        std::string bytes(size, '\0');
        // The pattern repeats every 251 bytes, so a block misplaced by any other distance than a
        // multiple of that is noticed.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
        const fs::path file = folder_ / ("size " + std::to_string(size));
        ASSERT_EQ(platform::writeFileAtomic(file, bytes), "");
        std::optional<platform::ChunkedFile> chunks = platform::ChunkedFile::open(file);
        ASSERT_TRUE(chunks.has_value());
        int count = 0;
        for (const std::size_t overlap : {std::size_t{0}, std::size_t{14}}) {
            EXPECT_EQ(fromChunks(*chunks, overlap, count), bytes) << size << " bytes, overlap " << overlap;
        }
        // Read again after the file was replaced under its name: still the file that was opened.
        ASSERT_EQ(platform::writeFileAtomic(file, "replaced"), "");
        EXPECT_EQ(fromChunks(*chunks, 14, count), bytes) << size << " bytes";
        // The count is that of the last reading, with overlap 14. A size of kChunk + 14 gives
        // kChunk / kChunk + 1 = 2 chunks; an empty file still gives one, marked as last.
        EXPECT_EQ(count, static_cast<int>(size <= 14 ? 1 : (size - 14) / kChunk + 1)) << size << " bytes";
    }
    EXPECT_FALSE(platform::ChunkedFile::open(folder_ / "absent").has_value());
    EXPECT_FALSE(platform::ChunkedFile::open(folder_).has_value()) << "a folder is no file";
}

TEST(ReadWholeFile, AFileThatReportsNoSizeIsReadToItsEnd) {
    // The kernel's process files report a size of 0 but have contents.
    if (!std::filesystem::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
    const std::optional<std::string> status = platform::readWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    // The text changes from one reading to the next, so a field name is looked for instead of
    // comparing whole contents.
    EXPECT_NE(status->find("VmRSS"), std::string::npos);
    std::optional<platform::ChunkedFile> chunks = platform::ChunkedFile::open("/proc/self/status");
    ASSERT_TRUE(chunks.has_value());
    int count = 0;
    EXPECT_NE(fromChunks(*chunks, 14, count).find("VmRSS"), std::string::npos);
}

TEST_F(TempFolder, LeftoverTemporariesOfAFileAreRemovedAndNothingElse) {
    const fs::path file = folder_ / "Program Data.dat";
    ASSERT_EQ(platform::writeFileAtomic(file, "saved"), "");
    // A leftover is named by a dot, the file's name, ".tmp-" and six characters. The names in kept
    // each break one part: five characters, another file's name, no leading dot, and a further
    // suffix.
    const std::vector<std::string> left = {".Program Data.dat.tmp-a1B2c3", ".Program Data.dat.tmp-zzzzzz"};
    const std::vector<std::string> kept = {".Program Data.dat.tmp-short", ".Setup Data.dat.tmp-a1B2c3",
                                           "Program Data.dat.tmp-a1B2c3", ".Program Data.dat.tmp-a1B2c3.old"};
    for (const std::string& name : left) ASSERT_EQ(platform::writeFileAtomic(folder_ / name, "partial"), "");
    for (const std::string& name : kept) ASSERT_EQ(platform::writeFileAtomic(folder_ / name, "other"), "");
    // "folder" has six letters, so this name fits the pattern and only its being a folder spares
    // it.
    fs::create_directory(folder_ / ".Program Data.dat.tmp-folder");

    platform::removeLeftoverTemporaries(file);
    for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder_ / ".Program Data.dat.tmp-folder")) << "only files are removed";
    EXPECT_EQ(platform::readWholeFile(file), "saved");
    platform::removeLeftoverTemporaries(folder_ / "absent" / "file.dat");  // a missing folder is no error
}

TEST_F(TempFolder, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const fs::path file = folder_ / "vzr5nmc.ini";
    ASSERT_EQ(platform::writeFileAtomic(file, "old contents"), "");

    std::string error;
    // 4096 bytes exceed the limit of 64, so the write fails after the old file already exists.
    withFilesOf64Bytes([&] { error = platform::writeFileAtomic(file, std::string(4096, 'x')); });

    EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
    EXPECT_NE(error.find("vzr5nmc.ini"), std::string::npos) << error;
    EXPECT_EQ(platform::readWholeFile(file), "old contents");
    EXPECT_EQ(filesIn(folder_), 1u) << "the temporary file is removed after a failure";

    // The missing parent folder is not created; the write returns an error text instead.
    EXPECT_NE(platform::writeFileAtomic(folder_ / "missing" / "x.ini", "new"), "");
}

// A write in parts: the file holds the parts in order, and until the commit (or after a failed
// part) the old file stays whole.
TEST_F(TempFolder, AWriteInPartsHoldsThePartsInOrderOrLeavesTheOldFile) {
    const fs::path file = folder_ / "Setup Data.dat";
    ASSERT_EQ(platform::writeFileAtomic(file, "old contents"), "");
    std::string expected;
    {
        platform::AtomicFileWriter write(file);
        for (int i = 0; i < 50; ++i) {
            // The lengths run 0, 37, 74, 10 and so on, so an empty part is among those written.
            std::string part(static_cast<std::size_t>(i * 37 % 101), static_cast<char>('a' + i % 26));
            expected += part;
            EXPECT_TRUE(write.write(part)) << i;
        }
        EXPECT_EQ(platform::readWholeFile(file), "old contents");
        EXPECT_EQ(write.commit(), "");
    }
    EXPECT_EQ(platform::readWholeFile(file), expected);

    {
        // Destroyed without a commit, this writer must leave neither its text nor a temporary; the
        // last two checks of the test cover it.
        platform::AtomicFileWriter abandoned(file);
        std::string part = "never committed";
        abandoned.write(part);
    }
    std::string failed;
    withFilesOf64Bytes([&] {
        platform::AtomicFileWriter write(file);
        for (int i = 0; i < 3; ++i) {
            // Three parts of 40 bytes make 120, and the second already crosses the limit at 80.
            // The results of write are ignored, as commit must still report the failure.
            std::string part(40, 'x');
            write.write(part);
        }
        failed = write.commit();
    });
    EXPECT_NE(failed.find("Cannot write \"" + file.string() + "\""), std::string::npos) << failed;
    EXPECT_EQ(platform::readWholeFile(file), expected);
    EXPECT_EQ(filesIn(folder_), 1u) << "no temporary is left";
}

TEST_F(TempFolder, ReadingAMissingFileGivesNothing) {
    EXPECT_EQ(platform::readWholeFile(folder_ / "absent"), std::nullopt);
    EXPECT_EQ(platform::readWholeFile(folder_), std::nullopt) << "a folder is not a file";
}

TEST(Folders, PreferencesFollowTheUserConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards saved only tells
    // whether the variable was set.
    const std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/zr5n-config", 1);
#ifdef __APPLE__
    EXPECT_EQ(platform::preferencesFolder().filename(), "Preferences");
#else
    EXPECT_EQ(platform::preferencesFolder(), fs::path("/tmp/zr5n-config"));
    unsetenv("XDG_CONFIG_HOME");
    // Without the variable the folder falls back to .config under HOME, which has to be set for
    // this check.
    EXPECT_EQ(platform::preferencesFolder(), fs::path(std::getenv("HOME")) / ".config");
#endif
    if (saved) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
}

TEST(Folders, ResourcesLieBesideTheExecutableUnlessOverridden) {
    const char* saved = std::getenv("ZR5_RESOURCES");
    const std::string keep = saved ? saved : "";
    // The variable overrides the executable's folder, so it has to be gone before the first check.
    unsetenv("ZR5_RESOURCES");
    platform::setExecutableFolder("/opt/zr5n/bin");
    EXPECT_EQ(platform::resourcesFolder(), fs::path("/opt/zr5n/bin/resources"));
    setenv("ZR5_RESOURCES", "/elsewhere", 1);
    EXPECT_EQ(platform::resourcesFolder(), fs::path("/elsewhere"));
    // The executable folder is kept between calls, so it is emptied for later tests.
    platform::setExecutableFolder({});
    if (saved) setenv("ZR5_RESOURCES", keep.c_str(), 1); else unsetenv("ZR5_RESOURCES");
}

}  // namespace
