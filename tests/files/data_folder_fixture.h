#pragma once
// A test of the data folder: a fresh main store, scripted message boxes, an empty private resources
// folder and a private preferences folder (so the data folder starts missing), and builders of
// filled stores.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "support/store_fixtures.h"

namespace data_folder_test {

using namespace store_fixtures;

// Points XDG_CONFIG_HOME at a fresh temporary folder for the life of the object.
class PreferencesFolder {
public:
    PreferencesFolder() {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zr5n-data-folder-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~PreferencesFolder() {
        if (previous_) {
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PreferencesFolder(const PreferencesFolder&) = delete;
    PreferencesFolder& operator=(const PreferencesFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

class DataFolderTest : public StoreTest {
protected:
    static std::filesystem::path dataFile(const std::string& name) { return ZR5_File_Module::DataFolder() / name; }
    static std::optional<std::string> readDataFile(const std::string& name) {
        return platform::readWholeFile(dataFile(name));
    }
    static void writeDataFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(ZR5_File_Module::DataFolder());
        ASSERT_EQ(platform::writeFileAtomic(dataFile(name), bytes), "");
    }

    // Replaces the main store by a fresh one, as a new start of the program finds it.
    void restart() {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        resetFileState();
    }

    PreferencesFolder preferences;
    ResourceFolder resources;
};

// The ids at the bank edges, and the last id of a range.
inline std::vector<int> edgeIds(int last) {
    std::vector<int> ids;
    for (int id : {1, 127, 128, 129, 1023, 1024, 1025, 2047, 2048, 2560, 2561, 5120, 7000}) {
        if (id <= last) ids.push_back(id);
    }
    return ids;
}

}  // namespace data_folder_test
