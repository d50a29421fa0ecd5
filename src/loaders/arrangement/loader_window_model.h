#pragma once
// The all-data loader window without Qt: its size and controls, its menu bar as data, how its
// container follows a resize, where its progress marker may stand, and the sends of its Send
// Objects menu. Positions are pixels from the content's top-left corner.

#include <string_view>
#include <vector>

#include "platform/data/rect.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/window_sizes.h"

class PBarClass;
class ZR5Class;

namespace LoaderWindow {

using Rect = platform::Rect;

inline constexpr const char* kTitle = "Object Loader";
inline constexpr const char* kRegistryName = "ZR5_Loader";
inline constexpr int kWidth = 960;
inline constexpr int kHeight = 368;
inline constexpr int kMinWidth = 960;
inline constexpr int kMinHeight = 64;
using WindowSizes::kMaxSize;

// The controls in creation order (later ones lie above earlier ones).
inline constexpr Rect kZR5PrgC{4, 20, 960, 340};
inline constexpr Rect kPathL{13, 0, 946, 18};
inline constexpr Rect kPbAR{533, 6, 335, 6};
inline constexpr const char* kPathBefore = ":";
inline constexpr unsigned kPathColour = 0xE6E6E6;
inline constexpr int kPathPoints = 11;
inline constexpr unsigned kBarFore = 0x05A9A5;  // RGB (5, 169, 165)
inline constexpr int kBarMultip = 1;

// The container's size in a window of width w and height h: it fills the window right of its left
// edge and leaves 20 pixels below it.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};
Size ContainerSize(int w, int h);

// The bar's value for step `step` of a walk: the step itself until the two-pixel marker would reach
// the bar's right end, where it stays (a walk of 2048 ids keeps its marker on the bar).
int BarValue(int step, int barWidth = kPbAR.width, int multip = kBarMultip);

// One entry of the menu bar: its name (the handler's key), its text and its shortcut ("" for none).
// A separator has the text "-".
struct Entry {
    std::string_view name;
    std::string_view text;
    std::string_view shortcut;
    bool separator() const { return text == "-"; }
};
struct Menu {
    std::string_view name;
    std::string_view text;
    std::vector<Entry> entries;
};
// The three menus File, Send Objects and Display Dependencies with their 17 entries.
const std::vector<Menu>& MenuBarZR5Load();

// The entry names of the commands (menu entries that are not separators).
inline constexpr std::string_view kLoad = "FileLoadZR5Data";
inline constexpr std::string_view kSave = "FileSaveZR5Data";
inline constexpr std::string_view kQuit = "FileQuit";
inline constexpr std::string_view kSendAll = "MIDISendAllDatatoZR5";
inline constexpr std::string_view kSendProgramsDeps = "MIDISendAllProgram_wdo";
inline constexpr std::string_view kSendPrograms = "ProgramsSendAllPrograms";
inline constexpr std::string_view kSendMultiDeps = "MIDISendSetup_wdo";
inline constexpr std::string_view kSendMulti = "SetupsSendAllSetups";
inline constexpr std::string_view kSendFXChains = "MIDISendAllFXChains";
inline constexpr std::string_view kSendAlgorithms = "MIDISendAllAlgorithms";
inline constexpr std::string_view kShowMultiDeps = "DisplaySetupDependencies";
inline constexpr std::string_view kShowProgramDeps = "DisplayProgramsDependencies";

// Whether the entry is one of the Send Objects menu's sends.
bool IsSend(std::string_view entry);
// Runs the send of a Send Objects entry on the image: one spool, started with its progress window,
// of the image's present objects that differ from the editor's store (each at most once); the
// with-dependents sends move the bar. The store takes an object only once the instrument has
// acknowledged it, so what a failed or cancelled send left out goes again next time. A send that
// finds nothing to queue says so; what the spool refuses (a transfer running) or skips is answered
// too, for the window to tell. An entry that is no send queues nothing.
platform::Outcome RunSend(std::string_view entry, ZR5Class& image, PBarClass& bar);

}  // namespace LoaderWindow
