/*
 * Lays out the paste dialog's widgets and shows in them what model_ holds. The grid, mode and
 * layer-button handlers hand their event to the model and then call refresh(), which copies the
 * model's state into the title, buttons and tile and redraws the grid. Construction runs in a
 * fixed order: widgets, the model's Event_Open(), attachment to the window views, first refresh().
 * Both exit buttons end in close(), but only the Cancel path has the model undo its work first.
 */
#include "ui/layer_paste_dialog.h"
#include "codec/object_kinds.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "params/text/value_lists.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace ui {

namespace {

constexpr QRgb kBackground = qRgb(68, 71, 77);
constexpr int kButtonsPerColumn = 16;
constexpr Widgets::ListButtonLook kLayerButton{QColor(86, 90, 98), QColor(230, 230, 230), "Layer"};

using SingleWinCopyLayer = Widgets::SingleWindow<WinCopyLayer>;

}  // namespace

// Both columns share the same rows, since k is taken modulo 16. Buttons 5 and 21 are both row 5:
// 51 + 22 * 5 + 2 * (5 / 4) = 163.
int WinCopyLayer::buttonTop(int k) {
    const int row = k % kButtonsPerColumn;
    return 51 + 22 * row + 2 * (row / 4);
}

WinCopyLayer& WinCopyLayer::instance() {
    return SingleWinCopyLayer::get([] { return new WinCopyLayer(); });
}

WinCopyLayer* WinCopyLayer::existing() { return SingleWinCopyLayer::existing(); }

// An open dialog is reused and aimed at the new target. The constructor's own refresh() ran before
// the model knew mode, channel and layer, so a second one is needed here.
void WinCopyLayer::ShowMe(const std::string& mode, int channel, int layer) {
    WinCopyLayer& window = instance();
    window.model_.ShowMe(mode, channel, layer);
    window.refresh();
    Widgets::bringToFront(window);
    window.grid_->setFocus();
}

WinCopyLayer::WinCopyLayer()
    : QWidget(nullptr, Widgets::kListDialogFlags),
      grid_(new Widgets::StsGridControl(this)),
      adapter_(grid_->model()),
      model_(adapter_) {
    // The "-" title stands only until refresh() puts the model's title in its place.
    Widgets::makeListDialog(*this, "-", kWidth, kHeight);

    Widgets::placeListGrid(*grid_, this, QRect(8, 73, 310, 360));
    // The grid is set up before its signal is connected: a ValueChanged raised during set-up would
    // otherwise reach refresh() while mode_, cancel_ and the layer buttons are still null.
    PRGGrid_Open();
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &WinCopyLayer::PRGGrid_ValueChanged);

    mode_ = Widgets::addCaptionButton(this, QRect(8, 47, 60, 18), "Found", 10, 0, [this] { ButF_Click(); });
    const int closing = Button_Class::kCloseStyle;
    cancel_ =
        Widgets::addCaptionButton(this, QRect(523, 415, 52, 18), "Cancel", 11, closing, [this] { ExitC1_Click(); });
    ok_ = Widgets::addCaptionButton(this, QRect(582, 415, 52, 18), "OK", 11, closing, [this] { ExitC_Click(); });

    for (int k = 0; k < LayerPasteDialog::kButtons; ++k) {
        const QRect at(k < kButtonsPerColumn ? 326 : 498, buttonTop(k), 160, 20);
        layers_[static_cast<std::size_t>(k)] = Widgets::addListButton(this, at, k, kLayerButton, [this](int index) {
            platform::show(model_.ButL_Click(index));
            refresh();
        });
    }

    tile_ = new ButtonLayerClass(this);
    // The tile spans x -70 to 700 in a window 670 wide, so both its ends are clipped. It is for
    // display only: disabled, and mouse events pass through it.
    tile_->setGeometry(-70, 7, 770, 34);
    tile_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile_->setEnabled(false);
    tile_->hide();

    model_.Event_Open();
    WindowViews<WinCopyLayer>::opened(*this);
    refresh();
}

// Detaches here as well as in closeEvent, because deleting a widget sends it no close event.
WinCopyLayer::~WinCopyLayer() { WindowViews<WinCopyLayer>::closed(*this); }

QString WinCopyLayer::GetCaption(int value, int column) {
    return QString::fromStdString(model_.PRGGrid_GetCaption(value, column));
}

// Shows the model's state: title, buttons, the layer buttons and the tile.
void WinCopyLayer::refresh() {
    Widgets::showTitleAndMode(*this, *mode_, model_.title, model_.modeCaption);
    cancel_->setVisible(model_.cancelVisible);
    Widgets::showListButtons(model_.buttons, layers_);
    if (model_.tileVisible) {
        const LayerPasteDialog::TileValues& v = model_.tile;
        tile_->Set_NameCap(v.name);
        tile_->Set_KeyMap(0, v.keyMap1);
        tile_->Set_KeyMap(1, v.keyMap2);
        tile_->Set_Gain(ZR5_Labels_Module::PEPDB(v.gain));
        tile_->Set_KeyZone(v.keyLow, v.keyHigh);
        tile_->Set_ASR(v.asr[0], v.asr[1], v.asr[2], v.asr[3], v.asr[4], v.asr[5]);
        tile_->show();
    }
    grid_->reDraw(false);
}

void WinCopyLayer::PRGGrid_Open() {
    grid_->Initialize(40, 160, 100, 3);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindProgram, nullptr);  // the rows show the store
    grid_->SetCustomColors(1, false);
}

void WinCopyLayer::PRGGrid_ValueChanged(int id, int /*column*/) {
    model_.GridAction(id);
    refresh();
}

// The mode button: the next list (found, sorted by name, every slot, in turn).
void WinCopyLayer::ButF_Click() {
    model_.GridShowType(model_.GridMode);
    refresh();
}

// OK closes; Cancel and Escape first put the target layer's earlier block back.
void WinCopyLayer::ExitC_Click() { close(); }

// The model must undo before close(), as closing destroys the window and model_ with it.
void WinCopyLayer::ExitC1_Click() {
    platform::show(model_.Cancel());
    close();
}

void WinCopyLayer::paintEvent(QPaintEvent* /*event*/) {
    Widgets::fillBackground(*this, kBackground);
}

void WinCopyLayer::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    switch (model_.KeyDown(key)) {
        // An ignored key event is offered on by Qt; a key the model closes on takes the Cancel
        // path, not the OK path.
        case LayerPasteDialog::KeyResult::NotHandled: event->ignore(); return;
        case LayerPasteDialog::KeyResult::Close: ExitC1_Click(); return;
        case LayerPasteDialog::KeyResult::Passed: break;
    }
    // The active control steps the current channel's current layer, as in the layer editors.
    (void)WindowKeyEvents::keyDown(*this, editState().CUR_CHANNEL, editState().CUR_LAYER, *event);
}

void WinCopyLayer::closeEvent(QCloseEvent* event) {
    WindowViews<WinCopyLayer>::closed(*this);
    QWidget::closeEvent(event);
}

}  // namespace ui
