#pragma once
// What the drawn parameter panels of the program and setup pages share without Qt: the list of
// elements a panel shows, the hit test over their descriptors, and the routing of presses, drags,
// releases, moves and wheel turns to the descriptor under the pointer. An element of a list is a
// program-common control `STSCOM(n)`, a layer control `STSLAY(n)`, an effect function, an
// organ-mode, a setup control `STPPAR(n)` or a master control `MSTPAR(n)`; the descriptors draw themselves and do all value
// editing (their edits go to their domain's page handler). A panel never stores or sends a value.
//
// Positions are in panel coordinates; the descriptors subtract their own Left and Top. Every call
// passes the current MIDI channel and layer of the edit state; a program-common control is drawn
// for layer 0 (it does not use the layer), and a setup control gets channel 0 and zone 0, where the
// setup's common and effect values live. A master control belongs to no channel or layer: it gets 0
// and 0.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class StSVirPRGCont;

namespace ProgramCommonPanels {

// The parameter numbers of each program-common panel, in the order the panel hit-tests and paints
// them.
inline constexpr std::array<int, 14> kRoutingList{84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187};
inline constexpr std::array<int, 14> kCommonList{8, 37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199};
inline constexpr std::array<int, 12> kControlsList{50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49};

inline constexpr std::uint32_t kPanelColour = 0x141618;  // the panels' plain background

// One element a panel lists: which descriptor table and which number in it. The effect table holds
// the function generators of the effect chain in edit, which belongs to no channel or layer; the
// organ table the organ-mode controls (STSQH7), drawn for layer 0 like a program-common control;
// the setup table the setup controls (STPPAR), drawn and edited for channel 0 and zone 0; the master
// table the master controls (MSTPAR), drawn and edited for channel 0 and layer 0.
struct PanelEntry {
    enum class Table { Common, Layer, Effect, Organ, Setup, Master };
    Table table = Table::Common;
    int number = 0;
    bool operator==(const PanelEntry&) const = default;
};

constexpr PanelEntry commonEntry(int n) { return {PanelEntry::Table::Common, n}; }
constexpr PanelEntry layerEntry(int n) { return {PanelEntry::Table::Layer, n}; }
constexpr PanelEntry effectEntry(int n) { return {PanelEntry::Table::Effect, n}; }
constexpr PanelEntry organEntry(int n) { return {PanelEntry::Table::Organ, n}; }
constexpr PanelEntry setupEntry(int n) { return {PanelEntry::Table::Setup, n}; }
constexpr PanelEntry masterEntry(int n) { return {PanelEntry::Table::Master, n}; }

// The program-common descriptor of parameter n, or nullptr for a number outside the table.
StSVirPRGCont* commonControl(int n);
// The descriptor of an entry, or nullptr where its table holds none.
StSVirPRGCont* controlOf(PanelEntry entry);
// The channel an entry's control is drawn and edited for: the current channel, or 0 for an effect
// function, a setup or a master control.
int channelOf(PanelEntry entry);
// The layer an entry's control is drawn for: the current layer, or 0 for a program-common, an
// effect function, a setup (zone 0) or a master control.
int drawnLayerOf(PanelEntry entry);
// The layer an entry's control is edited for: the current layer (a program-common control does not
// use it), or 0 for an effect function, a setup or a master control.
int editedLayerOf(PanelEntry entry);

// What a press did: whether the descriptor took it (then drag and release follow), and whether it
// already redrew its own picture (LED and picture button), which the panel shows at once.
struct Press {
    bool taken = false;
    bool redrawNow = false;
};

class CommonPanelModel {
public:
    // A model that goes away forgets the focus it gave, so that it is never told of its loss.
    ~CommonPanelModel() { ForgetFocus(); }

    int Cur_Cnt = -1;  // number that took the last press; -1 after a press on no control
    int msX = 0;       // last pointer position seen by a move
    int msY = 0;
    // Whether a press that an LED or a picture button takes is shown at once (the descriptor has
    // already redrawn its picture); without it the panel shows it at its next redraw.
    bool pictureFeedback = true;
    // Whether the hit test also finds hidden controls (most organ-mode panels do not test
    // visibility); the program pages never hit a hidden control.
    bool hitsHidden = false;
    // Whether the wheel acts on the control under the last move's position (msX, msY) rather than
    // under the wheel event's own, and what it answers when no control lies there.
    bool wheelAtLastMove = false;
    bool wheelOverNothing = false;
    // The zone the panel's setup controls are drawn and edited for; zone 0 (the setup's common and
    // effect values) when none is given. The zone pages follow the zone they show.
    std::function<int()> setupZone;
    // Called when the control the panel gave the focus has lost it, to whichever control or by
    // whichever release: the panel shows it without its frame.
    std::function<void()> focusLost;

    // The layer argument a control of the entry is drawn / edited with: the setup zone for a setup
    // control, else drawnLayerOf / editedLayerOf.
    int drawnLayer(PanelEntry entry) const;
    int editedLayer(PanelEntry entry) const;

    // A fixed list of program-common numbers, or of any entries.
    void setList(std::span<const int> numbers);
    void setEntries(std::vector<PanelEntry> entries);
    // A list worked out afresh at every use (a list that follows the descriptors' panel codes), and
    // the answer whether it holds an entry, worked out afresh without making the list (none: the
    // list is made and searched).
    void setListSource(std::function<std::vector<PanelEntry>()> source,
                       std::function<bool(PanelEntry)> holds = nullptr);

    std::span<const PanelEntry> entries() const;
    // CntP: the numbers of the entries, in list order.
    std::vector<int> CntP() const;
    bool lists(PanelEntry entry) const;
    // The entry that took the last press, or nullptr after a press on no control.
    const PanelEntry* current() const { return current_ ? &*current_ : nullptr; }

    // The first listed visible control whose rectangle holds the point strictly inside its borders:
    // its entry, or nothing. Entries whose table slot holds no descriptor are passed over.
    std::optional<PanelEntry> FindEntry(int x, int y) const;
    // The number of that control, or -1.
    int FindControl(int x, int y) const;

    Press MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y) const;
    void MouseUp(int x, int y) const;
    // Remembers the position for the wheel; over no control, no control is active for keys.
    void MouseMove(int x, int y);
    // Acts on the control under the wheel event's own position (the panel may have moved under a
    // still pointer since the last move), or under the last move's with wheelAtLastMove; answers
    // wheelOverNothing when there is none.
    bool MouseWheel(int x, int y, int deltaY);

    // The listed control that has the focus, if it is this panel's (see params/control/control_focus.h).
    std::optional<PanelEntry> Focused() const;
    // The entry's control takes the focus.
    void TakeFocus(PanelEntry entry);
    // Tab: the next (or, backwards, the previous) visible listed control after the focused one, or
    // the first (last) when none of this panel's has it, takes the focus and becomes the active
    // control, so that the step keys go to it. Answers it, or nothing past the end of the list.
    std::optional<PanelEntry> TabFocus(bool forward);
    // A key, or the focus back in the panel or its window: the active control (the one the keys
    // step), when it is one of this panel's, takes the focus.
    void KeyFocus();
    // The panel loses the platform's focus (its focused control loses it), or goes away.
    void LoseFocus();
    void ForgetFocus();

private:
    void refresh() const;

    mutable std::vector<PanelEntry> entries_;
    std::function<std::vector<PanelEntry>()> source_;
    std::function<bool(PanelEntry)> holds_;
    std::optional<PanelEntry> current_;
    std::optional<PanelEntry> focused_;
};

}  // namespace ProgramCommonPanels
