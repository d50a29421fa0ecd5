/*
 * Fills, wires and refreshes the row cells that the two layer windows have in common. Values are
 * read through LayerRows for the current channel and put into the cells, so a cell displays the
 * stored value rather than owning it. LED clicks go the other way, to Layer_Module, while edits of
 * the other cells are left to each window's own handlers. listenToRows closes the loop: change hub
 * messages, filtered by row, bring cells and LEDs up to date. A window must have filled the cell
 * arrays of a row before that row is connected or shown.
 */
#include "editors/program/layer_mixer/layer_rows_window_support.h"

#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/layer_mixer/layer_table_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_labels.h"
#include "params/labels/menus/value_menus.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/windows/window_key_events.h"

namespace {

using ValueMenus::kNothingChosen;

using LayerRowsWindow::channel;

}  // namespace

// ---- the cell ---------------------------------------------------------------------------------------

void LayerTableCell::prepareValueText() {
    // The column chooser holds a parameter number as its value, so its text is that parameter's
    // label. Other cells need the layer (Index) and ParamType to word their value.
    if (Domain == kDomainParameterNumbers) {
        ValueLabel = std::string(GEN_StrLayer_Module::LR_Label(mValue));
        return;
    }
    std::string text = Layer_Module::Let_Layer_LabelX(Index, ParamType, mValue);
    // A value without a label shows as its number: 12 with an empty label reads "12".
    ValueLabel = text.empty() ? std::to_string(mValue) : std::move(text);
}

// The window's callback is optional and runs before the base handling, so the active cell is
// already recorded when the base class reacts.
void LayerTableCell::enterEvent(QEnterEvent* event) {
    if (MouseEnter) MouseEnter();
    Widgets::ParameterLAY::enterEvent(event);
}

void LayerTableCell::leaveEvent(QEvent* event) {
    if (MouseExit) MouseExit();
    Widgets::ParameterLAY::leaveEvent(event);
}

// ---- shared handling --------------------------------------------------------------------------------

namespace LayerRowsWindow {

namespace {
using layer_parameters::kInsertChain;
constexpr int kInsertChainChooser = 504;  // the effect-chain chooser's kind for a layer's chain
}  // namespace

// A true answer tells the caller to leave out its value menu, as Showpopup does. The algorithm
// chooser is told only the row; channel and value matter to the effect chooser alone.
bool openChooser(int channel, int row, int parameter, int value) {
    if (parameter == kInsertChain) {
        callEach(&Choosers::FXSelect_ShowMe, kInsertChainChooser, channel, row, value);
        return true;
    }
    if (parameter == layer_parameters::kAlgId) {
        callEach(&Choosers::AlgBank_ShowMe, row);
        return true;
    }
    return false;
}

// The look fields go in before Init and the range before the value, the order applyLook keeps too.
// The layer table connects its cells after this call, so nothing set here reaches its handlers.
void setUpCell(LayerTableCell& c, int type, int param, int max, int align, int labWidth, bool caption) {
    c.CntType = type;
    c.ParamType = param;
    c.Align = align;
    c.ValueLabWidth = labWidth;
    c.HasCaption = caption;
    c.caption.clear();
    c.HasBevel = false;
    c.Init();
    c.SetMinMax(0, max);
    c.SetValue(0);
}

int channel() { return editState().CUR_CHANNEL; }

// Folds the two forms of "no choice", an empty answer and kNothingChosen, into one, so callers
// test only for a value.
std::optional<int> chosen(std::optional<int> v) {
    if (!v || *v == kNothingChosen) return std::nullopt;
    return v;
}

// The cell must have a parent, since the picker's place is the screen position of the parent's
// origin and not of the cell.
void popPicker(LayerTableCell& cell, QWidget* owner) {
    const QPoint at = cell.parentWidget()->mapToGlobal(QPoint());
    cell.PopCnt(at.x(), at.y(), owner);
}

// Only the first byte of the key's text decides; a key without text counts as 0. The unsigned cast
// keeps bytes above 127 from turning negative. Picker and step keys are accepted even when no cell
// is under the pointer, so they do not fall through to the shared handling.
void pressKey(QWidget& window, QKeyEvent& event, LayerTableCell* cell) {
    const std::string text = WindowKeyEvents::keyText(event);
    const int first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    const LayerTable::KeyDecision key = LayerTable::DecideKey(first);
    switch (key.action) {
        case LayerTable::KeyAction::OpenPicker:
            if (cell != nullptr) popPicker(*cell, &window);
            event.accept();
            return;
        case LayerTable::KeyAction::Close:
            event.accept();
            window.close();
            return;
        case LayerTable::KeyAction::Step:
            if (cell != nullptr) cell->Increment(key.step);
            event.accept();
            return;
        case LayerTable::KeyAction::Pass: break;
    }
    // Only passed keys get here, and they are handed the current layer, not the row under the
    // pointer.
    WindowKeyEvents::keyDown(window, channel(), editState().CUR_LAYER, event);
}

// The range is set first so that the value meets the limits of its own parameter. Where no value
// can be read, the cell keeps the one it had.
void showStoredCell(LayerTableCell& cell, int row, bool rowShown) {
    const LayerRows::RowCell prepared = LayerRows::PrepareMix(channel(), row, cell.ParamType);
    cell.SetMinMax(prepared.range.min, prepared.range.max);
    if (prepared.value) cell.SetValue(*prepared.value);
    cell.setVisible(prepared.visible && rowShown);
    cell.update();
}

// ParamType is not touched here: the caller sets it beforehand, as PrepareMix does. Init follows
// the three look fields so that it works on the new ones.
void applyLook(LayerTableCell& cell, const LayerRows::ColumnLook& look, const LayerRows::RowCell& prepared,
               bool rowShown) {
    cell.HasBevel = look.HB;
    cell.ValueLabWidth = look.LW;
    cell.CntType = look.CTM;
    cell.Init();
    cell.SetMinMax(prepared.range.min, prepared.range.max);
    if (prepared.value) cell.SetValue(*prepared.value);
    cell.setVisible(prepared.visible && rowShown);
    cell.update();
}

}  // namespace LayerRowsWindow

// ---- the key map cells ------------------------------------------------------------------------------

void LayerKeymapCells::MuteL_Click(int row, int value) { Layer_Module::MuteLayer(channel(), row, value + 1); }

// Solo passes the LED's value on unchanged, while mute passes it one higher: a mute click with
// value 0 reaches MuteLayer as 1, and one with value 1 as 2.
void LayerKeymapCells::SoloL_Click(int row, int value) { Layer_Module::SoloLayer(channel(), row, value); }

// Solo sits 18 pixels right of mute, so a mute LED at x 8 puts solo at x 26. Both belong to
// `content` as their Qt parent; the arrays only point at them.
void LayerKeymapCells::buildRecordLeds(QWidget* content, int r, QPoint muteAt, const QString& tipEnd) {
    auto* mute = new LEDClass(content);
    mute->setGeometry(muteAt.x(), muteAt.y(), 14, 10);
    mute->Typex = 5;
    mute->setToolTip("Mute Layer" + tipEnd);
    mute->handlers.Click = [this, r](LEDClass&, int v) { MuteL_Click(r, v); };
    auto* solo = new LEDClass(content);
    solo->setGeometry(muteAt.x() + 18, muteAt.y(), 14, 10);
    solo->Typex = 4;
    solo->setToolTip("Solo Layer" + tipEnd);
    solo->handlers.Click = [this, r](LEDClass&, int v) { SoloL_Click(r, v); };
    muteL_[static_cast<std::size_t>(r)] = mute;
    soloL_[static_cast<std::size_t>(r)] = solo;
}

void LayerKeymapCells::showKeymapCells(int row, bool rowShown) const {
    const int ch = channel();
    // A value that cannot be read shows as 0.
    const auto value = [ch, row](int p) { return LayerRows::StoredValue(ch, row, p).value_or(0); };
    ParS(row)->SetValue(value(kStereo));
    ParK1(row)->SetValue(value(kKeyMap1));
    ParK2(row)->SetValue(value(kKeyMap2));
    ParK2(row)->setVisible(LayerRows::ShowsKeyMap2(ch, row, rowShown));
}

void LayerKeymapCells::showRecords(int row) const {
    const auto ch = static_cast<std::size_t>(channel());
    const auto cell = static_cast<std::size_t>(row);
    SoloL(row)->SetValue(editingState().SoloL_ON[ch][cell]);
    MuteL(row)->SetValue(editingState().MuteL_ON[ch][cell]);
}

// Any keyMap other than kKeyMap1 is taken as key map 2. The chooser gets the cell's right edge as
// x, but a fixed height of 50 pixels below the window's top as y, whatever the row.
void LayerKeymapCells::showKeyMapMenu(const QWidget& window, int row, int keyMap) const {
    LayerTableCell& cell = keyMap == kKeyMap1 ? *ParK1(row) : *ParK2(row);
    const QPoint at = cell.mapToGlobal(QPoint(cell.width(), 0));
    callEach(&Choosers::KeyMSel_ShowMe, row, keyMap, cell.Value(), at.x(), window.mapToGlobal(QPoint(0, 50)).y());
}

// The callbacks capture this object, so the subscriptions must not outlive it; the caller keeps
// them in its own vector and drops them by clearing it.
void LayerKeymapCells::listenToRows(std::vector<Subscription>& listening, std::function<void(int)> showRow,
                                    std::function<void(int, int)> showEdit) {
    ChangeHub& hub = changeHub();
    // The row accessors index with at(), which throws for a layer outside the table, so such
    // changes are dropped first.
    const auto inRows = [](int layer) { return layer >= 0 && layer < ObjectKinds::kLayers; };
    listening.push_back(hub.subscribe({Subject::Layer}, [showEdit, inRows](const Change& c) {
        if (Layer_Module::MixerShowsEdit(c) && inRows(c.layer)) showEdit(c.layer, c.parameter);
    }));
    // A layer shown again may be announced for any channel at once; the solo and mute changes
    // below must name the current one.
    listening.push_back(hub.subscribe({Subject::LayerShown}, [showRow, inRows](const Change& c) {
        if ((c.channel == kAny || c.channel == channel()) && inRows(c.layer)) showRow(c.layer);
    }));
    // The change carries the LED's new state itself, so the record is not read again.
    listening.push_back(hub.subscribe({Subject::LayerSolo}, [this, inRows](const Change& c) {
        if (c.channel == channel() && inRows(c.layer)) SoloL(c.layer)->SetValue(c.value);
    }));
    listening.push_back(hub.subscribe({Subject::LayerMute}, [this, inRows](const Change& c) {
        if (c.channel == channel() && inRows(c.layer)) MuteL(c.layer)->SetValue(c.value);
    }));
}
