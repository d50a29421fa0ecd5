/*
 * Builds the two "View:" button panels from small placement tables and wires their clicks to
 * callbacks the host supplies. A click travels from the button's handler through call(), which
 * skips an empty callback, to the host; numbered buttons pass their index along. Painting adds
 * only the outline and the title, while the buttons are child widgets.
 */
#include "app/banks/view_panels.h"

#include <QPainter>

#include "app/banks/panel_frame_painting.h"
#include "widgets/buttons/drawn_button.h"

namespace app {

namespace {

constexpr int kPlainStyle = 2;
constexpr int kLibrarianStyle = 33;
constexpr int kVeskStyle = 33;
constexpr int kGrandStyle = 0;

struct Place {
    int index;  // the BOrg member; -1 for the panel's single buttons
    int left;
    int top;
    int width;
    const char* caption;
};

// Invoking an empty std::function throws, so a host may leave a callback unset and its button then
// does nothing.
void call(const std::function<void()>& f) {
    if (f) f();
}

void call(const std::function<void(int)>& f, int n) {
    if (f) f(n);
}

}  // namespace

// ---- the program panel

FrameViewPrgControl::FrameViewPrgControl(QWidget* parent, Host host) : QWidget(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("FrameView"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // Creation order, which is the tab order.
    all_ = PanelFrame::makeButton(this, 11, 31, 88, QStringLiteral("All Programs"), kPlainStyle, 11, true);
    all_->handlers.Click = [this](Button_Class&) { call(host_.allPrograms); };
    constexpr std::array<Place, 3> kFirst{{{1, 99, 8, 50, "A...Z"}, {2, 99, 31, 50, "Found"},
                                           {3, 165, 8, 100, "Search by Name"}}};
    auto addOrg = [this](const Place& p) {
        Button_Class* b =
            PanelFrame::makeButton(this, p.left, p.top, p.width, QString::fromLatin1(p.caption), kPlainStyle, 11, true);
        // The number is copied into the handler because p refers to a table that is gone by the
        // time a click arrives.
        b->handlers.Click = [this, n = p.index](Button_Class&) { call(host_.organise, n); };
        // There is no button 0, so the slots are shifted by one: index 4 lands in slot 3.
        org_[static_cast<std::size_t>(p.index - 1)] = b;
    };
    for (const Place& p : kFirst) addOrg(p);
    lib_ = PanelFrame::makeButton(this, 165, 31, 100, QStringLiteral("LIBRARIAN"), kLibrarianStyle, 10, false);
    lib_->handlers.Click = [this](Button_Class&) { call(host_.librarian); };
    // Added apart from the other three so that it follows LIBRARIAN in the tab order.
    addOrg({4, 265, 8, 100, "Search by ID#"});
}

Button_Class* FrameViewPrgControl::BOrg(int index) const {
    return index >= 1 && index <= 4 ? org_[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The buttons are set one by one as well as through the panel. In Qt a child disabled explicitly
// stays disabled when its parent is enabled again, so both directions must reach the same buttons.
void FrameViewPrgControl::SetEnable(bool enabled) {
    setEnabled(enabled);
    all_->setEnabled(enabled);
    lib_->setEnabled(enabled);
    for (Button_Class* b : org_) b->setEnabled(enabled);
}

void FrameViewPrgControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PanelFrame::paintOutline(g, rect());
    PanelFrame::paintTitle(g, QStringLiteral("View:"));
}

// ---- the setup panel

FrameViewStpControl::FrameViewStpControl(QWidget* parent, Host host) : QWidget(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("FrameView"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // Created before the buttons, so they stack above it as later siblings.
    canvas_ = new QWidget(this);  // a see-through canvas under the buttons; it handles no events
    canvas_->setGeometry(0, 0, kWidth, kHeight);
    canvas_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The rows stand in creation order, not index order; "All Setups" comes fourth but has index
    // 0.
    constexpr std::array<Place, 5> kOrg{{{1, 92, 8, 47, "A...Z"},
                                         {2, 92, 31, 47, "Found"},
                                         {3, 144, 8, 95, "Search by Name"},
                                         {0, 6, 31, 86, "All Setups"},
                                         {4, 239, 8, 95, "Search by ID#"}}};
    for (const Place& p : kOrg) {
        Button_Class* b =
            PanelFrame::makeButton(this, p.left, p.top, p.width, QString::fromLatin1(p.caption), kPlainStyle, 11, true);
        b->handlers.Click = [this, n = p.index](Button_Class&) { call(host_.organise, n); };
        // Indexes start at 0 here, so they serve as slots directly, unlike in the program panel.
        org_[static_cast<std::size_t>(p.index)] = b;
    }
    vesk_ = PanelFrame::makeButton(this, 144, 31, 95, QStringLiteral("VESK 32"), kVeskStyle, 11, true);
    vesk_->handlers.Click = [this](Button_Class&) { ButVesk_Click(); };
    grand_ = PanelFrame::makeButton(this, 239, 31, 95, QStringLiteral("Opal Pak"), kGrandStyle, 11, true);
    grand_->setToolTip(QStringLiteral("Opal Pak"));
    grand_->handlers.Click = [this](Button_Class&) { ButBGrand_Click(); };
    // An explicit hide lasts when the panel is shown; without it Qt would show this child along
    // with its parent.
    grand_->hide();
}

Button_Class* FrameViewStpControl::BOrg(int index) const {
    return index >= 0 && index <= 4 ? org_[static_cast<std::size_t>(index)] : nullptr;
}

void FrameViewStpControl::ButVesk_Click() { call(host_.vesk); }

void FrameViewStpControl::ButBGrand_Click() { call(host_.grand); }

// The guard lets VESK 32 be shown only once, so if the button is hidden later, showing the panel
// again does not bring it back through here.
void FrameViewStpControl::Event_Open() {
    if (opened_) return;
    opened_ = true;
    vesk_->show();
}

void FrameViewStpControl::showEvent(QShowEvent* event) {
    Event_Open();
    QWidget::showEvent(event);
}

void FrameViewStpControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PanelFrame::paintOutline(g, rect());
    PanelFrame::paintTitle(g, QStringLiteral("View:"));
}

}  // namespace app
