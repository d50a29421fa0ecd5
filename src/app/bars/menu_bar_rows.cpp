// The items of the three menu bars, menu by menu. The bars share most menus; where one differs
// (the separators around "ZR5 For V I M", the expansion options, the developer's transfer entries,
// the Model and Debug menus, the Help menu) it has rows of its own. Every menu title has an access
// letter ('&' before it) that no other menu of its bar uses.

#include "app/bars/menu_bar_model.h"

namespace app {

namespace {

using K = MenuItemKind;

// In each menu the row with the empty parent is the title, and the other rows name their parent.
// Here RozSep is the line below "ZR5 For V I M", on the other bars the one above it, so hiding
// RozSep removes a different line. The second separator is also named differently:
// UntitledSeparator here, UntitledSeparator1 there, and a look-up of one name finds nothing on a
// bar that has the other.
constexpr MenuRow kFileEdition[] = {
    {"FileMenu", "&File", "", "", K::TopMenu},
    {"FileSaveZR5as", "Save ZR5 All Data As... ", "", "FileMenu", K::Command},
    {"FileLoadZR5", "Load ZR5 Data File", "", "FileMenu", K::Command},
    {"UntitledSeparator", "-", "", "FileMenu", K::Separator},
    {"ZR5forROZ", "ZR5 For V I M", "Cmd+Option+V", "FileMenu", K::Command},
    {"RozSep", "-", "", "FileMenu", K::Separator},
    {"FilePreferences", "Preferences", "Cmd+,", "FileMenu", K::PreferencesItem},
    {"FileExit", "Exit", "Cmd+Q", "FileMenu", K::Command},
};

// The full-range and developer bars name the two separators the other way round.
constexpr MenuRow kFileOther[] = {
    {"FileMenu", "&File", "", "", K::TopMenu},
    {"FileSaveZR5as", "Save ZR5 All Data As... ", "", "FileMenu", K::Command},
    {"FileLoadZR5", "Load ZR5 Data File", "", "FileMenu", K::Command},
    {"RozSep", "-", "", "FileMenu", K::Separator},
    {"ZR5forROZ", "ZR5 For V I M", "Cmd+Option+V", "FileMenu", K::Command},
    {"UntitledSeparator1", "-", "", "FileMenu", K::Separator},
    {"FilePreferences", "Preferences", "Cmd+,", "FileMenu", K::PreferencesItem},
    {"FileExit", "Exit", "Cmd+Q", "FileMenu", K::Command},
};

// Separators need names as well, and each must be unique within its bar, letter case ignored,
// because a look-up stops at the first match. Separator1 and UntitledSeparator1 may share a bar,
// since whole names are compared.
constexpr MenuRow kEdit[] = {
    {"EditMenu", "&Edit", "", "", K::TopMenu},
    {"EditCopy", "Copy", "Cmd+C", "EditMenu", K::Command},
    {"EditPaste", "Paste", "Cmd+V", "EditMenu", K::Command},
    {"Separator1", "-", "", "EditMenu", K::Separator},
    {"EditUndo", "Undo", "Cmd+Z", "EditMenu", K::Command},
    {"EditRedo", "Redo", "Cmd+Y", "EditMenu", K::Command},
    {"UntitledSeparator2", "-", "", "EditMenu", K::Separator},
    {"EditWrite", "Write", "Cmd+S", "EditMenu", K::Command},
    {"EditRename", "Rename", "Cmd+N", "EditMenu", K::Command},
};

// Three levels deep: the parent field alone decides where an item lands, not its name or its
// neighbours. SETUPEDITMixer therefore stands in the PROGRAM EDIT submenu. Of the twelve rows
// below the title, seven belong to ModeMenu itself, four to ModePROGRAMEDIT and one to
// ModeSETUPEDIT. Only the order among rows of the same parent shows in the menu.
constexpr MenuRow kMode[] = {
    {"ModeMenu", "&Mode", "", "", K::TopMenu},
    {"ModePROGRAM", "PROGRAM BANKS", "F5", "ModeMenu", K::Command},
    {"ModePROGRAMEDIT", "PROGRAM EDIT", "", "ModeMenu", K::Submenu},
    {"PROGRAMEDITCommon", "Common", "Cmd+F5", "ModePROGRAMEDIT", K::Command},
    {"PROGRAMEDITLayer", "Layer", "", "ModePROGRAMEDIT", K::Command},
    {"UntitledSeparator14", "-", "", "ModePROGRAMEDIT", K::Separator},
    {"SETUPEDITMixer", "Channel Mixer", "Cmd+Control+F4", "ModePROGRAMEDIT", K::Command},
    {"ModeSETUP", "SETUP BANK", "F6", "ModeMenu", K::Command},
    {"ModeSETUPEDIT", "SETUP EDIT", "", "ModeMenu", K::Submenu},
    {"SETUPEDITZones", "Zones", "Cmd+F6", "ModeSETUPEDIT", K::Command},
    {"UntitledSeparator12", "-", "", "ModeMenu", K::Separator},
    {"ModeMASTER", "MASTER", "F7", "ModeMenu", K::Command},
    {"ModeMIDISETTINGS", "MIDI SETTINGS", "F8", "ModeMenu", K::Command},
};

constexpr MenuRow kMidi[] = {
    {"MIDIMenu", "M&IDI", "", "", K::TopMenu},
    {"MIDIMidiSetup", "MIDI Setup", "Cmd+M", "MIDIMenu", K::Command},
    {"UntitledSeparator3", "-", "", "MIDIMenu", K::Separator},
    {"MIDIReceive", "Receive Data", "", "MIDIMenu", K::Submenu},
    {"ReceiveProgramBank", "Programs", "", "MIDIReceive", K::Command},
    {"ReceiveSetupBank", "Setups", "", "MIDIReceive", K::Command},
    {"ReceiveDataFXData", "FX Chains", "", "MIDIReceive", K::Command},
    {"ReceiveDataSongs", "Songs", "", "MIDIReceive", K::Command},
    {"UntitledSeparator5", "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataAlgorithms", "Algorithms", "", "MIDIReceive", K::Command},
    {"UntitledSeparator7", "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataPatternsShift", "Shift Patterns", "", "MIDIReceive", K::Command},
    {"ReceiveDataPatternsVelocity", "Velocity Patterns", "", "MIDIReceive", K::Command},
    {"ReceiveDataPatternIntonation", "Intonation Table", "", "MIDIReceive", K::Command},
    {"UntitledSeparator13", "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataKeyMaps", "KeyMaps", "", "MIDIReceive", K::Command},
    {"MIDITransmit", "Transmit Data", "", "MIDIMenu", K::Submenu},
    {"TransmitDataProgramBanks", "Programs", "", "MIDITransmit", K::Command},
    {"TransmitDataSetups", "Setups", "", "MIDITransmit", K::Command},
    {"TransmitDataFXChains", "FX Chains", "", "MIDITransmit", K::Command},
    {"TransmitDataSongs", "Songs", "", "MIDITransmit", K::Command},
    {"UntitledSeparator15", "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataAlgorithms", "Algorithms", "", "MIDITransmit", K::Command},
    {"UntitledSeparator16", "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataShiftPatterns", "Shift Patterns", "", "MIDITransmit", K::Command},
    {"TransmitDataVelocityPatterns", "Velocity Patterns", "", "MIDITransmit", K::Command},
    {"TransmitDataIntonationTable", "Intonation Table", "", "MIDITransmit", K::Command},
    {"UntitledSeparator17", "-", "", "MIDITransmit", K::Separator},
    {"TransmitDataKeyMaps", "KeyMaps", "", "MIDITransmit", K::Command},
};

// Appended to the ends of the two transfer submenus of the developer bar.
constexpr MenuRow kMidiDeveloper[] = {
    {"ReceiveDataSamples", "Samples", "", "MIDIReceive", K::Command},
    {"UntitledSeparator6", "-", "", "MIDIReceive", K::Separator},
    {"ReceiveDataFXPresets", "FX Presets", "", "MIDIReceive", K::Command},
    {"TransmitDataSamples", "Samples", "", "MIDITransmit", K::Command},
};

// T is the access letter, as E belongs to Edit and F to File.
constexpr MenuRow kEffects[] = {
    {"EffectsMenu", "Effec&ts", "", "", K::TopMenu},
    {"EffectsEffectSettings", "Master Effects", "F3", "EffectsMenu", K::Command},
    {"EffectsEQCompressor", "EQ + Compressor", "F4", "EffectsMenu", K::Command},
};

// The title stands alone so that a bar can put rows of its own between it and the shared options.
// Rows appear in the order in which the arrays are listed, so whatever is listed between this and
// kOptions comes first in the menu.
constexpr MenuRow kOptionsTop[] = {
    {"OptionsMenu", "&Options", "", "", K::TopMenu},
};

// The closing separator divides these rows from the shared options that follow, so it belongs to
// this group and is absent from a bar without the group.
constexpr MenuRow kOptionsFullRange[] = {
    {"ModelVESK32Installed", "VESK 32 Installed", "", "OptionsMenu", K::Command},
    {"OptionsOpalPakInstalled", "Harlow Opal B Pak Installed", "", "OptionsMenu", K::Command},
    {"UntitledSeparator0", "-", "", "OptionsMenu", K::Separator},
};

// Both commands have the same names as in the full-range rows, so code that ticks or runs them by
// name works on either bar, although one caption differs. The separator has a different name
// because the Debug menu of this bar already holds UntitledSeparator0.
constexpr MenuRow kOptionsDeveloper[] = {
    {"ModelVESK32Installed", "VESK 32 Installed", "", "OptionsMenu", K::Command},
    {"OptionsOpalPakInstalled", "Opal Pak Installed", "", "OptionsMenu", K::Command},
    {"UntitledSeparator18", "-", "", "OptionsMenu", K::Separator},
};

// Names are keys, so their spelling, as in OptionsSpeachEnable, has to stay the same wherever an
// item is looked up; only letter case may differ. DebugTemplateKit sits in this menu on every bar,
// also on those without a Debug menu.
constexpr MenuRow kOptions[] = {
    {"OptionsVPiano", "Mouse Piano", "Cmd+P", "OptionsMenu", K::Command},
    {"OptionsCCSliders", "CC Sliders", "Cmd+[", "OptionsMenu", K::Command},
    {"TemplateSep", "-", "", "OptionsMenu", K::Separator},
    {"DebugTemplateKit", "Template Kit Project", "", "OptionsMenu", K::Command},
    {"UntitledSeparator10", "-", "", "OptionsMenu", K::Separator},
    {"OptionsSpeachEnable", "Speach Enable ON/OFF", "Cmd+T", "OptionsMenu", K::Command},
};

// L is the one letter of "Model" still free: M, O, D and E belong to Mode, Options, Debug and
// Edit. Only the developer bar lists these rows; on the other bars, setting a tick by one of these
// names changes nothing.
constexpr MenuRow kModel[] = {
    {"ModelMenu", "Mode&l", "", "", K::TopMenu},
    {"ModelZR5W", "ZR5 W", "", "ModelMenu", K::Command},
    {"ModelZR5V", "ZR5 V", "", "ModelMenu", K::Command},
    {"ModelZR5MS", "ZR5 MS", "", "ModelMenu", K::Command},
    {"ModelQARC", "Q-ARC", "", "ModelMenu", K::Command},
};

// The ESC key is mentioned in the caption only; the shortcut field is empty, so this row assigns
// no key.
constexpr MenuRow kView[] = {
    {"ViewMenu", "&View", "", "", K::TopMenu},
    {"ViewFullScreen", "Full Screen (use ESC Key to exit)", "", "ViewMenu", K::Command},
};

// UntitledSeparator0 also occurs in the full-range options, but no bar lists both arrays, so the
// name stays unique within each bar.
constexpr MenuRow kDebug[] = {
    {"DebugMenu", "&Debug", "", "", K::TopMenu},
    {"DebugDebugFX", "DebugFX", "", "DebugMenu", K::Command},
    {"UntitledSeparator0", "-", "", "DebugMenu", K::Separator},
    {"DebugNRPNMonitor", "NRPN Monitor", "", "DebugMenu", K::Command},
    {"DebugNRPNSliders", "NRPN Sliders", "", "DebugMenu", K::Command},
    {"DebugNRPNORama", "NRPN-O-Rama", "", "DebugMenu", K::Command},
    {"DebugNRPNStaturONOFF", "NRPN Status ON/OFF", "", "DebugMenu", K::Command},
    {"DebugSysExORama", "Sys-Ex-O-Rama", "", "DebugMenu", K::Command},
    {"DebugSysExComORama", "Sys-Ex-Com-O-Rama", "", "DebugMenu", K::Command},
    {"DebugToolsMaster", "Debug Window", "", "DebugMenu", K::Command},
    {"DebugDebugMaster", "Debug Master", "", "DebugMenu", K::Command},
    {"DebugObjectIO", "Object IO", "", "DebugMenu", K::Command},
    {"UntitledSeparator9", "-", "", "DebugMenu", K::Separator},
    {"DebugQPNIOTest", "QPN I/O Test", "", "DebugMenu", K::Command},
};

// Serves the edition bar and the full-range bar. A change to a shared row here has to be repeated
// in the developer's rows below.
constexpr MenuRow kHelpEdition[] = {
    {"HelpMenu", "&Help", "", "", K::TopMenu},
    {"HelpAbout", "About", "", "HelpMenu", K::AboutItem},
    {"HelpUsersGuide", "User's Guide", "", "HelpMenu", K::Command},
    {"HelpHelpOnLine", "Help On-Line", "", "HelpMenu", K::Command},
    {"UntitledSeparator8", "-", "", "HelpMenu", K::Separator},
    {"HelpVersion", "Version", "", "HelpMenu", K::Command},
};

// The developer bar has no user's guide.
constexpr MenuRow kHelpDeveloper[] = {
    {"HelpMenu", "&Help", "", "", K::TopMenu},
    {"HelpAbout", "About", "", "HelpMenu", K::AboutItem},
    {"HelpHelpOnLine", "Help On-Line", "", "HelpMenu", K::Command},
    {"UntitledSeparator8", "-", "", "HelpMenu", K::Separator},
    {"HelpVersion", "Version", "", "HelpMenu", K::Command},
};

}  // namespace

std::vector<std::span<const MenuRow>> editionBarMenus() {
    // Nine arrays make eight menus, since Options comes in two parts. The spans point to arrays
    // that last for the whole run, so they remain valid after the return.
    return {kFileEdition, kEdit, kMode, kMidi, kEffects, kOptionsTop, kOptions, kView, kHelpEdition};
}

std::vector<std::span<const MenuRow>> fullRangeBarMenus() {
    // Ten arrays, eight menus: Options is the title, the installed expansions and the shared rows,
    // in that order.
    return {kFileOther, kEdit,     kMode,  kMidi,       kEffects, kOptionsTop, kOptionsFullRange,
            kOptions,   kView,     kHelpEdition};
}

std::vector<std::span<const MenuRow>> developerBarMenus() {
    // Thirteen arrays, ten menus: MIDI takes two and Options three. kMidiDeveloper has to follow
    // kMidi, because children keep row order: "Samples" then comes after "KeyMaps" in both
    // submenus. Listed before kMidi, its rows would head them instead.
    return {kFileOther, kEdit,  kMode,  kMidi,  kMidiDeveloper, kEffects,      kOptionsTop,
            kOptionsDeveloper,  kOptions, kModel, kView,          kDebug, kHelpDeveloper};
}

}  // namespace app
