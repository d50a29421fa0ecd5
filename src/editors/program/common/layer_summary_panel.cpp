/*
 * Keeps a column of layer tiles in step with a Layout that does the arithmetic. Counts, sizes and
 * scroll moves go into layout_ first, and its results are then copied to the tiles and the scroll
 * bar, so the widgets hold no layout rules of their own. User events on a tile run the other way:
 * they become commands or layer actions that carry the tile's index. Between Listen(true) and
 * Listen(false), notices from the change hub redraw single tiles.
 */
#include "editors/program/common/layer_summary_panel.h"

#include <QPainter>

#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/program/common/layer_summary_edits.h"
#include "editors/program/common/program_common_page_targets.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/skinned_scroll_bar.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/panels/note_indicator.h"

namespace {

using namespace LayerSummaryLayout;

constexpr int kNoteLeft = 494;
constexpr int kNoteTop = 36;
constexpr int kNoteWidth = 378;
constexpr int kNoteHeight = 5;
constexpr int kLargeChange = 10;

// Guards access by row. The setters below ignore a row outside 0..31 without a message.
bool validRow(int row) { return row >= 0 && row < kTiles; }

}  // namespace

LayerSumCon::LayerSumCon(QWidget* parent) : QWidget(parent) {
    resize(kWidth, kHeight);
    for (int i = 0; i < kTiles; ++i) {
        auto* tile = new ButtonLayerClass(this);
        tile->Index = i;
        // The tops come from the Layout constructor, so tile i starts at i * 50 and stays hidden
        // until Set_BLayers or SetRowVisible shows it.
        tile->setGeometry(0, layout_.tops[static_cast<std::size_t>(i)], 5, kTileHeight);
        tile->hide();
        // The loop index is captured by value, so a handler keeps its own tile's number after the
        // loop has ended.
        connect(tile, &ButtonLayerClass::Click, this, [this, i](ButtonLayerClass*) { LYR_Click(i); });
        connect(tile, &ButtonLayerClass::Pop, this, [this, i](ButtonLayerClass*, int x, int y) { LYR_Pop(i, x, y); });
        connect(tile, &ButtonLayerClass::PopMute, this, [this, i](ButtonLayerClass*, int s) { LYR_PopMute(i, s); });
        connect(tile, &ButtonLayerClass::PopSolo, this, [this, i](ButtonLayerClass*, int s) { LYR_PopSolo(i, s); });
        tiles_[static_cast<std::size_t>(i)] = tile;
    }
    noteInd_ = new NoteIndClass(this);
    noteInd_->setGeometry(kNoteLeft, kNoteTop, kNoteWidth, kNoteHeight);
    scroll_ = new Widgets::LscrollClass(this);
    scroll_->setGeometry(kWidth - kScrollWidth, 0, kScrollWidth, kHeight);
    scroll_->Orient = 0;
    scroll_->Value = 0;
    scroll_->Max = layout_.scrollMax;
    scroll_->LargeChange = kLargeChange;
    // The bar's argument is not needed, because ScrollMe_Changed reads Value from scroll_ itself.
    scroll_->Changed = [this](Widgets::LscrollClass&) { ScrollMe_Changed(); };
    // The strip lies over the tile area. Raising it last puts it above the sibling widgets made
    // before it.
    noteInd_->raise();
}

ButtonLayerClass* LayerSumCon::LYR(int index) const {
    // Callers inside this class that loop over 0..kTiles - 1 use the result unchecked; with any
    // other index, test for null.
    return validRow(index) ? tiles_[static_cast<std::size_t>(index)] : nullptr;
}

void LayerSumCon::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void LayerSumCon::ResizeMe(int width, int height) {
    // `height` is measured from the top of the parent, so the panel's own y() comes off: at y 159
    // a height of 600 leaves 441. The result does not go below 0.
    resize(width, std::max(0, height - y()));
    scroll_->setGeometry(width - kScrollWidth, 0, kScrollWidth, this->height());
    // Takes this->height(), the height the widget really has after resize, since the parameter of
    // the same name hides the member. With 441 px the bar appears from L_Count 11 on (11 * 40 + 34
    // = 474).
    layout_.Resize(this->height());
    ScrollON();
}

void LayerSumCon::ScrollON() {
    layout_.ScrollON();
    // Max is copied even when the bar is hidden, so the widget and layout_ hold the same range.
    scroll_->Max = layout_.scrollMax;
    scroll_->setVisible(layout_.scrollVisible);
    scroll_->reDraw(false);
}

void LayerSumCon::Set_BLayers(int last) {
    layout_.Set_BLayers(last);
    // layout_ has just gone back to position 0. The bar must take that value too, or the next
    // scroll event would start from the old position.
    scroll_->Value = layout_.scrollValue;
    for (int i = 0; i < kTiles; ++i) {
        ButtonLayerClass* tile = LYR(i);
        if (layout_.shown[static_cast<std::size_t>(i)]) {
            tile->ShowMe();
        } else {
            tile->HideMe();
        }
    }
    // Moves the tiles after they are shown or hidden, using the tops that layout_ has already
    // worked out for position 0.
    placeTiles();
    ScrollON();
}

void LayerSumCon::ScrollMe_Changed() {
    layout_.ScrollMe_Changed(scroll_->Value);
    placeTiles();
}

void LayerSumCon::placeTiles() {
    for (int i = 0; i < kTiles; ++i) {
        ButtonLayerClass* tile = LYR(i);
        // Changes just the vertical position; x stays as it is. A tile scrolled out above is moved
        // to -1000 but not hidden.
        tile->move(tile->x(), layout_.tops[static_cast<std::size_t>(i)]);
    }
}

// Counts names rather than using L_Count + 1, because L_Count is 0 both before the first
// Set_BLayers and for a single layer. The count is 0 in the first case and 1 in the second.
int LayerSumCon::layersShown() const { return static_cast<int>(names().size()); }

std::vector<std::string> LayerSumCon::names() const {
    std::vector<std::string> out;
    for (int i = 0; i <= layout_.L_Count; ++i) {
        // `shown` starts out all false, which makes the list empty until Set_BLayers has run.
        if (layout_.shown[static_cast<std::size_t>(i)]) out.push_back(LYR(i)->CapName);
    }
    return out;
}

// Acts on the tile alone. layout_.shown is left as it was, so names() and layersShown() do not
// change.
void LayerSumCon::SetRowVisible(int row, bool visible) {
    if (!validRow(row)) return;
    if (visible) {
        LYR(row)->ShowMe();
    } else {
        LYR(row)->HideMe();
    }
}

void LayerSumCon::Set_NameCap(int layer, const std::string& name) {
    if (validRow(layer)) LYR(layer)->Set_NameCap(name);
}

void LayerSumCon::Set_KeyMap(int layer, int which, int keyMap) {
    if (validRow(layer)) LYR(layer)->Set_KeyMap(which, keyMap);
}

void LayerSumCon::Set_Gain(int layer, const std::string& text) {
    if (validRow(layer)) LYR(layer)->Set_Gain(text);
}

void LayerSumCon::Set_KeyZone(int layer, int first, int second) {
    if (validRow(layer)) LYR(layer)->Set_KeyZone(first, second);
}

void LayerSumCon::Set_ASR(int layer, const std::array<int, 6>& v) {
    // Spreads the six values in array order: 0..2 belong to ASR 1 and 3..5 to ASR 2.
    if (validRow(layer)) LYR(layer)->Set_ASR(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void LayerSumCon::Set_Solo(int layer, int state) {
    if (validRow(layer)) LYR(layer)->Set_Solo(state);
}

void LayerSumCon::Set_Mute(int layer, int state) {
    if (validRow(layer)) LYR(layer)->Set_Mute(state);
}

void LayerSumCon::Listen(bool on) {
    if (!on) {
        // Giving up the four subscriptions ends the redraws.
        tileFields_.reset();
        layerEdits_.reset();
        solo_.reset();
        mute_.reset();
        return;
    }
    // The change tells which channel and layer to look up, and the state itself is read from the
    // store when the handler runs. Both numbers index the store directly, so they must be in
    // range. The handlers capture this helper by value because they outlive the call to Listen.
    auto recorded = [](const Layer_Module::LayerStates& states, const Change& change) {
        return states[static_cast<std::size_t>(change.channel)][static_cast<std::size_t>(change.layer)];
    };
    tileFields_ = changeHub().subscribe({Subject::LayerTile}, [this](const Change& change) {
        LayerSummary::ShowTileField(*this, change.layer, change.parameter);
    });
    layerEdits_ = changeHub().subscribe({Subject::Layer}, [this](const Change& change) {
        LayerSummary::ShowLayerEdit(*this, change);
    });
    solo_ = changeHub().subscribe({Subject::LayerSolo}, [this, recorded](const Change& change) {
        Set_Solo(change.layer, recorded(editingState().SoloL_ON, change));
    });
    mute_ = changeHub().subscribe({Subject::LayerMute}, [this, recorded](const Change& change) {
        Set_Mute(change.layer, recorded(editingState().MuteL_ON, change));
    });
}

void LayerSumCon::LYR_Click(int index) { CommandModule::Edit_Layer(editState().CUR_CHANNEL, index, true); }

// The menu opens at the clicked point on screen.
void LayerSumCon::LYR_Pop(int index, int x, int y) {
    auto* commands = changeHub().view<ProgramCommonPage::ProgramCommonCommands>();
    // With no command view attached, the click does nothing.
    if (commands == nullptr) return;
    // x and y are relative to the tile, while the menu needs screen coordinates.
    const QPoint at = LYR(index)->mapToGlobal(QPoint(x, y));
    commands->PopOneLayer(index, at.x(), at.y());
}

void LayerSumCon::LYR_PopMute(int index, int state) {
    // MuteLayer is given the tile's state plus one, so state 0 arrives as 1. SoloLayer below gets
    // the state unchanged.
    Layer_Module::MuteLayer(editState().CUR_CHANNEL, index, state + 1);
}

void LayerSumCon::LYR_PopSolo(int index, int state) { Layer_Module::SoloLayer(editState().CUR_CHANNEL, index, state); }
