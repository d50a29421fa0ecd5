#pragma once
// The app layer's run state in one owned object: what the editor start-up sets for the rest of the
// run about the platform, the screen and the program's folders. Members keep the names the modules
// have always used; each default initialiser is the start-up value.

#include <memory>
#include <string>

#include "editing/program/commands/edit_menu_labels.h"
#include "platform/events/timer.h"

struct ShellState {
    // The program runs with the Mac's conventions (Command+W closes, the Exit item is hidden); set at
    // start-up and true for the whole run.
    bool MACX = false;
    int ScreenRes = 0;  // available width of the main screen at start-up, in pixels
    // The two folders of the shell (system_folders.h), absolute and ending with the separator.
    std::string app_App_Path;   // the folder of the program's executable file
    std::string app_pref_path;  // the user's preferences folder
    // Whether the data folder was loaded into the object store to the end (data_folder_load.h): the
    // folder is saved at quit only then.
    bool dataFolderLoaded = false;
    // Win_Manage_Module.FRMcur: the Edit menu's context last set (edit_menu_context.h); 0 until then.
    int FRMcur = 0;
    // Win_Manage_Module.FRM_Copy, FRM_Paste, FRM_Write, FRM_Rename: the labels of that context.
    Win_Manage_Module::EditMenuLabels FRM_Labels;
    // The half-second pause of the mode switch after it has turned General MIDI off (mode_change.h).
    std::unique_ptr<platform::Timer> modeSwitchPause;
    // A quit signal or the unattended run's timer has ended the run (AppStart::quitNow).
    bool quitAsked = false;
    // The main event loop runs (AppStart::Main): the start-up has ended and the shut-down not begun.
    bool mainLoopRuns = false;
};

// The one instance of the run, created on first use.
ShellState& shellState();

// Back to the start-up state: MACX false, ScreenRes 0, empty folder paths, data folder
// not loaded, no quit asked.
void resetShellState();
