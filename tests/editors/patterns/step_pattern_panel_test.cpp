// The step pattern panel offscreen: its size and the places of its controls, the height rules, the
// typed length (bad input keeps the length), slider edits, lights and arrow buttons with their
// repeat reaching the model, the value zoom, keys mode with notes from the instrument and its
// prompt, the velocity-pattern tool bar, and a screenshot that is laid out and not blank.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include <string>

#include "editors/patterns/step_pattern_panel.h"
#include "midi/ports/inbound_entry.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/slider/small_slider.h"
#include "widgets/steps/slider_group.h"
#include "widgets/steps/step_strips.h"
#include "widgets/widget_events.h"

namespace {

using Patterns::PattShiftControl;

// A stored pattern's body (the bytes after its name) with these steps.
platform::ByteBuffer storedStepBody(const std::vector<int>& steps) {
    // The sixth byte carries the step count and each step takes one byte in two's complement: -20
    // is stored as 0xEC and -128 as 0x80. The count is a single byte too, so a list longer than
    // 255 steps would wrap.
    std::vector<std::uint8_t> bytes{0, 1, 1, 0, 0, static_cast<std::uint8_t>(steps.size())};
    for (const int v : steps) bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.insert(bytes.end(), 3, 0);
    return platform::ByteBuffer(std::move(bytes));
}

// The point (5, 5) lies inside a 60 by 18 tool bar button. Press and release both go to the same
// point, so the pair counts as one whole click.
void clickToolBarButton(Button_Class& b) {
    widget_events::press(b, {5, 5});
    widget_events::release(b, {5, 5});
}

// Members are destroyed in reverse order: the host goes first and takes the panel, its child, with
// it, while the clock is still alive. Keep the clock declared before the host, so that nothing in
// the panel outlives the clock its timers run on.
class StepPatternPanelTest : public ::testing::Test {
protected:
    StepPatternPanelTest() {
        // The factory is set before the panel is made, so timers the panel creates follow the
        // manual clock. Otherwise advance() would not move the arrow repeat or the prompt's
        // timeout.
        platform::setTimerFactory(&clock);
        host.resize(1060, 400);
        host.setAutoFillBackground(true);
        QPalette dark = host.palette();
        dark.setColor(QPalette::Window, QColor(0x2A2C30));
        host.setPalette(dark);
        panel = new PattShiftControl(&host);
        // Type 163 keeps the chord and keys buttons in the tool bar; the tests that pass 164 get
        // the velocity layout instead.
        panel->SetPatType(163);
        // Qt reports a child as visible only when its ancestors are shown, so without this the
        // isVisible() checks below would be false for every control.
        host.show();
    }
    // The factory pointer is global. Clearing it keeps the next test from getting timers of a
    // clock that no longer exists.
    ~StepPatternPanelTest() override { platform::setTimerFactory(nullptr); }

    // Looks the control up by its Qt object name and gives null when no child has it.
    QWidget* control(const char* name) const { return panel->findChild<QWidget*>(QString::fromUtf8(name)); }
    // Reads the model and not the sliders, so a check on a step proves that the edit got past the
    // widget.
    int step(int i) const { return panel->model().StepVal()[static_cast<std::size_t>(i)]; }
    void load(const std::vector<int>& steps) { panel->SetPattern(7, storedStepBody(steps), "Walk"); }
    // setText() raises textChanged but not textEdited, so the panel must apply the length without
    // relying on real key presses.
    void typeLength(const char* text) { panel->EditLEN().setText(QString::fromUtf8(text)); }

    platform::ManualClock clock;
    QWidget host;
    PattShiftControl* panel = nullptr;
};

TEST_F(StepPatternPanelTest, OpensAtItsDesignSizeWithEveryControlInItsPlace) {
    // The strips are 48 columns of 21 pixels, hence the width of 1008. Controls placed at -18 or
    // higher up lie above the panel's top edge, and those are the three expected to be hidden.
    EXPECT_EQ(panel->size(), QSize(1041, 386));
    struct Place {
        const char* name;
        QRect rect;
    };
    // The sliders take the height less 101; the down arrows and the labels follow them.
    const Place places[] = {
        {"ButF(0)", {24, 0, 60, 18}},       {"ButF(2)", {84, 0, 60, 18}},      {"ButF(1)", {144, 0, 60, 18}},
        {"ButF(5)", {204, 0, 60, 18}},      {"ButF(4)", {273, 0, 60, 18}},     {"ButF(3)", {24, -28, 60, 18}},
        {"ScrollL", {24, 26, 120, 10}},     {"Lab_Len", {165, 22, 46, 16}},    {"StepsNum", {208, 22, 28, 16}},
        {"EditLEN", {244, -30, 33, 16}},    {"LabStep", {241, 22, 46, 16}},    {"StepNC", {294, 22, 14, 16}},
        {"StepVC", {318, 22, 30, 16}},      {"StaticText3", {372, -1, 58, 16}}, {"S_From", {442, 2, 100, 16}},
        {"Lab_From", {542, 0, 30, 16}},     {"Lab_toStep", {372, 22, 58, 16}}, {"S_To", {442, 22, 100, 16}},
        {"Lab_To", {542, 18, 30, 16}},      {"LittleArrows1", {581, 10, 13, 23}},
        {"StatN", {188, -18, 333, 15}},     {"PatLed", {24, 40, 1008, 18}},    {"ButUp", {24, 59, 1008, 10}},
        {"ScrollV", {6, 70, 10, 270}},      {"PatSlid", {24, 70, 1008, 285}},  {"ButDn", {24, 356, 1008, 10}},
        {"PatLab", {24, 366, 1008, 14}},
    };
    for (const Place& p : places) {
        const QWidget* w = control(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
    }
    for (const char* hidden : {"ButF(3)", "EditLEN", "StatN"}) EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
    EXPECT_EQ(panel->StepsNum().Caption(), "1");
    EXPECT_EQ(panel->model().PatLen(), 48);

    // The four extra pixels all go to the sliders: 390 - 101 = 289. The down arrows then start at
    // 70 + 289 + 1 = 360 and the labels ten pixels lower, at 370.
    panel->resize(1041, 390);
    EXPECT_EQ(control("PatSlid")->height(), 289);
    EXPECT_EQ(control("ButDn")->y(), 360);
    EXPECT_EQ(control("PatLab")->y(), 370);
    // The slider group holds a height of its own beside the widget's, and the two have to change
    // together.
    EXPECT_EQ(panel->PatSlid().group().Height, 289);
}

TEST_F(StepPatternPanelTest, ATypedLengthAppliesAndBadInputKeepsTheLength) {
    load({1, 2, 3, 4, 5, 6, 7, 8});
    // The range slider counts steps from one and the group from zero, so 3 here becomes X_From 2.
    // That value then shows whether opening the field disturbed the range.
    panel->findChild<QSlider*>("S_From")->setValue(3);
    widget_events::press(panel->StepsNum(), {4, 4});
    widget_events::release(panel->StepsNum(), {4, 4});
    ASSERT_TRUE(panel->EditLEN().isVisible());
    EXPECT_EQ(panel->EditLEN().pos(), QPoint(208, 22));
    EXPECT_EQ(panel->EditLEN().text(), "8");
    EXPECT_EQ(panel->PatSlid().group().X_From, 2) << "opening the field applies no length";

    struct Case {
        const char* typed;
        const char* shown;
        int length;
    };
    // The rows run on one panel and their order matters: 60 is cut to 48, 5.7 loses its fraction,
    // and the four rejected texts empty the field while the 5 from the row before them stays in
    // force. Moving a row changes the length the rejected ones must keep.
    const Case cases[] = {{"60", "48", 48}, {"5.7", "5", 5}, {"0", "", 5}, {"abc", "", 5}, {"", "", 5}, {"-3", "", 5},
                          {"12 steps", "12", 12}};
    for (const Case& c : cases) {
        typeLength(c.typed);
        EXPECT_EQ(panel->EditLEN().text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(panel->model().PatLen(), c.length) << c.typed;
        EXPECT_EQ(panel->PatSlid().group().Cols, c.length) << c.typed;
        EXPECT_EQ(panel->StepsNum().Caption().toInt(), c.length) << c.typed;
    }
    // The strip shrinks with the pattern to 12 * 21 = 252 pixels, and the end of the range moves
    // to the last step.
    EXPECT_EQ(panel->PatLed().width(), 12 * 21);
    EXPECT_EQ(panel->findChild<QSlider*>("S_To")->value(), 12);

    // The length scroll bar's handler is called directly with its new position, which is taken as
    // the length itself.
    panel->ScrollL().Change(panel->ScrollL(), 24);
    EXPECT_EQ(panel->model().PatLen(), 24);
}

TEST_F(StepPatternPanelTest, ASliderDragReachesTheModelTheLightAndTheReadouts) {
    load({0, 0, -128, 0});
    Widgets::SliderGroupClass& slid = panel->PatSlid();
    EXPECT_EQ(panel->PatLed().lights().xValue[0][2], 0);
    // Columns are 21 pixels wide, so x = 50 falls in column 2. Dragging to y = 0, the top edge,
    // gives the maximum of 127, and a step that was off at -128 comes back on, which its light
    // must show.
    widget_events::press(slid, {2 * 21 + 8, 200});
    widget_events::mouse(slid, QEvent::MouseMove, {2 * 21 + 8, 0});
    widget_events::release(slid, {2 * 21 + 8, 0});
    EXPECT_EQ(step(2), 127);
    EXPECT_EQ(slid.group().Value[2], 127);
    EXPECT_EQ(panel->PatLed().lights().xValue[0][2], 1);
    EXPECT_EQ(panel->StepVC().Caption(), "127");
    // The readout counts steps from one, so column 2 reads 3.
    EXPECT_EQ(panel->findChild<StatClass*>("StepNC")->Caption(), "3");
}

TEST_F(StepPatternPanelTest, LightsSwitchStepsOffAndArrowsStepWithinTheRangeWhileHeld) {
    load({10, 126, 5});
    // A light acts on the press alone. The step's value is replaced by the off value -128, which
    // the readout shows as a word.
    widget_events::press(panel->PatLed(), {2 * 21 + 3, 5});
    EXPECT_EQ(step(2), -128);
    EXPECT_EQ(panel->StepVC().Caption(), "NONE");

    Widgets::SlidButClass& up = panel->ButUp();
    Widgets::SlidButClass& down = panel->ButDn();
    widget_events::press(down, {2 * 21 + 5, 4});  // an off step goes no lower
    widget_events::release(down, {2 * 21 + 5, 4});
    EXPECT_EQ(step(2), -128);
    widget_events::press(up, {2 * 21 + 5, 4});  // and comes back on at Min
    widget_events::release(up, {2 * 21 + 5, 4});
    EXPECT_EQ(step(2), -127);

    // The press itself raises 126 to 127, and the 900 ms that follow would bring three repeats if
    // Max did not stop them.
    widget_events::press(up, {1 * 21 + 5, 4});
    EXPECT_EQ(step(1), 127);
    clock.advance(900);
    EXPECT_EQ(step(1), 127);  // held at Max while the repeat runs on
    widget_events::release(up, {1 * 21 + 5, 4});

    widget_events::press(down, {5, 4});
    EXPECT_EQ(step(0), 9);
    // The press has already taken one step, 10 to 9. The repeat fires every 300 ms: nothing at
    // 299, 8 at 300, and two more steps in the next 600 ms, which leaves 6.
    clock.advance(299);
    EXPECT_EQ(step(0), 9);
    clock.advance(1);
    EXPECT_EQ(step(0), 8);
    clock.advance(600);
    EXPECT_EQ(step(0), 6);
    widget_events::release(down, {400, 90});  // released outside the strip: the repeat stops
    clock.advance(900);
    EXPECT_EQ(step(0), 6);
}

TEST_F(StepPatternPanelTest, TheZoomSetsTheBoundsKeepsTheValuesAndTheRange) {
    load({-20, 3, 4, 5, 6, 7});
    panel->findChild<QSlider*>("S_From")->setValue(3);
    // Zoom positions 1 to 10 give bounds of 12 times the position, and 11 gives the full range of
    // 127 instead of 132. Bounds limit the display and new edits only: the stored -20 stays
    // although it is below -12.
    panel->ScrollV_Change(1);
    EXPECT_EQ(panel->PatSlid().group().Min, -12);
    EXPECT_EQ(panel->PatSlid().group().Max, 12);
    EXPECT_EQ(step(0), -20);
    EXPECT_EQ(panel->PatSlid().group().X_From, 2);  // the sliders' range still holds
    EXPECT_EQ(panel->PatSlid().group().X_To, 5);
    // Off is one below the current Min, so at this zoom it is -13 and not -128. Step 1 also lies
    // outside the range 2 to 5, which does not hold its light back.
    widget_events::press(panel->PatLed(), {1 * 21 + 3, 5});
    EXPECT_EQ(step(1), -13);
    panel->ScrollV_Change(10);
    EXPECT_EQ(panel->PatSlid().group().Max, 120);
    panel->ScrollV_Change(11);
    EXPECT_EQ(panel->PatSlid().group().Min, -127);
}

TEST_F(StepPatternPanelTest, KeysModeSetsTheStepUnderTheMouseFromANoteAndShowsItsPrompt) {
    load({0, 0, 0, 0, 0, 0});
    clickToolBarButton(panel->ButF(5));
    EXPECT_TRUE(panel->model().AcceptArpKey());
    EXPECT_TRUE(panel->StatN().isVisible());
    EXPECT_EQ(panel->StatN().Caption(), "Mouse over a step and press keys on the ZR5.");
    EXPECT_EQ(panel->StatN().pos(), QPoint(165, 22));
    EXPECT_FALSE(panel->StepVC().isVisible());

    // x = 69 is in column 3. The hover alone picks the step that the notes will set; no button is
    // pressed.
    widget_events::hover(panel->PatSlid(), {3 * 21 + 6, 40});
    ZR5_MIDI_Module::SysexFilter(test_support::bytes({0x93, 76, 0}));  // any channel, velocity 0 too
    EXPECT_EQ(step(3), 12);
    // A step takes the note number less 64: the earlier 76 gave 12, and 40 gives -24.
    ZR5_MIDI_Module::SysexFilter(test_support::bytes({0x90, 40, 100}));
    EXPECT_EQ(step(3), -24);

    // After three seconds the prompt gives its place back to the readouts, but keys mode stays on
    // until the button is clicked again.
    clock.advance(3000);
    EXPECT_FALSE(panel->StatN().isVisible());
    EXPECT_TRUE(panel->StepVC().isVisible());
    EXPECT_TRUE(panel->model().AcceptArpKey());

    clickToolBarButton(panel->ButF(5));
    EXPECT_FALSE(panel->model().AcceptArpKey());
    // Note 64 would set the step to 0, so an unchanged -24 proves that the note was ignored.
    ZR5_MIDI_Module::SysexFilter(test_support::bytes({0x90, 64, 100}));
    EXPECT_EQ(step(3), -24);
}

TEST_F(StepPatternPanelTest, TheVelocityPanelHidesChordsAndKeysAndMovesWrite) {
    PattShiftControl velocity(&host);
    velocity.SetPatType(164);
    // isHidden() reads the button's own flag, which holds whether or not the panel around it is on
    // screen.
    EXPECT_TRUE(velocity.ButF(5).isHidden());
    EXPECT_TRUE(velocity.ButF(1).isHidden());
    // The write button moves from 273 into the place that the hidden ButF(1) leaves free at 144.
    EXPECT_EQ(velocity.ButF(4).pos(), QPoint(144, 0));
    EXPECT_FALSE(velocity.ButF(0).isHidden());
    EXPECT_FALSE(velocity.ButF(2).isHidden());
}

TEST_F(StepPatternPanelTest, APatternLoadedBeforeThePanelShowsIsOnItsSliders) {
    QWidget other;
    PattShiftControl early(&other);
    early.SetPatType(164);
    // The pattern arrives while nothing is on screen yet, so the faces must be right at the first
    // show without a later change to trigger a redraw.
    early.SetPattern(3, storedStepBody({100, 100, 100}), "Early");
    other.show();
    const Widgets::SliderGroupClass& slid = early.PatSlid();
    EXPECT_EQ(slid.height(), 285);
    // On a scale of -127 to 127 a value of 100 reaches close to the top, so y = 100 of 285 is
    // inside the bar of column 1. The mask drops the alpha byte from both colours.
    EXPECT_EQ(slid.face().pixel(1 * 21 + 10, 100) & 0xFFFFFF, slid.ColorFore.rgb() & 0xFFFFFF);
}

TEST_F(StepPatternPanelTest, AScreenshotShowsTheLaidOutPanel) {
    std::vector<int> steps;
    // Gives values from -100 to 99, with every eighth step off, so the picture holds bars of many
    // heights as well as gaps.
    for (int i = 0; i < 32; ++i) steps.push_back(i % 8 == 7 ? -128 : (i * 37) % 200 - 100);
    load(steps);
    panel->findChild<QSlider*>("S_From")->setValue(5);
    panel->findChild<QSlider*>("S_To")->setValue(20);
    // Delivers the pending layout and paint events before the grab.
    QApplication::processEvents();
    const QImage shot = host.grab().toImage();
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    shot.save(QDir(folder).absoluteFilePath("step_pattern_panel.png"));
    // A blank picture would have a single colour or very few.
    EXPECT_GT(widget_events::colourCount(shot), 20u);
    // The bars and the labels have their colours where the steps are.
    const QImage slid = panel->PatSlid().grab().toImage();
    EXPECT_GT(widget_events::colourCount(slid), 4u);
}

}  // namespace
