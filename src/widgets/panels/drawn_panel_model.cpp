/*
 * Runs the input of a panel of drawn parameter controls: it finds the control under the mouse and
 * passes the event to that control's descriptor with a channel and layer. The panel holds
 * PanelEntry values, a table and a number, and controlOf looks up the descriptor at each use. The
 * list is either fixed or rebuilt from a source function on each reading. A press remembers its
 * entry in current_ for the drag and release that follow, while focused_ remembers the entry that
 * last took the keyboard focus and is checked against ControlFocus, which is shared beyond this
 * panel.
 */
#include "widgets/panels/drawn_panel_model.h"

#include <algorithm>

#include "editing/core/active_control.h"
#include "model/objects/edit_state.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "params/effects/effects_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace ProgramCommonPanels {

namespace {

int channel() { return editState().CUR_CHANNEL; }
int layer() { return editState().CUR_LAYER; }

// Edges do not count: a control with Left = 10 and width = 20 is hit from x = 11 to 29.
bool strictlyInside(const StSVirPRGCont& d, int x, int y) {
    return d.Left < x && x < d.Left + d.width && d.Top < y && y < d.Top + d.Height;
}

}  // namespace

StSVirPRGCont* commonControl(int n) {
    if (n < 0 || n >= New_ProgramModule::kProgramCommonControls) return nullptr;
    return &parameterState().STSCOM[static_cast<std::size_t>(n)];
}

// Gives null for an effect number out of range or an empty effect cell, so callers check the
// result unless FindEntry has just done so.
StSVirPRGCont* controlOf(PanelEntry entry) {
    switch (entry.table) {
        case PanelEntry::Table::Layer: return New_ProgramModule::layerControl(entry.number);
        case PanelEntry::Table::Organ: return New_ProgramModule::organControl(entry.number);
        case PanelEntry::Table::Setup: return New_SetupModule::setupControl(entry.number);
        case PanelEntry::Table::Master: return New_MasterModule::masterControl(entry.number);
        case PanelEntry::Table::Effect: {
            const auto& cells = effectsState().STSFXF;
            if (entry.number < 0 || entry.number >= static_cast<int>(cells.size())) return nullptr;
            return cells[static_cast<std::size_t>(entry.number)].get();
        }
        case PanelEntry::Table::Common: break;
    }
    return commonControl(entry.number);
}

namespace {
bool ownsNoChannel(PanelEntry entry) {
    return entry.table == PanelEntry::Table::Effect || entry.table == PanelEntry::Table::Setup ||
           entry.table == PanelEntry::Table::Master;
}
}  // namespace

int channelOf(PanelEntry entry) { return ownsNoChannel(entry) ? 0 : channel(); }
// Drawing and editing differ for common and organ entries: they are drawn with layer 0 but edited
// with the current layer. Layer entries use the current layer for both.
int drawnLayerOf(PanelEntry entry) { return entry.table == PanelEntry::Table::Layer ? layer() : 0; }
int editedLayerOf(PanelEntry entry) { return ownsNoChannel(entry) ? 0 : layer(); }

// A setupZone callback, when set, supplies the zone of a setup control in place of the layer;
// editedLayer does the same, so both agree.
int CommonPanelModel::drawnLayer(PanelEntry entry) const {
    if (entry.table == PanelEntry::Table::Setup && setupZone) return setupZone();
    return drawnLayerOf(entry);
}

int CommonPanelModel::editedLayer(PanelEntry entry) const {
    if (entry.table == PanelEntry::Table::Setup && setupZone) return setupZone();
    return editedLayerOf(entry);
}

void CommonPanelModel::setList(std::span<const int> numbers) {
    std::vector<PanelEntry> entries;
    entries.reserve(numbers.size());
    for (const int n : numbers) entries.push_back(commonEntry(n));
    setEntries(std::move(entries));
}

void CommonPanelModel::setEntries(std::vector<PanelEntry> entries) {
    // A source left in place would overwrite the fixed list at the next refresh.
    source_ = nullptr;
    holds_ = nullptr;
    entries_ = std::move(entries);
}

void CommonPanelModel::setListSource(std::function<std::vector<PanelEntry>()> source,
                                     std::function<bool(PanelEntry)> holds) {
    source_ = std::move(source);
    holds_ = std::move(holds);
    refresh();
}

void CommonPanelModel::refresh() const {
    if (source_) entries_ = source_();
}

// The span views entries_, which the next call may rebuild when a source is set, so it must not be
// kept across calls.
std::span<const PanelEntry> CommonPanelModel::entries() const {
    refresh();
    return entries_;
}

std::vector<int> CommonPanelModel::CntP() const {
    std::vector<int> numbers;
    for (const PanelEntry& e : entries()) numbers.push_back(e.number);
    return numbers;
}

bool CommonPanelModel::lists(PanelEntry entry) const {
    // With a source, holds_ can answer without building the whole list.
    if (source_ && holds_) return holds_(entry);
    const auto all = entries();
    return std::find(all.begin(), all.end(), entry) != all.end();
}

// Where controls overlap, the first in list order wins. A returned entry had a descriptor, which
// the mouse methods rely on when they dereference it.
std::optional<PanelEntry> CommonPanelModel::FindEntry(int x, int y) const {
    for (const PanelEntry& e : entries()) {
        const StSVirPRGCont* d = controlOf(e);
        if (d && (d->Visible || hitsHidden) && strictlyInside(*d, x, y)) return e;
    }
    return std::nullopt;
}

int CommonPanelModel::FindControl(int x, int y) const {
    const auto found = FindEntry(x, y);
    return found ? found->number : -1;
}

// Focus moves before the descriptor sees the press, and stays moved when the descriptor declines
// it. The second value returned is true just for an LED or picture button with pictureFeedback on.
Press CommonPanelModel::MouseDown(int x, int y, bool contextual) {
    current_ = FindEntry(x, y);
    Cur_Cnt = current_ ? current_->number : -1;
    if (!current_) return {};
    TakeFocus(*current_);
    StSVirPRGCont& d = *controlOf(*current_);
    if (!d.EH_MouseDown(channelOf(*current_), editedLayer(*current_), x, y, contextual)) return {};
    const bool drawnOnPress = d.CntType == StSVirPRGCont::kLed || d.CntType == StSVirPRGCont::kPictureButton;
    return {true, pictureFeedback && drawnOnPress};
}

// There is no new hit test, so the pressed control keeps receiving the drag after the mouse leaves
// its bounds.
void CommonPanelModel::MouseDrag(int x, int y) const {
    if (!current_) return;
    if (StSVirPRGCont* d = controlOf(*current_)) d->EH_MouseDrag(channelOf(*current_), editedLayer(*current_), x, y);
}

void CommonPanelModel::MouseUp(int x, int y) const {
    if (!current_) return;
    if (StSVirPRGCont* d = controlOf(*current_)) d->EH_MouseUp(channelOf(*current_), editedLayer(*current_), x, y);
}

void CommonPanelModel::MouseMove(int x, int y) {
    msX = x;
    msY = y;
    const auto found = FindEntry(x, y);
    if (!found) {
        ActiveControl::Release();
        return;
    }
    controlOf(*found)->EH_MouseMove(channelOf(*found), editedLayer(*found), x, y);
}

bool CommonPanelModel::MouseWheel(int x, int y, int deltaY) {
    // The position of the last MouseMove then replaces the one passed in, so moves must reach this
    // model for the wheel to find its control.
    if (wheelAtLastMove) {
        x = msX;
        y = msY;
    }
    const auto found = FindEntry(x, y);
    if (!found) return wheelOverNothing;
    TakeFocus(*found);
    return controlOf(*found)->EH_MouseWheel(channelOf(*found), editedLayer(*found), x, y, deltaY);
}

std::optional<PanelEntry> CommonPanelModel::Focused() const {
    // The focus may have gone to a control elsewhere since, so the remembered entry counts only
    // while ControlFocus still names its descriptor.
    if (!focused_ || ControlFocus::focused() != controlOf(*focused_)) return std::nullopt;
    return focused_;
}

void CommonPanelModel::TakeFocus(PanelEntry entry) {
    StSVirPRGCont* d = controlOf(entry);
    if (!d) return;
    focused_ = entry;
    // The panel passes itself as the owner, the key LoseFocus and ForgetFocus use later. The
    // callback reads focusLost when it runs, so a handler set afterwards is still called.
    ControlFocus::focus(*d, channelOf(entry), editedLayer(entry), this, [this] {
        if (focusLost) focusLost();
    });
}

// With A, B and C visible and B focused, forward gives C and backward, on the reversed list, gives
// A. Past the end the result is empty and the focus stays, with no wrapping round. Without a
// focused visible entry it starts at the first of the list as ordered.
std::optional<PanelEntry> CommonPanelModel::TabFocus(bool forward) {
    std::vector<PanelEntry> shown;
    for (const PanelEntry& e : entries()) {
        const StSVirPRGCont* d = controlOf(e);
        if (d && d->Visible) shown.push_back(e);
    }
    if (!forward) std::reverse(shown.begin(), shown.end());
    const auto from = Focused();
    auto at = from ? std::find(shown.begin(), shown.end(), *from) : shown.end();
    at = at == shown.end() ? shown.begin() : at + 1;
    if (at == shown.end()) return std::nullopt;
    TakeFocus(*at);
    ActiveControl::Take(controlOf(*at));
    return *at;
}

// Gives the focus to the active control if this panel lists it; otherwise nothing changes.
void CommonPanelModel::KeyFocus() {
    if (!parameterState().ACT_READY) return;
    for (const PanelEntry& e : entries()) {
        if (controlOf(e) == parameterState().STSACT) return TakeFocus(e);
    }
}

void CommonPanelModel::LoseFocus() {
    ControlFocus::release(this);
    focused_.reset();
}

void CommonPanelModel::ForgetFocus() {
    ControlFocus::forget(this);
    focused_.reset();
}

}  // namespace ProgramCommonPanels
