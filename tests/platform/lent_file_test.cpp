// Files lent to the objects read from them: buffers of a block memory keep lent bytes where the
// mapping holds them, and what another program does to the file later changes none of them.

#include "platform/data/lent_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/data/block_memory.h"
#include "platform/data/byte_buffer.h"
#include "platform/data/chunked_file.h"

namespace {

namespace fs = std::filesystem;
using platform::BlockMemory;
using platform::ByteBuffer;
using platform::ChunkedFile;

class LentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zr5-lent-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        file_ = folder_ / "Program Data.dat";
        for (int i = 0; i < 40000; ++i) text_ += static_cast<char>('A' + i % 26);  // ten pages
        std::ofstream(file_, std::ios::binary) << text_;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The file's bytes handed by one reading of it.
    static std::string_view readOnce(ChunkedFile& chunks) {
        std::string_view whole;
        EXPECT_TRUE(chunks.read(16, [&](const ChunkedFile::Chunk& chunk) { whole = chunk.bytes; }));
        return whole;
    }
    std::string onDisk() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Runs a shell command as another program would, and how long it took.
    static double runSeconds(const std::string& command) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    fs::path folder_;
    fs::path file_;
    std::string text_;
};

TEST_F(LentFileTest, ABufferOfABlockMemoryKeepsLentBytesWhereTheyLieAndWritesOnlyItsOwn) {
    BlockMemory memory;
    ByteBuffer kept;
    kept.keepBytesIn(&memory);
    ByteBuffer ordinary;
    {
        std::optional<ChunkedFile> chunks = ChunkedFile::open(file_);
        ASSERT_TRUE(chunks);
        if (!chunks->lend()) GTEST_SKIP() << "the system grants no lease here: files are read as copies";
        const std::string_view whole = readOnce(*chunks);
        ASSERT_TRUE(whole == text_) << "one chunk, the whole file";
        kept.assign(whole.substr(5000, 9000));
        ordinary.assign(whole.substr(5000, 9000));
        EXPECT_EQ(static_cast<const void*>(kept.data()), static_cast<const void*>(whole.data() + 5000)) << "in place";
        EXPECT_NE(static_cast<const void*>(ordinary.data()), static_cast<const void*>(whole.data() + 5000))
            << "a buffer in ordinary memory copies";
    }
    // The reading is gone; the memory keeps the file mapped for its buffer.
    EXPECT_TRUE(kept.toString() == text_.substr(5000, 9000));
    kept.setU8(0, '#');
    kept.setU8(8999, '#');
    EXPECT_EQ(kept.u8(0), '#');
    EXPECT_TRUE(kept.toString().substr(1, 8998) == text_.substr(5001, 8998));
    EXPECT_TRUE(onDisk() == text_) << "a write into a lent buffer stays in this process";
    const ByteBuffer copy = kept;
    EXPECT_NE(copy.data(), kept.data());
    EXPECT_EQ(copy, kept);
}

// Another program's write into the file, or its cut, waits for the lease to be given up (not the
// system's 45 s break time), and every lent byte stays what was read: without the lease the cut
// file's pages would end this process when read, and the rewritten ones would show the new text.
TEST_F(LentFileTest, AnotherProgramWritingOrCuttingTheFileChangesNoLentByte) {
    const struct {
        const char* what;
        std::string command;
        std::string after;
    } cases[] = {
        {"written over in place", "printf 'changed' > '" + file_.string() + "'", "changed"},
        {"cut short", "dd if=/dev/null of='" + file_.string() + "' bs=1 seek=100 2>/dev/null", text_.substr(0, 100)},
        {"written through its own descriptor", "printf 'XYZ' | dd of='" + file_.string() + "' conv=notrunc 2>/dev/null",
         "XYZ" + text_.substr(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text_;
        BlockMemory memory;
        ByteBuffer kept;
        kept.keepBytesIn(&memory);
        {
            std::optional<ChunkedFile> chunks = ChunkedFile::open(file_);
            ASSERT_TRUE(chunks);
            if (!chunks->lend()) GTEST_SKIP() << "the system grants no lease here: files are read as copies";
            kept.assign(readOnce(*chunks));
            ASSERT_EQ(static_cast<const void*>(kept.data()), static_cast<const void*>(readOnce(*chunks).data()));
        }
        EXPECT_LT(runSeconds(c.command), 10.0) << "the other program waited for the lease's break time";
        EXPECT_TRUE(onDisk() == c.after) << "the other program's change went through";
        EXPECT_TRUE(kept.toString() == text_) << "the bytes read stay";
    }
}

// A file another program holds open for writing is not lent (the system grants no lease): it is
// read as before, and its buffers hold copies.
TEST_F(LentFileTest, AFileOpenForWritingIsReadWithoutBeingLent) {
    const int writer = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    std::optional<ChunkedFile> chunks = ChunkedFile::open(file_);
    ASSERT_TRUE(chunks);
    EXPECT_FALSE(chunks->lend());
    BlockMemory memory;
    ByteBuffer kept;
    kept.keepBytesIn(&memory);
    std::string read;
    ASSERT_TRUE(chunks->read(16, [&](const ChunkedFile::Chunk& chunk) {
        read += std::string(chunk.bytes.substr(chunk.at == 0 ? 0 : 16));
    }));
    EXPECT_TRUE(read == text_);
    kept.assign(text_);
    EXPECT_FALSE(platform::LentFile::anyLent());
    ::close(writer);
}

}  // namespace
