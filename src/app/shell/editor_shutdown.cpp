/*
 * Saves the session's data step by step, then tears the instrument link down and reports every
 * failure in one message. Each step answers a text, empty for success, and runSteps collects these
 * along with thrown errors and any messages shown on the way. The result waits in savedProblems
 * between saveBeforeQuit and closeEditor, so the saves run once per shut-down whichever of the two
 * comes first.
 */
#include "app/shell/editor_shutdown.h"

#include <QCoreApplication>

#include <exception>
#include <optional>
#include <utility>

#include "app/shell/data_folder_load.h"
#include "app/shell/shell_state.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/instrument_link.h"
#include "editing/preferences/preferences_file.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"

namespace EditorShutdown {

namespace {

// Gathers the messages shown while it is installed; questions and menus still reach the user.
class GatheringDialogs final : public platform::Dialogs {
public:
    explicit GatheringDialogs(platform::Dialogs& user) : user_(user) {}
    void message(const std::string& text) override { messages.push_back(text); }
    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        return user_.question(text, buttons);
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& items) override {
        return user_.popupMenu(items);
    }
    std::unique_ptr<platform::StandingQuestion> ask(const std::string& text, const std::vector<std::string>& buttons,
                                                    platform::QuestionAnswer answered) override {
        return user_.ask(text, buttons, std::move(answered));
    }

    std::vector<std::string> messages;

private:
    platform::Dialogs& user_;
};

std::string writeMidiSettings() { return InstrumentLink::WriteMidiSettings(); }

std::string writePreferences() { return MacModule::ReadWriteIni("W"); }

std::string saveDataFolder() {
    // Skipping the save answers the empty text, so it counts as success and adds nothing to the
    // report.
    if (!app::dataFolderLoaded()) return {};
    return ZR5_File_Module::PreSave_App().text();
}

std::string saveProgramLibrary() { return ProgramLibraryFile::saveAutosaveAtQuit(fileState().Library); }

// The names complete the sentence built in runOne, as in "Saving the data folder failed: ...".
constexpr Step kSteps[] = {
    {"MIDI settings", &writeMidiSettings},
    {"preferences", &writePreferences},
    {"data folder", &saveDataFolder},
    {"program library", &saveProgramLibrary},
};

// What the saves of the quit answered, until closeEditor reports it.
std::optional<std::vector<std::string>>& savedProblems() {
    // No value means the saves have not run yet; an empty list means they ran and nothing went
    // wrong.
    static std::optional<std::vector<std::string>> problems;
    return problems;
}

// Turns every throw of a step into text, so that the loop in runSteps reaches the remaining steps.
std::string runOne(const Step& step) {
    try {
        return step.run();
    } catch (const std::exception& error) {
        return "Saving the " + std::string(step.name) + " failed: " + error.what();
    } catch (...) {
        return "Saving the " + std::string(step.name) + " failed.";
    }
}

}  // namespace

std::span<const Step> closeEditorSteps() { return kSteps; }

std::vector<std::string> runSteps(std::span<const Step> steps) {
    platform::Dialogs& user = platform::dialogs();
    GatheringDialogs gathering(user);
    platform::setDialogs(&gathering);
    std::vector<std::string> problems;
    for (const Step& step : steps) {
        const std::string problem = runOne(step);
        // A step's messages go in before its own answer: one that shows A and answers B adds A,
        // then B. Clearing them keeps A from being listed again after the next step.
        problems.insert(problems.end(), gathering.messages.begin(), gathering.messages.end());
        gathering.messages.clear();
        if (!problem.empty()) problems.push_back(problem);
    }
    // The gathering object is local, so the user's dialogs must be back in place before it goes
    // out of scope.
    platform::setDialogs(&user);
    return problems;
}

void saveBeforeQuit() {
    if (!savedProblems()) savedProblems() = runSteps(closeEditorSteps());
}

void quit(int code) {
    // The flag is false during the start-up, so a quit then leaves the saves to closeEditor.
    if (shellState().mainLoopRuns) saveBeforeQuit();
    QCoreApplication::exit(code);
}

void closeEditor() {
    saveBeforeQuit();
    // saveBeforeQuit has just made sure that there is a value to take. Moving the list out still
    // leaves the optional filled, so without the reset a later saveBeforeQuit would skip its
    // saves.
    const std::vector<std::string> problems = std::move(*savedProblems());
    savedProblems().reset();
    InstrumentLink::ClosePorts();
    // Before the report: a question still standing would send it to the notice channel in place
    // of a box.
    InstrumentLink::EndTransport();
    if (problems.empty()) return;
    std::string text = "Not everything could be saved when the program closed:";
    for (const std::string& problem : problems) text += editState().NL + problem;
    platform::dialogs().message(text);
}

}  // namespace EditorShutdown
