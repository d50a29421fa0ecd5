/*
 * Holds the bar as flat tables of rows and copies them, in bar order, into one list of items with
 * their states. The tree exists only through names: a row names its parent, and lookups walk the
 * list comparing names and, for a single item, the index. The setters change a state in place and
 * then tell the observers. The list does not grow after construction, so item pointers handed out
 * stay valid as long as the bar lives.
 */
#include "access/vim_menu/vims_menu_bar.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace VimsMenu {

namespace {

using K = Kind;

// In each table the menu's own row comes first and a holder precedes its items: the menu bar
// widget looks up the holder's action while adding an item, and finds it only if it was added
// before.
constexpr Row kFile[] = {
    {"FileMenu", 0, "&File", "", "", K::TopMenu},
    {"FileSaveZR5as", 0, "Save All Data As... ", "", "FileMenu", K::Command},
    {"FileLoadZR5", 0, "Load Data File", "", "FileMenu", K::Command},
    {"UntitledSeparator", 0, "-", "", "FileMenu", K::Separator},
    {"FilePreferences", 0, "Preferences", "Cmd+,", "FileMenu", K::PreferencesItem},
    {"FileExit", 0, "Exit", "Cmd+Q", "FileMenu", K::Command},
};

// Row order sets the menu order, so the F keys need not ascend. Shortcuts have to stay unique
// across all the tables, because Qt triggers neither of two actions that share one.
constexpr Row kMode[] = {
    {"ModeMenu", 0, "Mode", "", "", K::TopMenu},
    {"ModePROGRAM", 0, "PROGRAM", "F5", "ModeMenu", K::Command},
    {"ModeSETUP", 0, "SETUP", "F6", "ModeMenu", K::Command},
    {"ModeMIDISETTINGS", 0, "MIDI Config", "F8", "ModeMenu", K::Command},
    {"ModeMASTER", 0, "MASTER Config", "F7", "ModeMenu", K::Command},
    {"ModeEffectSettings", 0, "EFFECTS Config", "F3", "ModeMenu", K::Command},
    {"ModeEQCompressor", 0, "EQ + Compressor", "F4", "ModeMenu", K::Command},
};

constexpr Row kEdit[] = {
    {"EditMenu", 0, "Edit", "", "", K::TopMenu},
    {"EditEffect", 0, "Effect Chain", "Cmd+F3", "EditMenu", K::Command},
};

// The two Submenu rows are items of MIDIMenu and parents of later rows at once:
// children("MIDIMenu") gives MIDIMidiSetup, UntitledSeparator3, MIDIReceive and MIDITransmit, but
// nothing from inside the submenus. Receive and transmit names do not mirror each other
// (ReceiveDataFXData, TransmitDataFXChains), so one cannot be derived from the other.
constexpr Row kMidi[] = {
    {"MIDIMenu", 0, "MIDI", "", "", K::TopMenu},
    {"MIDIMidiSetup", 0, "MIDI Setup", "Cmd+M", "MIDIMenu", K::Command},
    {"UntitledSeparator3", 0, "-", "", "MIDIMenu", K::Separator},
    {"MIDIReceive", 0, "Receive Data", "", "MIDIMenu", K::Submenu},
    {"ReceiveProgramBank", 0, "Programs", "", "MIDIReceive", K::Command},
    {"ReceiveSetupBank", 0, "Setups", "", "MIDIReceive", K::Command},
    {"ReceiveDataFXData", 0, "FX Chains", "", "MIDIReceive", K::Command},
    {"ReceiveDataSongs", 0, "Songs", "", "MIDIReceive", K::Command},
    {"UntitledSeparator0", 0, "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataAlgorithms", 0, "Algorithms", "", "MIDIReceive", K::Command},
    {"UntitledSeparator2", 0, "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataPatternsShift", 0, "Shift Patterns", "", "MIDIReceive", K::Command},
    {"ReceiveDataPatternsVelocity", 0, "Velocity Patterns", "", "MIDIReceive", K::Command},
    {"ReceiveDataPatternIntonation", 0, "Intonation Table", "", "MIDIReceive", K::Command},
    {"UntitledSeparator4", 0, "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataKeyMaps", 0, "KeyMaps", "", "MIDIReceive", K::Command},
    {"ReceiveDataSamples", 0, "Samples", "", "MIDIReceive", K::Command},
    {"MIDITransmit", 0, "Transmit Data", "", "MIDIMenu", K::Submenu},
    {"TransmitDataProgramBanks", 0, "Programs", "", "MIDITransmit", K::Command},
    {"TransmitDataSetups", 0, "Setups", "", "MIDITransmit", K::Command},
    {"TransmitDataFXChains", 0, "FX Chains", "", "MIDITransmit", K::Command},
    {"TransmitDataSongs", 0, "Songs", "", "MIDITransmit", K::Command},
    {"UntitledSeparator5", 0, "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataAlgorithms", 0, "Algorithms", "", "MIDITransmit", K::Command},
    {"UntitledSeparator7", 0, "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataShiftPatterns", 0, "Shift Patterns", "", "MIDITransmit", K::Command},
    {"TransmitDataVelocityPatterns", 0, "Velocity Patterns", "", "MIDITransmit", K::Command},
    {"TransmitDataIntonationTable", 0, "Intonation Table", "", "MIDITransmit", K::Command},
    {"UntitledSeparator9", 0, "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataKeyMaps", 0, "KeyMaps", "", "MIDITransmit", K::Command},
    {"TransmitDataSamples", 0, "Samples", "", "MIDITransmit", K::Command},
};

// These item names are repeated in kMenusHideOrder; a rename here has to be made there too, since
// setVisible silently ignores an unknown name.
constexpr Row kMenus[] = {
    {"MenusMenu", 0, "Menus", "", "", K::TopMenu},
    {"MenusProgramMenu", 0, "Program Menu", "", "MenusMenu", K::Command},
    {"MenusProgramInfo", 0, "Program Info", "", "MenusMenu", K::Command},
    {"MenusLayerMenu", 0, "Layer Menu", "", "MenusMenu", K::Command},
    {"MenusWriteProgram", 0, "Write Program", "", "MenusMenu", K::Command},
    {"MenusSetupMenu", 0, "Setup Menu", "", "MenusMenu", K::Command},
    {"MenusWriteSetup", 0, "Write Setup", "", "MenusMenu", K::Command},
    {"MenusZoneMenu", 0, "Zone Menu", "", "MenusMenu", K::Command},
    {"MenusWriteMasterMIDI", 0, "Write Master MIDI", "", "MenusMenu", K::Command},
    {"MenusWriteMasterTable", 0, "Write Master Table", "", "MenusMenu", K::Command},
};

// The OptionsPrefVB rows share a name and differ by index alone, so a call without an index
// reaches the List Box row. The widget compares this name with kPrefVB letter for letter to make
// the pair checkable.
constexpr Row kOptions[] = {
    {"OptionsMenu", 0, "Options", "", "", K::TopMenu},
    {"UntitledSeparator6", 0, "-", "", "OptionsMenu", K::Separator},
    {"OptionsSpeachEnable", 0, "Speach Enable ON/OFF", "Cmd+T", "OptionsMenu", K::Command},
    {"OptionsPrefVB", 0, "To change parameter values use List Box", "Cmd+L", "OptionsMenu", K::Command},
    {"OptionsPrefVB", 1, "To change parameter values use Autocomplete combo", "Cmd+C", "OptionsMenu", K::Command},
};

constexpr Row kHelp[] = {
    {"HelpMenu", 0, "Help", "", "", K::TopMenu},
    {"HelpAbout", 0, "About", "", "HelpMenu", K::AboutItem},
    {"HelpHelpOnLine", 0, "Help On-Line", "", "HelpMenu", K::Command},
    {"UntitledSeparator8", 0, "-", "", "HelpMenu", K::Separator},
    {"HelpVersion", 0, "Version", "", "HelpMenu", K::Command},
};

}  // namespace

// The spans point at constants that last for the whole run, so rows copied out of them keep valid
// texts.
std::vector<std::span<const Row>> MenuBarAppROZMenus() { return {kFile, kMode, kEdit, kMidi, kMenus, kOptions, kHelp}; }

// Names of different length are unequal, and an empty name matches only another empty one, which
// is how children("") finds the top menus. The casts matter because tolower is undefined for
// negative char values.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace VimsMenu

namespace {

std::unique_ptr<MenuBarAppROZ>& theBar() {
    static std::unique_ptr<MenuBarAppROZ> bar;
    return bar;
}

}  // namespace

MenuBarAppROZ& MenuBarAppROZ::instance() {
    if (!theBar()) theBar() = std::make_unique<MenuBarAppROZ>();
    return *theBar();
}

// References from instance() dangle after this. A VimsQtMenuBar has to be destroyed first, as its
// destructor still calls removeObserver on the bar. The next instance() starts with every item
// visible and unticked, and without observers.
void MenuBarAppROZ::reset() { theBar().reset(); }

MenuBarAppROZ::MenuBarAppROZ() {
    for (std::span<const VimsMenu::Row> menu : VimsMenu::MenuBarAppROZMenus()) {
        for (const VimsMenu::Row& row : menu) items_.push_back(Item{row});
    }
}

const MenuBarAppROZ::Item* MenuBarAppROZ::find(std::string_view name, int index) const {
    for (const Item& item : items_) {
        // Name and index must both match: OptionsPrefVB with index 1 is the combo row, with index
        // 2 nothing.
        if (item.row.index == index && VimsMenu::sameName(item.row.name, name)) return &item;
    }
    return nullptr;
}

MenuBarAppROZ::Item* MenuBarAppROZ::findItem(std::string_view name, int index) {
    return const_cast<Item*>(static_cast<const MenuBarAppROZ&>(*this).find(name, index));
}

// Hidden items and separators are included; a caller that wants only what is shown has to check
// visible.
std::vector<const MenuBarAppROZ::Item*> MenuBarAppROZ::children(std::string_view parent) const {
    std::vector<const Item*> found;
    for (const Item& item : items_) {
        if (VimsMenu::sameName(item.row.parent, parent)) found.push_back(&item);
    }
    return found;
}

// Observers are told even when the value stays the same. Hiding a holder leaves the flags of its
// items as they were.
void MenuBarAppROZ::setVisible(std::string_view name, bool visible, int index) {
    if (Item* item = findItem(name, index)) {
        item->visible = visible;
        tell(*item);
    }
}

// Ticking one row of the OptionsPrefVB pair does not untick the other; that takes a second call
// with the other index.
void MenuBarAppROZ::setChecked(std::string_view name, bool checked, int index) {
    if (Item* item = findItem(name, index)) {
        item->checked = checked;
        tell(*item);
    }
}

// Numbers count up and are not reused within one bar, so removing an old id cannot hit a newer
// observer. A new observer hears later changes only, not the present states.
int MenuBarAppROZ::addObserver(Observer observer) {
    const int id = nextObserver_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void MenuBarAppROZ::removeObserver(int id) { observers_.erase(id); }

void MenuBarAppROZ::tell(const Item& item) {
    // A copy: an observer may remove itself while it is told.
    const std::map<int, Observer> observers = observers_;
    // An observer removed by another during the round is still called in it, and one added waits
    // for the next change.
    for (const auto& [id, observer] : observers) {
        if (observer) observer(item);
    }
}
