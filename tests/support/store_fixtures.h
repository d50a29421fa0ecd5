#pragma once
// Fixtures for tests of the object store and its loaders: a private resources folder, the main
// store global, scripted message boxes, and builders of data-file records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "codec/codec_state.h"
#include "codec/decimal_text.h"
#include "codec/tagged_records.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"

namespace store_fixtures {

// Points the resources folder at a fresh temporary folder for the life of the object, and makes
// the resource texts read again.
class ResourceFolder {
public:
    ResourceFolder() {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zr5n-store-resources-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        if (const char* old = std::getenv("ZR5_RESOURCES")) previous_ = old;
        setenv("ZR5_RESOURCES", folder_.c_str(), 1);
        Resource_Texts::reset();
    }
    ~ResourceFolder() {
        if (previous_) {
            setenv("ZR5_RESOURCES", previous_->c_str(), 1);
        } else {
            unsetenv("ZR5_RESOURCES");
        }
        Resource_Texts::reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

// A test with a fresh main store in editState().ZR5OBJ and scripted message boxes.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        platform::setDialogs(&dialogs);
    }
    void TearDown() override { platform::setDialogs(nullptr); }

    std::unique_ptr<ZR5Class> store;
    platform::ScriptedDialogs dialogs;
};

inline std::string id4(int id) { return DecimalText::padded(id, 4); }

// A record of a small kind: start tag, id, bytes, end tag, id.
inline std::string smallRecord(std::string_view startTag, int id, std::string_view bytes) {
    return std::string(startTag) + id4(id) + std::string(bytes) + "<" + std::string(startTag.substr(0, 9)) + id4(id);
}

// Byte-form records of the stored program, setup and effect chain.
inline std::string programRecord(int id, std::string_view bytes) {
    return "Prog*Dat*>" + id4(id) + "Prog_Dat*>" + std::string(bytes) + "<Prog_Dat*<Prog*Dat*" + id4(id);
}
inline std::string setupRecord(int id, std::string_view bytes) {
    return "Set**Dat*>" + id4(id) + "Set*-Dat*>" + std::string(bytes) + "<Set*-Dat*<Set**Dat*" + id4(id);
}
inline std::string chainRecord(int id, std::string_view bytes) {
    return "FX***Data>" + id4(id) + "FX*-*Data>" + std::string(bytes) + "<FX*-*Data<FX***Data" + id4(id);
}

// Bytes of a given length whose content tells the id they were made for (byte values 0 to 255,
// NUL included).
inline std::string bytesFor(int id, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((id * 7 + i * 13) & 0xFF);
    if (length > 0) bytes[0] = static_cast<char>('A' + id % 26);
    return bytes;
}

}  // namespace store_fixtures
