/*
 * Sends an open or save either through the file dialog or straight to the given path. Both open
 * routes leave the text in the shared FILEMANData, from which openFile copies its answer; a save
 * fills that buffer only on the dialog route.
 */
#include "files/opening/file_open_save.h"

#include <utility>

#include "files/records/file_state.h"
#include "platform/data/folders.h"

namespace ZR5_File_Module {

namespace {

bool dialogFor(bool withDialog, const std::string& name) { return withDialog || name.empty(); }

}  // namespace

OpenedText openFile(int kind, bool withDialog, const std::string& name) {
    if (dialogFor(withDialog, name)) {
        FileResult opened = QSR_FileM_Module::SetFileDial(kind, QSR_FileM_Module::kModeOpen, name);
        // After a cancel the outcome moved here is ok, so the caller sees no text and no problem.
        if (!opened.done) return {std::nullopt, std::move(opened.outcome)};
    } else {
        // Set before the read, so a failed read still leaves this path as the current file name.
        fileState().FILEMANFileName = name;
        if (!readFile(name)) return {std::nullopt, platform::Outcome::failed("The file \"" + name + "\" cannot be read.")};
    }
    if (fileState().FILEMANData.empty()) return {};
    return {fileState().FILEMANData, {}};
}

std::optional<std::string> readFile(const std::string& path) {
    std::optional<std::string> content = platform::readWholeFile(path);
    if (!content) {
        // Keeps the text of an earlier file from passing for this one.
        fileState().FILEMANData.clear();
        return std::nullopt;
    }
    fileState().FILEMANData = *content;
    return content;
}

FileResult saveFile(int kind, const std::string& text, bool withDialog, const std::string& name) {
    if (dialogFor(withDialog, name)) {
        // Must precede the dialog call, which writes whatever FILEMANData holds.
        fileState().FILEMANData = text;
        return QSR_FileM_Module::SetFileDial(kind, QSR_FileM_Module::kModeSave, name);
    }
    platform::Outcome written = MacModule::Save_File(name, text);
    const bool done = written.ok();
    return {done, std::move(written)};
}

FileResult refused(const std::string& text) { return {false, platform::Outcome::failed(text)}; }

}  // namespace ZR5_File_Module
