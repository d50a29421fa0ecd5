/*
 * Shows a modal list of stored chains beside sixteen box buttons and passes each choice to the
 * picker model. A grid selection or button click goes to the model first, and refresh then copies
 * the model's button states back into the widgets. ShowMe runs the dialog's whole life and
 * registers it as the single picker while it is open. PickerDoor lets other code open it through
 * the Choosers interface.
 */
#include "editors/effects/box_dialogs/box_picker_window.h"

#include <QKeyEvent>

#include "codec/object_kinds.h"
#include "editing/effects/box_operations.h"
#include "editors/effects/box_dialogs/effect_window_look.h"
#include "params/control/choosers.h"
#include "platform/dialogs/problem.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/effect_box_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

constexpr QRgb kBackground = qRgb(68, 71, 77);
constexpr QRect kGridPlace(9, 14, 209, 424);
constexpr int kBoxLeft = 238;
using EffectWindowLook::kBoxWidth;
using EffectWindowLook::kBoxHeight;
constexpr int kBoxStep = 22;
constexpr int kGroupGap = 3;
constexpr int kFirstBoxTop = 16;
constexpr int kBoxesPerGroup = 4;
constexpr QRect kClosePlace(334, 396, 52, 18);
constexpr int kCloseFontSize = 11;

using SingleWinCopyFXBox = Widgets::SingleWindow<WinCopyFXBox>;

// The box menu's "Paste FX Box from other FX Chains" opens the picker through this door.
class PickerDoor final : public Choosers {
public:
    void BoxPicker_ShowMe(int mode, int chain, int box, int fourth) override {
        WinCopyFXBox::ShowMe(mode, chain, box, fourth);
    }
};

}  // namespace

// Integer division adds the gap once per completed group: k = 3 gives 16 + 66 + 0 = 82, k = 4
// gives 16 + 88 + 3 = 107, and k = 15 gives 16 + 330 + 9 = 355.
int WinCopyFXBox::buttonTop(int k) { return kFirstBoxTop + kBoxStep * k + kGroupGap * (k / kBoxesPerGroup); }

WinCopyFXBox::WinCopyFXBox(int kind, int chain, int position) : grid_(new Widgets::StsGridControl(this)) {
    setObjectName("WinCopyFXBox");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // The model takes the opening's arguments before the next line reads its title.
    model_.ShowMe(kind, chain, position);
    setWindowTitle(QString::fromStdString(model_.title));

    Widgets::placeListGrid(*grid_, this, kGridPlace);
    grid_->Initialize(40, 144, 0, 2);
    grid_->SetCustomColors(7, false);
    grid_->model().Heading.clear();
    grid_->setRows(ObjectKinds::kListedLastId);
    // Connected after the rows are set: the handler ends in refresh, which dereferences every
    // entry of boxes_, and those are still null at this point.
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &WinCopyFXBox::FXGrid_ValueChanged);

    for (int k = 0; k < ObjectKinds::kEffectBoxes; ++k) {
        auto* button = new FxbButtonClass(this);
        button->setGeometry(kBoxLeft, buttonTop(k), kBoxWidth, kBoxHeight);
        button->TextColor = QColor(0xFF, 0xFF, 0xFF);
        button->FontSize = 10;
        button->NotCentered = true;
        button->FondOffset = 3;
        button->RC = 11;
        button->GC = 24;
        button->BC = 38;
        // k is captured by value, so each button keeps its own index after the loop has moved on.
        button->handlers.Click = [this, k](FxbButtonClass&) { ButL_Click(k); };
        // Stays hidden until refresh finds the matching model button visible.
        button->hide();
        boxes_[static_cast<std::size_t>(k)] = button;
    }
    close_ = Widgets::addCaptionButton(this, kClosePlace, "Close", kCloseFontSize, Button_Class::kCloseStyle,
                                       [this] { close(); });
    model_.Event_Open();
}

// Also covers a dialog constructed directly, which never reaches the forget call at the end of
// ShowMe.
WinCopyFXBox::~WinCopyFXBox() {
    SingleWinCopyFXBox::forget(this);
}

void WinCopyFXBox::ShowMe(int kind, int chain, int position, int /*fourth*/) {
    if (SingleWinCopyFXBox::exists()) return;  // one picker at a time
    platform::ModalDialog<WinCopyFXBox> window(kind, chain, position);
    SingleWinCopyFXBox::adopt(window.get());
    window->activateWindow();
    window->grid_->setFocus();
    // Blocks until the dialog closes. The window object lives until the end of this function, so
    // it is forgotten explicitly afterwards and existing() stops offering it before it is
    // destroyed.
    window.exec();
    SingleWinCopyFXBox::forget(window.get());
}

WinCopyFXBox* WinCopyFXBox::existing() { return SingleWinCopyFXBox::existing(); }

QString WinCopyFXBox::GetCaption(int value, int column) {
    return QString::fromStdString(BoxPickerModel::WinCopyFXBoxModel::FXGrid_GetCaption(value, column));
}

void WinCopyFXBox::FXGrid_ValueChanged(int id, int column) {
    model_.FXGrid_ValueChanged(id, column);
    refresh();
}

void WinCopyFXBox::ButL_Click(int index) {
    const platform::Outcome sent = model_.ButAction(index);
    // Runs whatever the outcome, so the buttons match the model before the outcome is shown.
    refresh();
    platform::show(sent);
}

// boxes_ and model_.buttons run in parallel: entry i of one is drawn from entry i of the other.
void WinCopyFXBox::refresh() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const BoxPickerModel::BoxButton& state = model_.buttons[i];
        FxbButtonClass& button = *boxes_[i];
        button.setCaption(QString::fromStdString(state.caption));
        button.setTypeCaption(QString::fromStdString(state.type));
        button.SetValue(state.pressed);
        button.reDraw(false);
        button.setVisible(state.visible);
    }
    grid_->reDraw(false);
}

// Activated: the window takes the focus, and the next parameter change carries its full address.
bool WinCopyFXBox::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    return QDialog::event(event);
}

void WinCopyFXBox::paintEvent(QPaintEvent* /*event*/) { Widgets::fillBackground(*this, kBackground); }

void WinCopyFXBox::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

namespace BoxPickerWindow {

Choosers& door() {
    // A function-local static lives until the program ends, so the returned reference stays valid
    // for the whole run.
    static PickerDoor door;
    return door;
}

}  // namespace BoxPickerWindow
