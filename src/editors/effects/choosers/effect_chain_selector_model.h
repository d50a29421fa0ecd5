#pragma once
// What the effect chain chooser (FXSelect) knows and does without Qt. It is opened for one effect
// slot (a program's insert, aux 1 or aux 2 chain, a layer's insert chain, the Multi's or the
// master's aux override chains: editing/effects/effect_chain_choice.h) with the slot's channel,
// layer and present chain. Its grid lists the stored chains; choosing a row applies that chain to
// the slot at once through FX_Module::SelectChain, which checks it against the slot control's range
// first: a chain the slot cannot take is refused, said why, and nothing changes, neither the slot
// nor what the chooser shows as chosen. Off line the slot's control stores the chain and sends
// nothing.
//
// Beside the grid it shows the chosen chain's boxes (sixteen box buttons), the category filter
// (the chains that hold a kind of effect, FXC_Sort_Module) and, while its usage view is on, the
// programs that use the chain (FX_UsageCont). The two aux slots show the program's send level of
// their bus (program-common parameter 86 or 87) for the channel the chooser was opened with.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/banks/object_popup_menus.h"
#include "editing/core/views/library_pane_state.h"
#include "editing/files/object_lists.h"
#include "platform/dialogs/problem.h"

namespace FXSelectModel {

inline constexpr int kWidth = 700;
inline constexpr int kHeight = 464;
inline constexpr int kMinWidth = 64;
inline constexpr int kMinHeight = 120;
inline constexpr int kMaxWidth = 770;
inline constexpr int kGridTop = 46;
inline constexpr int kChainKind = 156;  // the object-message kind of effect chains

// The window title of a slot: "Program Chn: " + channel + 1 + "  Select FX Chain for Insert"
// (503), "...for Aux 1" (501), "...for Aux 2" (502); "Layer: " + layer + 1 + "  Select FX Chain
// for Insert" (504); "Multi AUX 1 Override" (601), "Multi AUX 2 Override" (602), "Master AUX 1
// Override" (701), "Master AUX 2 Override" (702); "Select FX Chain" for any other code.
std::string Title(int kind, int channel, int layer);

// The program-common send level the chooser shows: 86 (501), 87 (502); none otherwise.
std::optional<int> SendLevelParameter(int kind);

// The top of box button i (0 to 15): 108 on, 22 apart, and one more from button 8 on.
constexpr int boxButtonTop(int box) { return 108 + 22 * box + (box >= 8 ? 1 : 0); }

// The places that follow the window's height: the grid shows whole 20-pixel rows under its
// 24-pixel heading, "OK" stands 36 above the bottom and the usage panel is as high as the window.
struct Layout {
    int gridHeight = 0;
    int okTop = 0;
    int usageHeight = 0;
    bool operator==(const Layout&) const = default;
};
Layout layoutFor(int height);

// What ShowMe was given: the slot code, the channel, the layer and the slot's present chain.
struct Context {
    int kind = 0;
    int channel = 0;
    int layer = 0;
    int chain = 0;
};

struct BoxButton {
    std::string caption;  // the box's effect preset name
    std::string type;     // the box's type code in capitals
    bool visible = false;
    bool operator==(const BoxButton&) const = default;
};

// The LCD: its name caption and its label ("12   Plate").
struct Lcd {
    std::string name;
    std::string label;
    bool operator==(const Lcd&) const = default;
};

class Chooser {
public:
    // The row pop-up of one stored object (ObjectSelect_Module::PopSubObjEdit); tests replace it.
    using PopEdit = std::function<ObjectSelect_Module::EditChoice(int kind, int id, int x, int y)>;

    explicit Chooser(CommandModule::ObjectGrid& grid);

    // The window opened: the grid shows the list mode GridMode names.
    void Event_Open() { GridShowType(GridMode); }
    // Prepares the chooser for one slot: the context, the title, the send level shown, the boxes and
    // the LCD of `chain`. Records `chain` as the chain chosen last (editState().Cur_FXChain). Selects
    // no row.
    void ShowMe(int kind, int channel, int layer, int chain);

    // Applies chain `id` to the slot. A negative id does nothing. A chain the slot refuses changes
    // nothing and answers the problem; otherwise it becomes Cur_Obj, the LCD shows it, the boxes of
    // a chain above 0 are shown (none for 0) and the usage view lists its programs.
    [[nodiscard]] platform::Outcome SelectObject(int id);

    // List modes: 0 the stored chains of ids 1-5120 by id under "Found:", 1 or 99 the same by name
    // under "Sorted A...Z:", 2 one row per id 1-7000 under "All FX:". The list button then names the
    // next mode ("A...Z", "All FX", "Found") and GridMode keeps it. Other modes change nothing.
    void GridShowType(int mode);
    // Column 0 the id, column 1 the stored chain's name; other columns are empty.
    std::string GetCaption(int id, int column) const;

    // The category selector's events: a category lists the chains holding that kind of effect
    // under its name; the list button shows the next list mode; "Select None" applies chain 0 and
    // the window closes when that was taken.
    void Action(int index, const std::string& caption);
    void ActionFound() { GridShowType(GridMode); }
    [[nodiscard]] platform::Outcome ActionSelnone() { return SelectObject(0); }

    // The row pop-up at (x, y) on the screen for Cur_Obj: copy, paste or delete. The pop-up sends a
    // paste itself; the chooser only applies the pasted chain again.
    [[nodiscard]] platform::Outcome FXGrid_Pop(int x, int y);
    // "EDIT": the chain editor for the slot (CommandModule::Edit_FXChain).
    void ButEDIT_Click() const;
    // "MANAGER" / "Close": shows or hides the object librarian pane of effect chains in a window
    // `windowWidth` wide; answers the window's new width. Without a pane nothing changes.
    int ButLib_Click(int windowWidth);
    // The usage view on or off; on, it lists the programs that use the chain chosen last.
    void SetUsage(bool show);

    // The boxes of stored chain `id` (a chain without data, a damaged one or one counting more than
    // 16 boxes shows none); the buttons beyond its boxes keep what they show.
    void DisplayBoxes(int id);
    void HideBoxes();
    // The store announced new contents of these chains: when the LCD's chain is among them, the
    // LCD and the box buttons show it as the store holds it now (a chain emptied shows no name
    // and no boxes, a renamed one its new name); true when they did.
    bool StoredChainsChanged(const std::vector<int>& ids);

    Context context;
    int Cur_Obj = 0;
    int GridMode = 0;
    bool Usage = false;
    std::string title = "FX Chain Select";
    std::string modeCaption = "Found";
    bool sendLevelShown = false;
    Lcd lcd;
    std::array<BoxButton, ObjectKinds::kEffectBoxes> boxes;
    bool gridChanged = false;  // the grid's rows may show new names: repaint

    ObjectLibrarian::PaneState library;  // the librarian pane's shown state and button caption
    PopEdit popEdit;
    // The usage panel's DisplayUsage; told the chain chosen last.
    std::function<void(int chain)> showUsage;

private:
    void showLcd(int id);

    CommandModule::ObjectGrid& grid_;
    int lcdChain_ = 0;  // the chain the LCD and the box buttons show
};

}  // namespace FXSelectModel
