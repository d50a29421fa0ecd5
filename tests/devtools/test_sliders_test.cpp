// The parameter test sliders: what a moved slider shows and that it sends nothing, the group's
// labels, ShowMe, the keys, and the window's controls in their places.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include <string>
#include <vector>

#include "devtools/developer_windows.h"
#include "devtools/test_sliders_model.h"
#include "devtools/test_sliders_window.h"
#include "editing/core/views/window_keys.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/slider_strip_design.h"

namespace {

using TestSliders::TestSlidersModel;
using TestSliders::TestSlidersWindow;

// Stands in for the piano and keeps the keys in the order they arrive. Releases are ignored
// because the tests only ask which keys were passed on.
class RecordingSliderPiano : public Key_Piano_Module::KeyPiano {
public:
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string& /*key*/) override {}
    std::vector<std::string> played;
};

TEST(TestSlidersModelTest, TheParameterSliderNamesTheRangeOfTheNineSliders) {
    struct Case {
        int value;
        const char* label;
    };
    // The upper number is the lower one plus 8, because nine sliders cover consecutive parameters:
    // 5 gives 5 - 13, and 30 gives 30 - 38.
    for (const Case& c : std::vector<Case>{{0, "Param No.  0 - 8"}, {5, "Param No.  5 - 13"}, {30, "Param No.  30 - 38"}}) {
        TestSlidersModel model;
        model.Slider2_ValueChanged(c.value);
        EXPECT_EQ(model.StaticText4, c.label);
        EXPECT_EQ(model.StaticText2, std::to_string(c.value));
    }
}

TEST(TestSlidersModelTest, AMovedSliderShowsItsStructureAndParameterOnly) {
    TestSlidersModel model;
    model.ShowMe(2);
    model.Slider1_ValueChanged(2);
    model.Slider2_ValueChanged(5);
    EXPECT_EQ(model.StaticText5, "-");  // the group's own sliders leave it
    // Slider 6 with the parameter slider at 5 stands for parameter 6 + 5 = 11 of structure 2. The
    // value 200 is accepted, and the label names only the address, not the value.
    EXPECT_TRUE(model.ParS_ValueChanged(6, 200));
    EXPECT_EQ(model.StaticText5, "Struc: 2 Par: 11");
    // A structure spans 64 parameters, so the flat number is 2 * 64 + 11 = 139.
    EXPECT_EQ(model.ParameterOf(6), 2 * 64 + 11);
    // Changing the structure updates its own label, but the combined text keeps describing the
    // last slider that was moved.
    model.Slider1_ValueChanged(3);
    EXPECT_EQ(model.StaticText5, "Struc: 2 Par: 11");
    EXPECT_EQ(model.StaticText1, "3");
    // Valid slider indexes are 0 to 8 and valid values 0 to 255. Anything outside is refused with
    // false and leaves the label alone.
    EXPECT_FALSE(model.ParS_ValueChanged(9, 1));
    EXPECT_FALSE(model.ParS_ValueChanged(0, 256));
    EXPECT_EQ(model.StaticText5, "Struc: 2 Par: 11");
}

TEST(TestSlidersModelTest, EscapeClosesAndOtherKeysPlayThePiano) {
    RecordingSliderPiano piano;
    Key_Piano_Module::installKeyPiano(&piano);
    EXPECT_EQ(TestSlidersModel::Event_KeyDown("\x1b"), TestSliders::KeyAnswer::Close);
    EXPECT_EQ(TestSlidersModel::Event_KeyDown("q"), TestSliders::KeyAnswer::Played);
    EXPECT_EQ(TestSlidersModel::Event_KeyDown("\r"), TestSliders::KeyAnswer::Played);
    // Escape is missing from the record: it is answered with Close and not passed on as a key,
    // while Return is played like any other.
    EXPECT_EQ(piano.played, (std::vector<std::string>{"q", "\r"}));
    // The piano is a local object installed by address, so it has to be taken out before it goes
    // out of scope. The checks above are EXPECTs, so a failing one does not skip this line.
    Key_Piano_Module::installKeyPiano(nullptr);
}

class TestSlidersWindowTest : public ::testing::Test {
protected:
    TestSlidersWindowTest() { editState().offline = true; }  // on line: still nothing may go out

    static TestSlidersWindow* window() {
        // The cast gives null for a window of another type, which the first test checks before
        // using it.
        return qobject_cast<TestSlidersWindow*>(Devtools::developerWindow("NRPNSliders"));
    }

    test_support::SentMidi sent;
};

TEST_F(TestSlidersWindowTest, OpensWithNineSlidersAndTheGroupHiddenUntilShowMe) {
    TestSlidersWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Controller Sliders");
    EXPECT_EQ(w->size(), QSize(776, 199));
    // isVisibleTo asks whether the group would show if the window did, so the answer does not
    // depend on the window being shown yet.
    EXPECT_FALSE(w->Canvas1()->isVisibleTo(w));
    const char* captions[] = {"6", "13", "22", "23", "24", "25", "26", "27", "28"};
    for (int i = 0; i < SliderStrip::kSliders; ++i) {
        Widgets::ParameterANY* s = w->ParS(i);
        // The sliders stand side by side, 42 pixels apart and 42 wide: slider 0 starts at x 20 and
        // slider 8 at 356.
        EXPECT_EQ(s->geometry(), QRect(20 + 42 * i, 6, 42, 164)) << i;
        EXPECT_EQ(s->caption, captions[i]);
        EXPECT_EQ(s->Max, 127);
    }
    EXPECT_EQ(w->CanH()->geometry(), QRect(20, 173, 458, 13));
    EXPECT_EQ(w->Canvas1()->geometry(), QRect(544, 23, 212, 156));
    EXPECT_EQ(w->findChildren<Widgets::ParameterANY*>().size(), 9);

    Devtools::NRPNSliders_ShowMe(2);
    EXPECT_EQ(w->windowTitle(), "NRPN Sliders");
    EXPECT_TRUE(w->Canvas1()->isVisible());
    EXPECT_EQ(w->model().SliderMode, 2);
    // ShowMe widens the range from 127 to 255, without which the value 200 set further down would
    // not fit.
    for (int i = 0; i < SliderStrip::kSliders; ++i) EXPECT_EQ(w->ParS(i)->Max, 255);
    EXPECT_EQ(w->Slider1()->maximum(), 30);
    EXPECT_EQ(w->Slider2()->pageStep(), 20);
    // Child geometry is relative to the parent, so the labels are compared with a rectangle at (0,
    // 0) and not with the group's position in the window.
    for (QLabel* label : w->Canvas1()->findChildren<QLabel*>())
        EXPECT_TRUE(QRect(QPoint(0, 0), w->Canvas1()->size()).contains(label->geometry())) << label->objectName().toStdString();

    w->Slider1()->setValue(2);
    w->Slider2()->setValue(5);
    // The same path as in the model test, but through the widgets: offset 5 plus slider 6 gives
    // parameter 11.
    w->ParS(6)->PutValue(200);
    EXPECT_EQ(w->StaticText5()->text(), "Struc: 2 Par: 11");
    EXPECT_EQ(w->StaticText4()->text(), "Param No.  5 - 13");
    EXPECT_EQ(w->ParS(6)->Value(), 200);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(w->grab().save(window_clicks::shotPath("NRPNSliders.png")));

    Devtools::NRPNSliders_ShowMe(2);  // again: no new sliders, the labels as they were
    EXPECT_EQ(w->findChildren<Widgets::ParameterANY*>().size(), 9);
    EXPECT_EQ(w->StaticText5()->text(), "Struc: 2 Par: 11");
}

TEST_F(TestSlidersWindowTest, EscapeClosesTheWindowAndActivationMakesTheNextChangeCarryItsAddress) {
    TestSlidersWindow* w = window();
    // A value other than 0 is planted first, so that the 0 expected after activation can only come
    // from a reset.
    transport().NRPN_1 = 5;
    w->show();
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(w, &activation);
    if (!w->isActiveWindow()) TestSlidersModel::Event_Activate();  // the offscreen platform may not activate it
    EXPECT_EQ(transport().NRPN_1, 0);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QCoreApplication::sendEvent(w, &escape);
    EXPECT_FALSE(w->isVisible());
    // The closed window is deleted here, and w must not be used afterwards. Without this step the
    // lookup below could find the old window instead of a new one with its starting values.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestSlidersWindow* again = window();
    EXPECT_EQ(again->StaticText5()->text(), "-");
    EXPECT_EQ(again->Slider1()->value(), 0);
}

}  // namespace
