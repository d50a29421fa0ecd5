// Fuzz target: the settings files in the preferences folder: the MIDI settings file, the
// preferences file and the recent-files list (under its name with and without the carriage
// return).
//
// Input: which file (byte 0), then its bytes. The readers read only files, so the bytes are
// written into a private preferences folder (on tmpfs where there is one). The MIDI settings and
// the preferences are read, written, read and written again: the two writes must be equal. The
// recent-files list, which the program never writes, must give non-empty one-line entries.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "editing/core/state/editing_state.h"
#include "editing/preferences/preferences_file.h"
#include "files/opening/file_history.h"
#include "fuzz_support.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"

namespace {

namespace fs = std::filesystem;

struct SettingsFile {
    fs::path (*path)();
    std::string (*readWrite)(const std::string& mode);  // nullptr: read only
    void (*reset)();
};

fs::path historyFile() { return platform::preferencesFolder() / std::string(MacModule::kFileHistoryName); }
fs::path historyFileWithReturn() {
    return platform::preferencesFolder() / (std::string(MacModule::kFileHistoryName) + '\r');
}
std::string readHistory(const std::string& mode) { return MacModule::FileHistory(mode); }

const SettingsFile kFiles[] = {
    // A read sets every value the file keeps (a missing or unusable line gives its start value), so
    // only the flag of an unreadable file needs a reset; rebuilding the whole state would cost most
    // of the run.
    {&MIDI_Module::midiSettingsFile, &MIDI_Module::ReadWriteMIDI, [] { transport().settingsFileUnreadable = false; }},
    {&MacModule::preferencesFile, &MacModule::ReadWriteIni, [] { editingState().preferencesUnreadable = false; }},
    {&historyFile, nullptr, [] { editState().ZR5_File_Hist.clear(); }},
    {&historyFileWithReturn, nullptr, [] { editState().ZR5_File_Hist.clear(); }},
};

std::string contentOf(const fs::path& path) { return platform::readWholeFile(path).value_or(std::string()); }

struct Session {
    Session() { platform::setDialogs(&dialogs); }
    platform::ScriptedDialogs dialogs;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    static Session session;
    fs::create_directories(platform::preferencesFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const SettingsFile& file = kFiles[input.byte() % std::size(kFiles)];
    const fs::path path = file.path();
    fuzz::check(platform::writeFileAtomic(path, input.rest()).empty(), "the input file was not written");
    file.reset();

    if (!file.readWrite) {
        fuzz::check(readHistory("R").empty(), "a written list could not be read");
        for (const std::string& entry : editState().ZR5_File_Hist) {
            fuzz::check(!entry.empty() && entry.find_first_of("\r\n") == std::string::npos,
                        "a recent-files entry is empty or spans lines");
        }
    } else {
        file.readWrite("R");
        fuzz::check(file.readWrite("W").empty(), "the settings were not written");
        const std::string first = contentOf(path);
        file.reset();
        file.readWrite("R");
        fuzz::check(file.readWrite("W").empty(), "the settings were not written again");
        fuzz::check(contentOf(path) == first, "settings read back from their own file are written otherwise");
    }
    std::error_code ignored;
    fs::remove(path, ignored);
    return 0;
}
