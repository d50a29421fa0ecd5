// The recent-files list: read under its name with the carriage return, under the plain name, or
// both.

#include "files/opening/file_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data_folder_fixture.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"

namespace {

namespace fs = std::filesystem;
using MacModule::FileHistory;

// In both file fields nullopt means that no such file exists, which is not the same as an empty
// file.
struct HistoryCase {
    const char* what;
    std::optional<std::string> withReturn;  // the file "zr5files.log\r"
    std::optional<std::string> plain;       // the file "zr5files.log"
    std::vector<std::string> expected;
};

// The old file is removed first, so nothing from the row before remains when bytes is nullopt. A
// failing ASSERT here leaves only this function, not the calling test.
void writeList(const std::string& name, const std::optional<std::string>& bytes) {
    const fs::path file = platform::preferencesFolder() / name;
    std::error_code ignored;
    fs::remove(file, ignored);
    if (bytes) {
        ASSERT_EQ(platform::writeFileAtomic(file, *bytes), "");
    }
}

TEST(FileHistoryTest, NonEmptyLinesOfEitherNameInFileOrder) {
    data_folder_test::PreferencesFolder folder;
    // In the last row "b" from the plain file is dropped because the first file lists it, while
    // "c" stays twice: a plain line is checked against the first file's entries, not against other
    // plain lines.
    const HistoryCase cases[] = {
        {"no list", std::nullopt, std::nullopt, {}},
        {"empty lines between entries", "/a/one.5pb\n\n/b/two.5pr\n\n\n/c/three.vz5\n", std::nullopt,
         {"/a/one.5pb", "/b/two.5pr", "/c/three.vz5"}},
        {"CR LF and CR line ends", "one\r\ntwo\rthree", std::nullopt, {"one", "two", "three"}},
        {"repeated entries stay", "same\nsame\n", std::nullopt, {"same", "same"}},
        {"plain name only", std::nullopt, "x.5pr\n\ny.5sb\n", {"x.5pr", "y.5sb"}},
        {"both names", "a\nb\n", "b\nc\nc\n", {"a", "b", "c", "c"}},
    };
    const std::string name(MacModule::kFileHistoryName);
    for (const HistoryCase& c : cases) {
        writeList(name + '\r', c.withReturn);
        writeList(name, c.plain);
        // The old entry must be gone after every read, also in the row without any file.
        editState().ZR5_File_Hist = {"left from before"};
        EXPECT_EQ(FileHistory("R"), "") << c.what;
        EXPECT_EQ(editState().ZR5_File_Hist, c.expected) << c.what;
    }
    editState().ZR5_File_Hist = {"kept"};
    EXPECT_EQ(FileHistory("W"), "");
    EXPECT_EQ(editState().ZR5_File_Hist, std::vector<std::string>{"kept"}) << "only \"R\" reads";
}

TEST(FileHistoryTest, HugeListsAreReadToTheLimitAndDuplicatesFoundAtOnce) {
    // Two lists of 100 000 lines once took most of a minute: every plain line was looked for among
    // all the entries before it. Now the plain file's lines are looked up in a set, and reading stops
    // at the limit.
    data_folder_test::PreferencesFolder folder;
    std::string withReturn;
    std::string plain;
    for (int i = 0; i < 100000; ++i) {
        // The first file repeats /a/0 to /a/599 over and over, and those repeats count towards the
        // limit.
        withReturn += "/a/" + std::to_string(i % 600) + ".5pb\n";
        plain += "/a/" + std::to_string(i) + ".5pb\n";
    }
    const std::string name(MacModule::kFileHistoryName);
    writeList(name + '\r', withReturn);
    writeList(name, plain);
    EXPECT_EQ(FileHistory("R"), "");
    // A reference to the vector in the edit state, so it also shows the result of the second read
    // below.
    const std::vector<std::string>& list = editState().ZR5_File_Hist;
    ASSERT_EQ(list.size(), MacModule::kFileHistoryLimit);
    EXPECT_EQ(list.front(), "/a/0.5pb");
    // The last index is the limit less one, and its remainder by 600 is 399, as 999 % 600 is for a
    // limit of 1000.
    EXPECT_EQ(list.back(), "/a/399.5pb") << "the first file fills the list up to the limit";

    writeList(name + '\r', "/a/1.5pb\n/a/3.5pb\n");
    EXPECT_EQ(FileHistory("R"), "");
    ASSERT_EQ(list.size(), MacModule::kFileHistoryLimit);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 5),
              (std::vector<std::string>{"/a/1.5pb", "/a/3.5pb", "/a/0.5pb", "/a/2.5pb", "/a/4.5pb"}))
        << "plain lines already listed by the first file are left out";
}

TEST(FileHistoryTest, AListThatCannotBeReadIsTold) {
    data_folder_test::PreferencesFolder folder;
    // A folder under the first name makes that read fail whatever the user's rights. The plain
    // file is read all the same, so one failure does not cost the other list.
    fs::create_directories(platform::preferencesFolder() / (std::string(MacModule::kFileHistoryName) + '\r'));
    writeList(std::string(MacModule::kFileHistoryName), "still read\n");
    const std::string message = FileHistory("R");
    EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
    EXPECT_EQ(editState().ZR5_File_Hist, std::vector<std::string>{"still read"});
}

}  // namespace
