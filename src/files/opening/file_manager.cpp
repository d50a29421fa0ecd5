#include "files/opening/file_manager.h"
#include "files/records/file_state.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "model/core/shown_name.h"
#include "platform/data/folders.h"
#include "platform/dialogs/file_dialogs.h"

namespace QSR_FileM_Module {

namespace {

platform::FileFilter filterOf(const FileType& type) {
    return {std::string(type.displayName), std::string(type.extension)};
}

// Appends the default extension unless the path already ends in a known one of its length.
void completeExtension() {
    const std::size_t tail = std::min(fileState().DefExt.size(), fileState().FILEMANFileName.size());
    if (!CheckExtensions(std::string_view(fileState().FILEMANFileName).substr(fileState().FILEMANFileName.size() - tail))) {
        fileState().FILEMANFileName += fileState().DefExt;
    }
}

FileDialResult save(const FileType& type, const std::string& name) {
    fileState().FILEMANDialogTitle = "Save " + std::string(type.displayName) + " As...";
    if (!ShowMeOpen(kModeSave, type, name)) return {};
    platform::Outcome written = MacModule::Save_File(fileState().FILEMANFileName, fileState().FILEMANData);
    const bool done = written.ok();
    return {done, std::move(written)};
}

FileDialResult open(const FileType& type) {
    fileState().FILEMANDialogTitle = "Load " + std::string(type.displayName);
    fileState().FILEMANData.clear();
    if (!ShowMeOpen(kModeOpen, type, std::string())) return {};
    std::optional<std::string> content = platform::readWholeFile(fileState().FILEMANFileName);
    if (!content) {
        return {false, platform::Outcome::failed("The file \"" + fileState().FILEMANFileName + "\" cannot be read.")};
    }
    fileState().FILEMANData = std::move(*content);
    return {true, {}};
}

}  // namespace

FileDialResult SetFileDial(int code, int mode, const std::string& name) { return SetFileDial_ZRN(code, mode, name); }

FileDialResult SetFileDial_ZRN(int code, int mode, const std::string& name) {
    const FileType* type = FileTypeOfKind(code);
    if (!type) return {};
    fileState().DefExt = std::string(type->extension);
    fileState().FILEMANFileName = name;
    if (mode == kModeSave) return save(*type, name);
    if (mode == kModeOpen) return open(*type);
    return {};
}

bool ShowMeOpen(int mode, const FileType& type, const std::string& name) {
    if (mode != kModeOpen && mode != kModeSave) return false;
    const bool saving = mode == kModeSave;
    platform::FileDialogRequest request;
    request.mode = saving ? platform::FileDialogMode::Save : platform::FileDialogMode::Open;
    request.title = fileState().FILEMANDialogTitle;
    request.filter = filterOf(type);
    request.suggestedName = saving ? GetRidOdWildCh(ShownName::of(name)) : name;
    const std::optional<std::string> chosen = platform::fileDialogs().choose(request);
    if (!chosen) return false;
    fileState().FILEMANFileName = *chosen;
    if (saving) completeExtension();
    return true;
}

std::string GetRidOdWildCh(std::string_view name) {
    constexpr std::string_view kReplaced = "/\\,.;:'?*";
    std::string fit(name);
    for (char& c : fit) {
        const auto byte = static_cast<unsigned char>(c);
        if (kReplaced.find(c) != std::string_view::npos || byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return fit;
}

std::string Load_File(const std::string& path) {
    if (path.empty()) return {};
    return platform::readWholeFile(path).value_or(std::string());
}

}  // namespace QSR_FileM_Module

namespace MacModule {

namespace {

platform::Outcome problemOf(std::string failure) {
    if (failure.empty()) return {};
    return platform::Outcome::failed(std::move(failure));
}

}  // namespace

platform::Outcome Save_File(const std::string& path, std::string_view text) {
    return problemOf(platform::writeFileAtomic(path, text));
}

std::string MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "Cannot create the data folder \"" + folder.string() + "\": " + error.message();
    return {};
}

std::string SaveIntoFolder(const std::string& folder, std::string_view name, std::string_view text) {
    const std::filesystem::path path = platform::preferencesFolder() / folder;
    std::string problem = MakeFolder(path);
    if (!problem.empty()) return problem;
    return platform::writeFileAtomic(path / name, text);
}

platform::Outcome Save_File_Folder(const std::string& folder, std::string_view name, std::string_view text) {
    return problemOf(SaveIntoFolder(folder, name, text));
}

}  // namespace MacModule
