#pragma once
// The two arrangement loader windows, the Program loader and the Multi loader, as data: their size,
// the controls in creation order with their places, the menu bar and the command names, and the
// two geometry rules (the panel follows the window's height; the Options pop-up opens under its
// button). The two windows are one family: one table row per kind holds what differs. Positions are
// pixels from the window content's top-left corner. No Qt here.

#include <string_view>
#include <vector>

#include "loaders/arrangement/arrangement_panel_layout.h"
#include "loaders/arrangement/loader_window_model.h"
#include "platform/data/rect.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/window_colours.h"

namespace ArrangementLoader {

using Kind = ArrangementPanel::Kind;
using Rect = platform::Rect;
// Menus as the all-data loader's menu bar gives them: name (the command's key), text, shortcut.
using Entry = LoaderWindow::Entry;
using Menu = LoaderWindow::Menu;

inline constexpr int kWidth = 903;
inline constexpr int kHeight = 379;
inline constexpr int kMinSize = 64;
using WindowSizes::kMaxSize;

// The arrangement panel, the same in both windows.
inline constexpr Rect kPanel{7, 28, 890, 351};
// Every button: style 0, font size 10, not bold, takes no focus.
inline constexpr int kButtonStyle = 0;
// The label over the dependency list: font "System" 12, not bold, one line, transparent.
inline constexpr const char* kLabelFont = "System";
inline constexpr int kLabelPoints = 12;
inline constexpr unsigned kLabelColour = 0xE6E6E6;
inline constexpr const char* kOptionsCaption = "Options";

// One member of the button array ButtF: its index (the panel command it runs), caption and place.
struct Button {
    int index = 0;
    std::string_view caption;
    Rect place;
};

// What a window of one kind is made of.
struct Layout {
    std::string_view windowClass;  // "ProgramLoader" / "SetupLoader"
    std::string_view title;        // "Program Loader" / "Multi Loader"
    std::string_view panelName;    // "ArrPrgC" / "SetPrgC"
    std::vector<Button> buttons;   // ButtF in creation order: 1, 0, 2, 3 (and 4)
    std::string_view labelText;    // SetLab
    Rect label;
    Rect options;                  // ButtonO, hidden until the panel has been filled
    bool handlesKeys = false;      // the Program loader hands its keys to the window key handler
    std::string_view menuBarName;  // "MenuBarPrgLoad" / "MenuBarSetLoad"
};

const Layout& LayoutOf(Kind kind);
// The button of ButtF index `index`, or nullptr when the kind has none.
const Button* ButtonOf(Kind kind, int index);

// The panel's height in a window `windowHeight` high: it ends 20 pixels above the window's bottom.
int PanelHeight(int windowHeight);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Where the Options pop-up opens, in screen coordinates: the Options button's bottom-left corner
// for a window content whose top-left corner is at (windowLeft, windowTop).
Point OptionsPopUpAt(int windowLeft, int windowTop, const Rect& button);

// --- the menu bar and its command table ---

// The command names (the menu items' names, the keys of the command table).
inline constexpr std::string_view kImportCurrent = "EditImportCurrentSetup";
inline constexpr std::string_view kLoad = "FileLoadSetup";
inline constexpr std::string_view kSave = "FileSaveSetup";
using LoaderWindow::kQuit;
inline constexpr std::string_view kReloadAll = "MIDIReloadAllSetupObjects";
// Bound although no menu item bears them; the Options pop-up runs the same operations.
inline constexpr std::string_view kClearAllNewDest = "EditClearAllnewdestina";
inline constexpr std::string_view kSelectAll = "EditSelectAll";
inline constexpr std::string_view kUnselectAll = "EditUnselectAll";
inline constexpr std::string_view kAssignUnused = "OptionsAssignUnusedLocations";
inline constexpr std::string_view kSelectDestination = "OptionsSelectDestinationID";

// The File and MIDI menus of the kind's menu bar; shortcuts in the portable form ("Ctrl+I").
const std::vector<Menu>& MenuBar(Kind kind);
// The names the kind's command table binds, in the order it installs them.
const std::vector<std::string_view>& CommandNames(Kind kind);

}  // namespace ArrangementLoader
