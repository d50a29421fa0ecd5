/*
 * Supplies each loader kind with its controls, menus and command names from constant tables, and
 * works out the panel height and the pop-up position. The lookups return references or pointers
 * into static data, so callers may keep them. The kind test is always for Program; the other
 * branch gives the Multi data.
 */
#include "loaders/arrangement/arrangement_loader_layout.h"

#include <algorithm>

#include "widgets/buttons/window_sizes.h"

namespace ArrangementLoader {

namespace {

constexpr int kButtonTop = 4;
constexpr int kButtonWidth = 65;
using WindowSizes::kButtonHeight;
constexpr int kLabelWidth = 245;
constexpr int kLabelHeight = 18;
constexpr int kPanelBottomGap = 20;

constexpr Rect buttonAt(int left) { return {left, kButtonTop, kButtonWidth, kButtonHeight}; }

const Layout kProgramLayout{
    "ProgramLoader",
    "Program Loader",
    "ArrPrgC",
    {{1, "Load", buttonAt(74)},
     {0, "Import", buttonAt(9)},
     {2, "Save", buttonAt(139)},
     {3, "Send", buttonAt(215)},
     {4, "Audition", buttonAt(280)}},
    "Program object dependencies:",
    {373, 6, kLabelWidth, kLabelHeight},
    buttonAt(831),
    true,
    "MenuBarPrgLoad",
};

const Layout kMultiLayout{
    "SetupLoader",
    "Multi Loader",
    "SetPrgC",
    {{1, "Load", buttonAt(72)}, {0, "Import", buttonAt(7)}, {2, "Save", buttonAt(137)}, {3, "Send", buttonAt(215)}},
    "Object dependencies:",
    {363, 5, kLabelWidth, kLabelHeight},
    buttonAt(832),
    false,
    "MenuBarSetLoad",
};

// The texts of the two menu bars, item by item.
struct Texts {
    // Just these four texts differ between the kinds; item names, separators and shortcuts are
    // shared in menusWith.
    std::string_view importCurrent;
    std::string_view load;
    std::string_view save;
    std::string_view reloadAll;
};

std::vector<Menu> menusWith(const Texts& t) {
    return {
        {"FileMenu",
         "&File",
         {
             {kImportCurrent, t.importCurrent, "Ctrl+I"},
             {"UntitledSeparator0", "-", ""},
             {kLoad, t.load, "Ctrl+L"},
             {kSave, t.save, "Ctrl+S"},
             {"UntitledSeparator", "-", ""},
             {kQuit, "Close", ""},
         }},
        {"MIDIMenu", "MIDI", {{kReloadAll, t.reloadAll, "Ctrl+O"}}},
    };
}

}  // namespace

// The rows hold vectors and are therefore built during start-up, so static initialisers in other
// source files cannot rely on them.
const Layout& LayoutOf(Kind kind) { return kind == Kind::Program ? kProgramLayout : kMultiLayout; }

// Matches the stored index, not the position: index 0 is the second entry in both tables. Index 4
// finds Audition for Program and gives nullptr for Multi.
const Button* ButtonOf(Kind kind, int index) {
    const std::vector<Button>& buttons = LayoutOf(kind).buttons;
    const auto found = std::find_if(buttons.begin(), buttons.end(), [index](const Button& b) { return b.index == index; });
    return found == buttons.end() ? nullptr : &*found;
}

// A height of 379 gives 379 - 28 - 20 = 331; anything below 48 is held at 0 so the panel never
// gets a negative height.
int PanelHeight(int windowHeight) { return std::max(0, windowHeight - kPanel.top - kPanelBottomGap); }

Point OptionsPopUpAt(int windowLeft, int windowTop, const Rect& button) {
    return {windowLeft + button.left, windowTop + button.top + button.height};
}

// Both menu bars are built on the first call, whichever kind is asked for, and reused afterwards.
const std::vector<Menu>& MenuBar(Kind kind) {
    static const std::vector<Menu> program = menusWith(
        {"Import Current Program", "Load Program Arrangement", "Save Program Arrangement", "Reload All Program Objects"});
    static const std::vector<Menu> multi = menusWith(
        {"Import Current Multi", "Load Multi Arrangement", "Save Multi Arrangement", "Reload All Setup Objects"});
    return kind == Kind::Program ? program : multi;
}

// RunCommand uses this list as its gate: Program lacks the two selection commands and
// kAssignUnused, so those names are refused there.
const std::vector<std::string_view>& CommandNames(Kind kind) {
    static const std::vector<std::string_view> program{kImportCurrent, kSave,           kLoad, kQuit, kReloadAll,
                                                       kClearAllNewDest, kSelectDestination};
    static const std::vector<std::string_view> multi{kImportCurrent, kSave,       kLoad,         kQuit,
                                                     kReloadAll,     kClearAllNewDest, kSelectAll, kUnselectAll,
                                                     kAssignUnused,  kSelectDestination};
    return kind == Kind::Program ? program : multi;
}

}  // namespace ArrangementLoader
