#pragma once
// What the effect chain editor window (FXWin, "Effect Chain") knows and does without Qt. It edits
// the chain in edit (editState().Cur_Chain), which the opener has entered for box editing: 100 ms
// after it opens it asks for the chain; when the chain arrives it lays the rack out for its box
// count (OrganizeChain) and each existing box panel shows its preset and asks for its box; at most
// five boxes stand in the rack at a time, 103 pixels apart, from the box the scroll bar names
// (ManageBoxes). Its buttons open the function, LFO/ASR and modulation windows and the write
// dialog through doors that those windows attach (ChainWindows, WriteDialog below); while none is
// attached a button says the window is not there yet.
//
// A chain asked for on line and not come within the answer time-out is told in the window's status
// place (editing/core/instrument/answer_wait.h) until it comes.
//
// Closing asks "Save FX Chain? " when the chain changed: "Cancel", and a message window closed
// with its close box, keep the editor open; "No" closes; "Yes" writes first and closes only when
// the write dialog wrote the chain (a cancelled write keeps the editor and its changes). However
// the editor closes, the box-editing leave command goes out once.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "editing/core/instrument/answer_wait.h"
#include "editors/effects/chain/effect_box_panel_model.h"
#include "model/views/transaction_views.h"
#include "platform/events/timer.h"

namespace EffectChainEditor {
inline constexpr int kShownBoxes = 5;
inline constexpr int kBoxPitch = 103;
inline constexpr int kHiddenPitch = 100;   // a hidden panel stands at box * 100 - 2000
inline constexpr int kHiddenOffset = 2000;
inline constexpr int kScrollMax = 13;
inline constexpr int kRequestDelayMs = 100;
inline constexpr int kWriteKind = 13;      // the write dialog's kind: store the chain in edit
inline constexpr int kEditContext = 300;   // the Edit menu's context while the editor is active
inline constexpr const char* kSaveQuestion = "Save FX Chain? ";

// The windows the editor's buttons and box panels open, each a door of the change hub that the
// window providing it (or the app) attaches; with none attached the editor says the window is not
// there yet.
//
// The function, LFO/ASR and modulation windows (FXFUNWin, FXALFO, FXMODWin), each modal.
class ChainWindows {
public:
    virtual ~ChainWindows() = default;
    virtual void ShowFun() = 0;
    virtual void ShowMeF() = 0;
    virtual void ShowModulation() = 0;
    // Closes the LFO/ASR window where it is open.
    virtual void CloseLfoAsr() {}
};

// The write dialog (WriteFX), modal, with (chain id, kind, layer, chain name): true when it wrote
// the chain, false when it was cancelled.
class WriteDialog {
public:
    virtual ~WriteDialog() = default;
    virtual bool ShowWrite(int id, int kind, int layer, const std::string& name) = 0;
};

// A box panel's "Select": the preset chooser (FXSelectPstID) for the box, modal.
class PresetChooser {
public:
    virtual ~PresetChooser() = default;
    virtual void ShowPresetChooser(int chain, int box) = 0;
};

// A box panel's "Edit": the box menu (PopUpFXChainBev) at a screen position.
class BoxMenu {
public:
    virtual ~BoxMenu() = default;
    virtual void PopUpFXChainBev(const std::string& name, int chain, int box, int x, int y) = 0;
};

// The chain map the window shows (FXChainPanel).
class ChainMap {
public:
    virtual ~ChainMap() = default;
    virtual int NoOfFX() const = 0;
    virtual void setChain(int boxes) = 0;
    virtual void SetCaption(int box) = 0;
};

// Where a panel stands in the rack.
struct Slot {
    bool visible = false;
    int top = 0;
    bool operator==(const Slot&) const = default;
};

// What the window does for the model.
class View {
public:
    virtual ~View() = default;
    virtual void PlaceSlot(int /*box*/) {}       // slot(box) changed
    virtual void ShowScrollBar(bool /*shown*/) {}
    virtual int RackHeight() const { return 518; }
    virtual void Tell(const std::string& /*text*/) {}  // a button's window is not there
    virtual void CloseFurther() {}               // the further-parameters window, where open
    virtual StatusLabel* AnswerStatus() { return nullptr; }  // where no answer is told
};

class Model {
public:
    Model();

    View* view = nullptr;

    // The box panels of the rack; the window binds each to its widget.
    std::array<EffectBoxPanel::BoxPanelModel, ObjectKinds::kEffectBoxes> FXRack;
    std::array<Slot, ObjectKinds::kEffectBoxes> places{};  // where each panel stands
    int mTopone = 0;
    int C_Layer = 0;
    bool open = false;  // FXWin_Win
    std::unique_ptr<platform::Timer> ReqTmr;  // 100 ms, fires once per ShowMe

    // C_Layer = value, no unsaved changes, the request timer armed.
    void ShowMe(int value);
    // The open event: the panels bound to their boxes, panel 0 existing and shown alone.
    void Opened();
    // The request timer fired: the chain is asked for.
    void RequestTimer();
    // The chain counts n boxes: panels 0..n-1 exist (and show their preset), the others are put away.
    void OrganizeChain(int boxes, ChainMap* map);
    // The rack from box `top`: at most five existing boxes, 103 pixels apart.
    void ManageBoxes(int top);

    // The buttons by index: 3 Functions, 4 ASR & LFO, 6 Modulation, 7 Write, 8 Receive FX.
    void ButC_Click(int index, const std::string& chainName);

    // A close request (close box, OK, Escape, Command+W): true when the window may close.
    bool CancelClose(const std::string& chainName);
    // The window has closed: not open, and the close routine (once).
    void Closed();
    // Closes the further-parameters and LFO/ASR windows and leaves box editing, once per showing.
    void CloseMe();

private:
    // The write dialog: true when it wrote the chain, false when it was cancelled, nothing when
    // there is no dialog.
    std::optional<bool> write(const std::string& chainName);
    void requestChain();
    bool left_ = false;
    AnswerWait::LatePlace place_{[this] { return view != nullptr ? view->AnswerStatus() : nullptr; }};
    AnswerWait::Wait answer_{place_};  // the chain asked for
};

}  // namespace EffectChainEditor
