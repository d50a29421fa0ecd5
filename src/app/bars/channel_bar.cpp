/*
 * Lays a dimmed overlay over the parent window and puts the framed channel bar and its OK button
 * on top. The constructor builds the children at provisional places, and ShowMe moves the bar and
 * OK to fit the window's current width. Channel clicks go on to ChannelBarActions and leave the
 * overlay up, while OK and a press outside the bar both end in HideMe. ShowMe and HideMe form a
 * pair, since one disables the host's panels and the other enables them.
 */
#include "app/bars/channel_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "app/bars/channel_bar_layout.h"
#include "app/bars/main_bar_actions.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/edit/button_chan.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/panels/panel_skin.h"

namespace app {

namespace {

using namespace ChannelBarLayout;

constexpr int kDimmerLevel = 127;

// The framed bar: the group-panel skin, painted once at its size.
class ChannelBarFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // Built at the first paint and then reused, so the picture keeps the size and pixel ratio
        // the frame had at that moment.
        if (backdrop_.isNull()) BarCan4_Open();
        QPainter(this).drawImage(0, 0, backdrop_);
    }

private:
    void BarCan4_Open() {
        // The image is sized in device pixels: 267 by 454 at ratio 2 gives 534 by 908. Setting the
        // same ratio on it makes it draw at the logical size again.
        backdrop_ = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        backdrop_.setDevicePixelRatio(devicePixelRatioF());
        // A new QImage holds undefined pixels, so it is cleared before the skin is drawn.
        backdrop_.fill(Qt::transparent);
        Graphics_Module::PunchGroupSkin(backdrop_, 0, 0);
    }

    QImage backdrop_;
};

}  // namespace

ChannelCon::ChannelCon(QWidget* parent, std::function<void(bool)> setPanelsEnabled)
    : QWidget(parent), setPanelsEnabled_(std::move(setPanelsEnabled)) {
    setObjectName("SETCH");
    resize(285, 577);
    bar_ = new ChannelBarFrame(this);
    bar_->setObjectName("BarCan4");
    bar_->setGeometry(kBarDesignLeft, kBarTop, kBarWidth, kBarHeight);

    label_ = new LabelClass(bar_);
    label_->setGeometry(21, 7, 183, 18);
    label_->setCaption("Select Channel:");
    label_->FontSize = 11;
    label_->TextColor = QColor(209, 209, 209);
    label_->BackColor = Qt::transparent;  // the bar shows through

    for (int channel = 0; channel < kChannels; ++channel) {
        auto* button = new ButtonChanClass(bar_);
        button->Index = channel;
        button->setObjectName(QString("ChanBut%1").arg(channel));
        // buttonTop counts from the overlay's top but the parent is the bar, so the bar's top is
        // taken off: channel 5 gives 273 - 115 = 158.
        button->setGeometry(kButtonLeft, buttonTop(channel) - kBarTop, ChannelBarLayout::kButtonWidth,
                            ChannelBarLayout::kButtonHeight);
        button->FontSize = 12;
        button->NotCentered = true;
        button->RC = 21;
        button->GC = 21;
        button->BC = 30;
        button->handlers.Click = [this](ButtonChanClass& clicked) { ChanBut_Click(clicked); };
        buttons_[static_cast<std::size_t>(channel)] = button;
    }

    ok_ = makeCloseButton(this, QRect(302, kOkTop, Button_Class::kCloseWidth, 18), QStringLiteral("OK"),
                          [this] { ExitC_Click(); });
    ok_->setObjectName("ExitC");
    hide();
}

ButtonChanClass* ChannelCon::ChanBut(int index) const {
    if (index < 0 || index >= kChannels) return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void ChannelCon::ShowMe() {
    const QSize window = parentWidget() != nullptr ? parentWidget()->size() : size();
    setGeometry(0, 0, window.width(), window.height());
    // Called without a test for empty, so the constructor must be given a real callback.
    setPanelsEnabled_(false);
    // Uses the width just set above. At 1000 the bar stands at 366 and OK at 366 + 267 + 12 = 645.
    const int left = barLeft(width());
    bar_->move(left, kBarTop);
    ok_->move(okLeft(left), kOkTop);
    show();
    // Puts the overlay above its sibling widgets, which would otherwise cover it.
    raise();
}

void ChannelCon::HideMe() {
    setGeometry(-100, -100, 90, 90);
    setPanelsEnabled_(true);
    hide();
}

void ChannelCon::ChanBut_Click(const ButtonChanClass& button) { ChanButClick(button.Index); }

void ChannelCon::ExitC_Click() { HideMe(); }

void ChannelCon::ChanButClick(int channel) { ChannelBarActions::ChanButClick(channel); }

void ChannelCon::BarButClick(int code) { ChannelBarActions::BarButClick(code); }

void ChannelCon::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, Global_Module::MakeDimmer(width(), height(), kDimmerLevel));
}

void ChannelCon::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A press on the bar between its buttons can also arrive here, as Qt passes ignored presses up
    // to the parent; the test then keeps the overlay open.
    if (!insideBar(at.x(), at.y(), bar_->x())) HideMe();
    // Accepting the press stops it from travelling on to the window underneath.
    event->accept();
}

}  // namespace app
