/*
 * Shows the stored setups in a grid inside an application-modal window. The window hands itself to
 * the grid as host and supplies the cell texts through GetCaption, while each chosen row travels
 * by the ValueChanged signal to the model, which writes it at once. With nothing left to confirm,
 * "OK" and Escape both just call close(). Other keys that reach the window are sorted by the
 * model's KeyDown.
 */
#include "editors/setup/dialogs/setup_chooser_window.h"

#include <QKeyEvent>

#include "codec/object_kinds.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace SetupEditor {

namespace {

using SingleSetupSel = Widgets::SingleWindow<SetupSel>;

}  // namespace

SetupSel& SetupSel::instance() {
    return SingleSetupSel::get([] { return new SetupSel(); });
}

SetupSel* SetupSel::existing() { return SingleSetupSel::existing(); }

void SetupSel::ShowMe(const std::string& tag) {
    SetupSel& window = instance();
    // A window that is already open only gets the new tag and comes to the front.
    window.model_.ShowMe(tag);
    Widgets::bringToFront(window);
}

SetupSel::SetupSel()
    : QWidget(nullptr, Widgets::kListDialogFlags),
      grid_(new Widgets::StsGridControl(this)) {
    Widgets::makeListDialog(*this, "Select Setup", kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);

    Widgets::placeListGrid(*grid_, this, QRect(5, 0, 227, 404));
    grid_->Initialize(40, 170, 100, 2);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindSetup, nullptr);  // the rows show the store
    grid_->SetCustomColors(2, false);
    grid_->ChangeMode(0, {0}, ObjectKinds::kListedLastId, "");
    // Connected after ChangeMode, so a signal sent while the list is being set up cannot write to
    // the master parameter. The model's answer is dropped: a refused value changes nothing and the
    // user sees no message.
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this,
            [this](int value, int /*column*/) { (void)model_.SpGrid_ValueChanged(value); });

    ok_ = new Button_Class(this);
    ok_->setGeometry(261, 373, 52, 18);
    ok_->Caption = "OK";
    ok_->Style = Button_Class::kCloseStyle;
    ok_->FontSize = 11;
    ok_->handlers.OpenMe = [](Button_Class& b) {
        b.Caption = "OK";
        b.TextColor = QColor(0xEF, 0xEF, 0xEF);
        b.RC = b.GC = b.BC = 35;
    };
    ok_->handlers.Click = [this](Button_Class&) { close(); };
}

QString SetupSel::GetCaption(int value, int column) {
    return QString::fromStdString(SetupChooser::SetupSelModel::SpGrid_GetCaption(value, column));
}

bool SetupSel::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    // The base class still gets every event after the list helper has seen it, so painting, keys
    // and closing work as usual.
    return QWidget::event(event);
}

void SetupSel::paintEvent(QPaintEvent* /*event*/) {
    Widgets::fillBackground(*this, WindowColours::kChooserBackground);
}

void SetupSel::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    // The three cases cover the whole enum and each returns, so no key falls through to QWidget's
    // own handling. A new KeyResult needs its own case here, or its keys would silently do
    // nothing.
    switch (SetupChooser::SetupSelModel::KeyDown(code)) {
        case SetupChooser::KeyResult::Close: close(); return;
        case SetupChooser::KeyResult::NotHandled: event->ignore(); return;
        case SetupChooser::KeyResult::Piano: WindowKeyEvents::toPiano(*event); return;
    }
}

}  // namespace SetupEditor
