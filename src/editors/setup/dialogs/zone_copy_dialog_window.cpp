/*
 * Shows the zone copy dialog and passes its events to the model, which decides what is listed and
 * sent. Each action runs the model first and then refresh, which carries title, zone buttons,
 * summary and grid rows back to the screen. From the end of construction until it closes, the
 * window is registered with WindowViews; detach ends that registration. Cancel and Escape share
 * one path that lets the model undo before the window closes, while OK closes directly.
 */
#include "editors/setup/dialogs/zone_copy_dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <vector>

#include "codec/object_kinds.h"
#include "model/core/window_views.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/keyboard/zone_summary.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace SetupEditor {

namespace {

constexpr QRgb kBackground = qRgb(0x44, 0x47, 0x4D);
// The buttons stand in groups of four, so no single step gives their tops: from 115 to 140 is 25
// pixels between two groups, while inside a group the step is 22 or 23. The table needs one entry
// for each zone.
constexpr int kButtonTops[ObjectKinds::kZones] = {48,  70,  92,  115, 140, 163, 186, 209,
                                                      234, 257, 280, 303, 328, 351, 374, 397};
constexpr Widgets::ListButtonLook kZoneButton{QColor(86, 90, 98), QColor(230, 230, 230), "Zone", "Zone"};

using SingleWinCopyZone = Widgets::SingleWindow<WinCopyZone>;

}  // namespace

// Reads the table unchecked, so k must lie from 0 to kZones - 1.
int WinCopyZone::buttonTop(int k) { return kButtonTops[k]; }

WinCopyZone& WinCopyZone::instance() {
    return SingleWinCopyZone::get([] { return new WinCopyZone(); });
}

WinCopyZone* WinCopyZone::existing() { return SingleWinCopyZone::existing(); }

void WinCopyZone::ShowMe(const std::string& mode, int zone, int channel) {
    WinCopyZone& window = instance();
    window.model_.ShowMe(mode, zone, channel);
    window.refresh();
    Widgets::bringToFront(window);
    // The focus goes to the grid after the window is in front, so the keyboard works on the setup
    // list at once.
    window.grid_->setFocus();
}

// The model refers to the adapter and the adapter to the grid's model, so grid_, adapter_ and
// model_ must stay declared in this order.
WinCopyZone::WinCopyZone()
    : QWidget(nullptr, Widgets::kListDialogFlags),
      grid_(new Widgets::StsGridControl(this)),
      adapter_(grid_->model()),
      model_(adapter_) {
    Widgets::makeListDialog(*this, "-", kWidth, kHeight);

    Widgets::placeListGrid(*grid_, this, QRect(14, 46, 227, 400));
    // Runs before ValueChanged is connected, so nothing the grid emits while being set up can
    // reach the model as a choice.
    SpGrid_Open();
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &WinCopyZone::SpGrid_ValueChanged);

    for (int k = 0; k < ObjectKinds::kZones; ++k) {
        const QRect at(255, buttonTop(k), 203, 20);
        // The button hands back its own index k, which is the zone number from 0. A problem from
        // the press is shown first, and refresh then displays the state the model ended in.
        zones_[static_cast<std::size_t>(k)] = Widgets::addListButton(this, at, k, kZoneButton, [this](int index) {
            platform::show(model_.ButL_Click(index));
            refresh();
        });
    }

    summary_ = new ZoneSumClass(this);
    summary_->setGeometry(123, 4, ZoneSumClass::kWidth, ZoneSumClass::kHeight);
    summary_->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until the model has a zone to summarise; refresh then shows it.
    summary_->hide();

    const int closing = Button_Class::kCloseStyle;
    ok_ = Widgets::addCaptionButton(this, QRect(406, 428, 52, 18), "OK", 11, closing, [this] { ExitC_Click(); });
    cancel_ =
        Widgets::addCaptionButton(this, QRect(342, 428, 52, 18), "Cancel", 11, closing, [this] { ExitC1_Click(); });
    mode_ = Widgets::addCaptionButton(this, QRect(14, 24, 60, 18), "Found", 10, 0, [this] { ButF_Click(); });

    model_.Event_Open();
    // Registered only now, when the controls exist, because from here on other code can reach the
    // window. attached_ remembers that there is a registration to end.
    WindowViews<WinCopyZone>::opened(*this);
    attached_ = true;
    refresh();
}

WinCopyZone::~WinCopyZone() { detach(); }

// Called from closeEvent and again from the destructor. The flag makes the second call do nothing,
// so each opened is matched by one closed, also when the window is destroyed without a close
// event.
void WinCopyZone::detach() {
    if (!attached_) return;
    WindowViews<WinCopyZone>::closed(*this);
    attached_ = false;
}

QString WinCopyZone::GetCaption(int value, int column) {
    return QString::fromStdString(model_.SpGrid_GetCaption(value, column));
}

// Shows the model's state: title, buttons, the zone buttons and the summary.
void WinCopyZone::refresh() {
    Widgets::showTitleAndMode(*this, *mode_, model_.title, model_.modeCaption);
    cancel_->setVisible(model_.cancelVisible);
    Widgets::showListButtons(model_.buttons, zones_);
    // Summary text and visibility change together; refresh never hides the summary, so once shown
    // it stays while the window lives.
    if (model_.summaryVisible) {
        summary_->SetZone(std::vector<int>(model_.summary.begin(), model_.summary.end()));
        summary_->show();
    }
    grid_->reDraw(false);
}

void WinCopyZone::SpGrid_Open() {
    grid_->Initialize(40, 170, 100, 2);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindSetup, nullptr);  // the rows show the store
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

void WinCopyZone::ExitC1_Click() {
    // Must come before close, since the model that holds the undo belongs to the window being
    // closed.
    platform::show(model_.Cancel());
    close();
}

// Activated: the window takes the focus, and the next parameter change carries its full address.
bool WinCopyZone::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, false);
    return QWidget::event(event);
}

void WinCopyZone::paintEvent(QPaintEvent* /*event*/) {
    Widgets::fillBackground(*this, kBackground);
}

void WinCopyZone::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    if (ZoneCopyModel::WinCopyZoneModel::KeyDown(key) == ZoneCopyModel::KeyResult::Close) {
        // Takes the same way as the Cancel button, so that the model's undo also runs for the key.
        ExitC1_Click();
        return;
    }
    event->ignore();
}

void WinCopyZone::closeEvent(QCloseEvent* event) {
    // The registration ends as the window closes, without waiting for the object to be destroyed.
    detach();
    QWidget::closeEvent(event);
}

}  // namespace SetupEditor
