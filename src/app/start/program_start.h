#pragma once
// The path from the start of the process to the event loop and back: the early start-up (file
// types, the application object with its version data and the developer menu bar, the menu command
// table), the editor start-up of the application's open event, the splash window as the default
// window, the event loop, and the editor shut-down of the application's close.
//
// A start-up failure is shown to the user and ends the program without saving anything, so the
// user's files stay as they were.

#include <string>
#include <vector>

namespace AppStart {

struct StartOptions {
    bool developer = false;  // "--developer": the developer menu bar stays the application's bar
};

StartOptions parseArguments(const std::vector<std::string>& arguments);

// The document and bank file types of the file dialogs are constant tables; this checks that each
// has a name and an extension, and throws std::logic_error otherwise.
void InitFileTypes();

// File types, the application object, the menu command table.
void EarlyStartup(const StartOptions& options);
// Opens the default window, the splash window.
void LateStartup();
void MakeDefaultView();

// The early start-up, the application's open event and the default window. On failure the user is
// told which step failed, the MIDI ports are closed without writing their settings, and the answer
// is false.
bool startProgram(const StartOptions& options);

// startProgram, the event loop, the application's close. Answers the exit status (1 when the
// start-up failed).
int Main(const StartOptions& options);

// Ends the run at once, as a quit signal and the unattended run's timer do, asking no window first,
// at any moment: every event loop running now ends (a message box's too, which closes as if
// dismissed, and Qt then opens no other modal loop until the main loop runs), and a quit asked
// before the main loop runs ends that loop as soon as it starts. Asked while the main loop runs,
// the saving steps of the shut-down run first (EditorShutdown::quit); the rest of the shut-down of
// Main then runs as at every quit.
void quitNow();

}  // namespace AppStart
