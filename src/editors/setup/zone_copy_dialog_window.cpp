/*
 * Runs the zone copy window: a grid to pick from, a column of sixteen zone buttons and a summary
 * of one zone. The window decides little itself: clicks, keys and grid changes go to model_, and
 * refresh then copies the model's state back into the widgets. One window exists at a time; ShowMe
 * creates it on demand and closing deletes it. While open, its model is attached to the change
 * hub, and it must be detached before the window goes away.
 */
#include "editors/setup/zone_copy_dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <functional>
#include <vector>

#include "editing/core/instrument_sends.h"
#include "model/change_hub.h"
#include "platform/problem.h"
#include "widgets/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/window_key_events.h"
#include "widgets/zone_summary.h"

namespace SetupEditor {

namespace {

constexpr QRgb kBackground = qRgb(0x44, 0x47, 0x4D);
// The sixteen buttons stand in four groups of four: tops are 22 or 23 pixels apart inside a group
// and 25 between groups, for example 115 to 140.
constexpr int kButtonTops[ZoneCopyModel::kButtons] = {48,  70,  92,  115, 140, 163, 186, 209,
                                                      234, 257, 280, 303, 328, 351, 374, 397};
constexpr QColor kZoneFace{86, 90, 98};
constexpr QRgb kZoneText = qRgb(230, 230, 230);

// A QPointer turns null by itself when the window is deleted, so a closed window leaves no
// dangling pointer and instance() can build a new one.
QPointer<WinCopyZone>& single() {
    static QPointer<WinCopyZone> window;
    return window;
}

Button_Class* addButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, int style,
                        std::function<void()> click) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = fontSize;
    button->Style = style;
    // The closing style names its button "Close" at open; these keep their own captions.
    if (style == Button_Class::kCloseStyle) button->handlers.OpenMe = [caption](Button_Class& b) { b.Caption = caption; };
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    return button;
}

}  // namespace

int WinCopyZone::buttonTop(int k) { return kButtonTops[k]; }

WinCopyZone& WinCopyZone::instance() {
    if (single().isNull()) single() = new WinCopyZone();
    return *single();
}

// Null when no window exists; unlike instance(), it never creates one.
WinCopyZone* WinCopyZone::existing() { return single().data(); }

// The model takes the new mode, zone and channel before refresh, which reads only the model. A
// window that is already open is reused and raised, with its earlier contents replaced by the new
// state.
void WinCopyZone::ShowMe(const std::string& mode, int zone, int channel) {
    WinCopyZone& window = instance();
    window.model_.ShowMe(mode, zone, channel);
    window.refresh();
    window.show();
    window.raise();
    window.activateWindow();
    window.grid_->setFocus();
}

// Each of these members is built from the one before it, and C++ initializes members in the order
// the class declares them, so the class has to declare grid_, adapter_ and model_ in this order.
WinCopyZone::WinCopyZone()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      grid_(new Widgets::StsGridControl(this)),
      adapter_(grid_->model()),
      model_(adapter_) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("-");
    setFixedSize(kWidth, kHeight);

    grid_->setGeometry(14, 46, 227, 400);
    grid_->setHost(this);
    grid_->setFocusPolicy(Qt::StrongFocus);
    Widgets::GridModel& grid = grid_->model();
    grid.RowHeight = 20;
    grid.HeadHeight = 24;
    grid.TextSize = 12;
    SpGrid_Open();
    // Connected after SpGrid_Open, so nothing the grid emits during that set-up reaches
    // SpGrid_ValueChanged.
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &WinCopyZone::SpGrid_ValueChanged);

    for (int k = 0; k < ZoneCopyModel::kButtons; ++k) {
        auto* button = new LayButtonClass(this);
        button->setGeometry(255, buttonTop(k), 203, 20);
        button->Index = k;
        button->NotCentered = true;
        button->RC = kZoneFace.red();
        button->GC = kZoneFace.green();
        button->BC = kZoneFace.blue();
        button->TextColor = QColor(kZoneText);
        button->FontSize = 11;
        button->iTalk = "Zone";
        button->setCaption("Zone");
        // The button's Index tells the model which zone was clicked. A problem the model reports
        // is shown first, then the widgets follow the new state.
        button->handlers.Click = [this](LayButtonClass& b) {
            platform::show(model_.ButL_Click(b.Index));
            refresh();
        };
        // Hidden until refresh finds the model's matching entry marked visible.
        button->hide();
        zones_[static_cast<std::size_t>(k)] = button;
    }

    summary_ = new ZoneSumClass(this);
    summary_->setGeometry(123, 4, ZoneSumClass::kWidth, ZoneSumClass::kHeight);
    summary_->setFocusPolicy(Qt::NoFocus);
    summary_->hide();

    ok_ = addButton(this, QRect(406, 428, 52, 18), "OK", 11, Button_Class::kCloseStyle, [this] { ExitC_Click(); });
    cancel_ =
        addButton(this, QRect(342, 428, 52, 18), "Cancel", 11, Button_Class::kCloseStyle, [this] { ExitC1_Click(); });
    mode_ = addButton(this, QRect(14, 24, 60, 18), "Found", 10, 0, [this] { ButF_Click(); });

    // The widgets all exist by now, which refresh needs because it dereferences them. The model
    // opens before it is attached and before its state is first shown.
    model_.Event_Open();
    changeHub().attach<SetupDisplay::ZoneCopyWindow>(&model_);
    attached_ = true;
    refresh();
}

WinCopyZone::~WinCopyZone() { detach(); }

// Runs from both closeEvent and the destructor; attached_ makes the second call do nothing, and
// also covers a window deleted without being closed.
void WinCopyZone::detach() {
    if (!attached_) return;
    changeHub().detach<SetupDisplay::ZoneCopyWindow>(&model_);
    attached_ = false;
}

QString WinCopyZone::GetCaption(int value, int column) {
    return QString::fromStdString(model_.SpGrid_GetCaption(value, column));
}

// Shows the model's state: title, buttons, the zone buttons and the summary.
void WinCopyZone::refresh() {
    setWindowTitle(QString::fromStdString(model_.title));
    mode_->Caption = QString::fromStdString(model_.modeCaption);
    mode_->reDraw(false);
    cancel_->setVisible(model_.cancelVisible);
    for (int k = 0; k < ZoneCopyModel::kButtons; ++k) {
        const ZoneCopyModel::ZoneButton& state = model_.buttons[static_cast<std::size_t>(k)];
        // Button k always mirrors entry k of the model, the same number its click handler sends
        // back.
        LayButtonClass& button = *zones_[static_cast<std::size_t>(k)];
        button.setCaption(state.caption);
        button.SetValue(state.pressed);
        button.setVisible(state.visible);
    }
    if (model_.summaryVisible) {
        summary_->SetZone(std::vector<int>(model_.summary.begin(), model_.summary.end()));
        summary_->show();
    }
    grid_->reDraw(false);
}

void WinCopyZone::SpGrid_Open() {
    grid_->Initialize(40, 170, 100, 2);
    grid_->SetCustomColors(2, false);
}

void WinCopyZone::SpGrid_ValueChanged(int id, int /*column*/) {
    model_.GridAction(id);
    refresh();
}

// The mode button: the next list (found, sorted by name, every slot, in turn).
void WinCopyZone::ButF_Click() {
    model_.GridShowType(model_.GridMode);
    refresh();
}

// OK closes and the pasted zone stays; Cancel and Escape first put the target zone back.
void WinCopyZone::ExitC_Click() { close(); }

// The zone is put back while the model is still attached, because close() leads to closeEvent,
// which detaches it. Closing from the title bar goes to closeEvent without passing here, so the
// pasted zone stays, as with OK.
void WinCopyZone::ExitC1_Click() {
    platform::show(model_.Cancel());
    close();
}

// Activated: the window takes the focus, and the next parameter change carries its full address.
bool WinCopyZone::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) InstrumentSends::SendFullAddressNext();
    return QWidget::event(event);
}

void WinCopyZone::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(kBackground));
}

void WinCopyZone::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    if (ZoneCopyModel::WinCopyZoneModel::KeyDown(key) == ZoneCopyModel::KeyResult::Close) {
        ExitC1_Click();
        return;
    }
    event->ignore();
}

void WinCopyZone::closeEvent(QCloseEvent* event) {
    // With WA_DeleteOnClose, Qt deletes the window only after this handler, so detaching here ends
    // the hub's hold on the model as soon as the window closes.
    detach();
    QWidget::closeEvent(event);
}

}  // namespace SetupEditor
