#pragma once
// A store test with a private folder for the files it writes and scripted file dialogs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/data/folders.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/store_fixtures.h"

namespace file_fixtures {

class FileFolderTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("zr5n-file-folder-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
        platform::setFileDialogs(&chooser);
    }
    void TearDown() override {
        platform::setFileDialogs(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        StoreTest::TearDown();
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before its path is returned.
    std::string write(const std::string& name, std::string_view text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return path(name);
    }
    std::string read(const std::string& name) const { return platform::readWholeFile(path(name)).value_or("<none>"); }

    std::filesystem::path folder;
    platform::ScriptedFileDialogs chooser;
};

}  // namespace file_fixtures
