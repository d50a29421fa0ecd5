// The opacity pop-up: a slider of 10 to 100 per cent that sets another window's opacity and
// remembers the last value per window index for the run.

#include "widgets/windows/opacity_popup.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QSlider>

#include "model/objects/edit_state.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::TransWin;

class OpacityPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEditState();
        target.resize(200, 100);
    }
    void TearDown() override {
        popup().hide();
        resetEditState();
    }
    static TransWin& popup() { return TransWin::instance(); }

    QWidget target;
};

TEST_F(OpacityPopupTest, SliderSetsTheTargetsOpacityAndRemembersItForTheIndex) {
    popup().Slider1()->setValue(100);
    popup().ShowMe(&target, 9);
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(popup().size(), QSize(160, 35));
    EXPECT_EQ(popup().StaticT()->text(), "100 %");
    EXPECT_DOUBLE_EQ(target.windowOpacity(), 1.0);  // nothing stored: the target is not touched
    EXPECT_EQ(editState().TransPar[9], 0);

    popup().Slider1()->setValue(40);
    EXPECT_EQ(popup().StaticT()->text(), "40 %");
    EXPECT_NEAR(target.windowOpacity(), 0.4, 0.01);
    EXPECT_EQ(editState().TransPar[9], 40);

    popup().Slider1()->setValue(0);  // below the range: held at 10
    EXPECT_NEAR(target.windowOpacity(), 0.1, 0.01);
    EXPECT_EQ(editState().TransPar[9], 10);
}

TEST_F(OpacityPopupTest, ReopeningAnIndexAppliesItsStoredValueAgain) {
    QWidget other;
    editState().TransPar[9] = 40;
    popup().ShowMe(&target, 9);
    EXPECT_EQ(popup().Slider1()->value(), 40);
    EXPECT_NEAR(target.windowOpacity(), 0.4, 0.01);

    // The slider already at 40: the stored value is still applied to a target reset meanwhile.
    target.setWindowOpacity(1.0);
    popup().ShowMe(&target, 9);
    EXPECT_NEAR(target.windowOpacity(), 0.4, 0.01);

    // An index with nothing stored leaves the slider where it was and the other window alone.
    popup().ShowMe(&other, 3);
    EXPECT_EQ(popup().Slider1()->value(), 40);
    EXPECT_DOUBLE_EQ(other.windowOpacity(), 1.0);
    EXPECT_EQ(editState().TransPar[3], 0);
}

TEST_F(OpacityPopupTest, LosingTheFocusOnlyHidesAndABadIndexIsIgnored) {
    popup().ShowMe(&target, 9);
    TransWin* first = &popup();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(first, &deactivate);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(&popup(), first);

    popup().ShowMe(&target, 51);
    popup().ShowMe(&target, -1);
    EXPECT_FALSE(popup().isVisible());
}

// A target that closes while the pop-up is hidden is not touched afterwards.
TEST_F(OpacityPopupTest, AGoneTargetIsNotTouched) {
    auto* gone = new QWidget;
    popup().ShowMe(gone, 4);
    delete gone;
    EXPECT_EQ(popup().target(), nullptr);
    popup().Slider1()->setValue(55);
    EXPECT_EQ(editState().TransPar[4], 55);
}

TEST_F(OpacityPopupTest, Screenshot) {
    popup().ShowMe(&target, 9);
    popup().Slider1()->setValue(70);
    const QImage shot = popup().grab().toImage();
    shot.save("/tmp/opacity_popup.png");
    EXPECT_EQ(shot.size(), QSize(160, 35));
    EXPECT_GT(widget_events::colourCount(shot), 1u);
}

}  // namespace
