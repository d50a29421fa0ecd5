// The template kit's property panel: its logic over a small canvas of plain kit controls (the
// chooser's rows, the load, each field written into the control at once, the type change, the grab
// strip), then the panel in the kit window offscreen.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/app_object.h"
#include "app/main_window/menu_commands.h"
#include "app/start/qt_app_windows.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui/kit/kit_bindings.h"
#include "ui/kit/kit_canvas.h"
#include "ui/kit/kit_canvas_model.h"
#include "ui/kit/kit_property_panel.h"
#include "ui/kit/kit_window.h"
#include "ui/kit_window_fixture.h"
#include "widgets/widget_events.h"
#include "widgets/windows/single_window.h"

namespace kit_property_panel_test {

using TemplateKit::KitControlModel;
using TemplateKit::KitPanelCanvas;
using TemplateKit::KitPanelScreen;
using TemplateKit::PanelCursor;
using TemplateKit::PanelPoint;
using TemplateKit::TKitProp;

// A canvas of plain controls; `count` may claim more controls than it holds.
class PanelCanvasFake final : public KitPanelCanvas {
public:
    // A null for a number past the held controls lets the fixture's count run ahead of the canvas,
    // which is how the missing-control test gets its case.
    KitControlModel* control(int n) const override {
        if (n < 0 || n >= static_cast<int>(controls.size())) return nullptr;
        return controls[static_cast<std::size_t>(n)].get();
    }
    // Puts the control in its grid cell at 100 by 100, not at the 59 wide a new one has, so a
    // rebuilt control can be told from an untouched one. Control n must exist.
    void SetControl(int n) override {
        KitControlModel& c = *control(n);
        const TemplateKit::GridCell cell = TemplateKit::gridCell(n);
        c.Left = cell.left;
        c.Top = cell.top;
        c.Width = 100;
        c.Height = 100;
    }
    // The lists keep order and repeats, so a comparison with {1} also proves that the call came
    // exactly once.
    void InitControl(int n) override { inits.push_back(n); }
    void ControlMoved(int n) override { moves.push_back(n); }
    void AddControl() override { ++adds; }

    // Appends controls captioned from C1 and 100 pixels apart, so control 1 starts at Left 100.
    // Width stays at the model's default, which the tests see as 59.
    void make(int n) {
        for (int i = 0; i < n; ++i) {
            auto c = std::make_unique<KitControlModel>();
            c->Caption = "C" + std::to_string(i + 1);
            c->Min = 0;
            c->Max = 100;
            c->CntType = 3;
            c->Left = 100 * i;
            controls.push_back(std::move(c));
        }
    }

    std::vector<std::unique_ptr<KitControlModel>> controls;
    std::vector<int> inits;
    std::vector<int> moves;
    int adds = 0;
};

class PanelScreenFake final : public KitPanelScreen {
public:
    // An empty list means the panel asked for nothing, which differs from asking for the state it
    // already has.
    void setPanelVisible(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
};

class PanelModelTest : public ::testing::Test {
protected:
    // The callback reads the member at each call, so a test may change count later and the next
    // ShowMe sees it. The canvas and the screen are lent by address; declared before the panel,
    // they are destroyed after it.
    PanelModelTest() : panel([this] { return count; }) {
        panel.setCanvas(&canvas);
        panel.setScreen(&screen);
    }
    KitControlModel& control(int n) { return *canvas.control(n); }
    // The panel on control n of `made` controls.
    void showOf(int made, int n) {
        // The controls and the count must be in place before ShowMe, which checks the number
        // against the count and then reads the control.
        canvas.make(made);
        count = made;
        panel.ShowMe(n);
    }

    int count = 0;
    PanelCanvasFake canvas;
    PanelScreenFake screen;
    TKitProp panel;
};

// Reading stops at the first character that cannot belong to the number. The fraction is dropped,
// not rounded (-7.9 gives -7), text with no leading number gives 0, and a value outside int is
// held at INT_MAX or INT_MIN instead of wrapping.
TEST(KitPanelNumbers, AFieldReadsTheNumberItBeginsWithCutTowardZero) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"12abc", 12}, {"-7.9", -7}, {"5.9", 5}, {"-0.5", 0}, {"abc", 0}, {"", 0},
        {" 42", 42},   {"+3", 3},    {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(TemplateKit::fieldNumber(text), number) << text;
    // Rows count from one, controls from zero: control 11 reads as No. 12.
    EXPECT_EQ(TemplateKit::controlChooserRow(0), "Control No. 1");
    EXPECT_EQ(TemplateKit::controlChooserRow(11), "Control No. 12");
}

TEST_F(PanelModelTest, ShowMeFillsTheChooserAndTheFieldsAndWritesTheControlBack) {
    canvas.make(3);
    control(1).Caption = "Cutoff";
    control(1).Min = "";
    control(1).Max = "";
    control(1).Top = 7;
    control(1).Width = 59;
    control(1).Height = 100;
    count = 3;
    panel.ShowMe(1);
    EXPECT_EQ(panel.TypePar, (std::vector<std::string>{"Control No. 1", "Control No. 2", "Control No. 3"}));
    EXPECT_EQ(panel.TypeParIndex, 1);
    EXPECT_EQ(panel.PIndex, 1);
    // gon is down again once the load ends; left up, it would block the edits that follow.
    EXPECT_FALSE(panel.gon);
    EXPECT_EQ(panel.CaptionT, "Cutoff");
    EXPECT_EQ(panel.TypeT, 3);
    // An empty range shows as 0 and 100 and is stored so.
    EXPECT_EQ(panel.MinT, "0");
    EXPECT_EQ(panel.MaxT, "100");
    EXPECT_EQ(control(1).Min.text(), "0");
    EXPECT_EQ(control(1).Max.text(), "100");
    EXPECT_EQ((std::vector<std::string>{panel.LeftT, panel.TopT, panel.WidthT, panel.HeightT}),
              (std::vector<std::string>{"100", "7", "59", "100"}));
    EXPECT_EQ(canvas.inits, std::vector<int>{1});
    EXPECT_TRUE(screen.shown.empty());  // a hidden panel stays hidden
}

// Two kinds of miss: a number at or past the count is refused and the old selection stays, while a
// number within the count whose control is null still becomes PIndex, with the fields keeping the
// earlier control's text.
TEST_F(PanelModelTest, ShowMeBeyondTheCountOrOnAMissingControl) {
    panel.ShowMe(0);  // an empty design
    EXPECT_TRUE(panel.TypePar.empty());
    EXPECT_EQ(panel.PIndex, 0);

    showOf(2, 1);
    panel.ShowMe(2);
    EXPECT_EQ(panel.PIndex, 1);
    panel.ShowMe(5);
    EXPECT_EQ(panel.PIndex, 1);
    EXPECT_EQ(panel.TypePar.size(), 2U);

    count = 4;  // the count claims controls the canvas does not hold
    panel.ShowMe(3);
    EXPECT_EQ(panel.PIndex, 3);
    // The single visibility request of the whole test: neither the loads nor the refused calls
    // before it made one.
    EXPECT_EQ(screen.shown, std::vector<bool>{true});
    EXPECT_EQ(panel.CaptionT, "C2");
    // With PIndex at 3 there is no control to write to, so these edits must not fall back on
    // control 1, whose caption the field still shows.
    panel.CaptionT_TextChange("Lost");
    panel.LeftT_TextChange("5");
    EXPECT_EQ(control(1).Caption, "C2");
    EXPECT_EQ(control(1).Left, 100);
}

// Each field change reaches the control at once; sizes keep a side that can still be clicked.
TEST_F(PanelModelTest, EachFieldEditIsWrittenIntoTheControlAtOnce) {
    showOf(2, 1);
    KitControlModel& c = control(1);
    // Pairs a field's handler with the model member it should change, both as member pointers, so
    // one loop covers the four place fields.
    struct Case {
        void (TKitProp::*edit)(const std::string&);
        std::string text;
        int KitControlModel::*place;
        int expected;
    };
    // Places may go negative but are capped at kFarthest; sides have the floor kSmallestSide. An
    // empty Left gives 0, while an empty Width, also read as 0, is raised to kSmallestSide.
    const std::vector<Case> cases = {
        {&TKitProp::LeftT_TextChange, "12abc", &KitControlModel::Left, 12},
        {&TKitProp::LeftT_TextChange, "-7.9", &KitControlModel::Left, -7},
        {&TKitProp::LeftT_TextChange, "", &KitControlModel::Left, 0},
        {&TKitProp::TopT_TextChange, "abc", &KitControlModel::Top, 0},
        {&TKitProp::TopT_TextChange, "250", &KitControlModel::Top, 250},
        {&TKitProp::TopT_TextChange, "99999999", &KitControlModel::Top, TKitProp::kFarthest},
        {&TKitProp::WidthT_TextChange, "80", &KitControlModel::Width, 80},
        {&TKitProp::WidthT_TextChange, "", &KitControlModel::Width, TKitProp::kSmallestSide},
        {&TKitProp::HeightT_TextChange, "-5", &KitControlModel::Height, TKitProp::kSmallestSide},
        {&TKitProp::HeightT_TextChange, "60", &KitControlModel::Height, 60},
    };
    for (const Case& k : cases) {
        // Cleared per case, so the check below means one ControlMoved for this edit and not a
        // running total.
        canvas.moves.clear();
        (panel.*k.edit)(k.text);
        EXPECT_EQ(c.*k.place, k.expected) << k.text;
        EXPECT_EQ(canvas.moves, std::vector<int>{1}) << k.text;
    }
    panel.CaptionT_TextChange("");
    EXPECT_EQ(c.Caption, "");
    EXPECT_EQ(control(0).Caption, "C1");
}

TEST_F(PanelModelTest, MinAndMaxSetTheRangeAsTyped) {
    showOf(1, 0);
    KitControlModel& c = control(0);
    panel.MinT_TextChange("5.9");
    EXPECT_EQ(c.Min.number(), 5);
    EXPECT_EQ(c.Max.number(), 100);
    panel.MinT_TextChange("150");  // above the maximum: taken as it comes
    EXPECT_EQ(c.Min.number(), 150);
    // The maximum lands below the minimum, 20 against 150, and neither end is moved to fit the
    // other.
    panel.MaxT_TextChange("20x");
    EXPECT_EQ(c.Max.number(), 20);
    EXPECT_EQ(c.Min.number(), 150);

    // The type is set on the control without TypeT_Change, so the range rule has to act while the
    // edit is handled: typing 64 gives 0 and 1, and the 150 in Min is replaced too.
    c.CntType = 1;  // an LED keeps 0..1
    panel.MaxT_TextChange("64");
    EXPECT_EQ(c.Min.number(), 0);
    EXPECT_EQ(c.Max.number(), 1);
}

// gon marks the time when the panel sets its own fields. Without this guard, each field filled
// during a load would be written back to the control as if it had been typed.
TEST_F(PanelModelTest, WhileThePanelFillsItselfTheFieldsLeaveTheControlAlone) {
    showOf(1, 0);
    panel.gon = true;
    panel.CaptionT_TextChange("X");
    panel.MinT_TextChange("9");
    panel.WidthT_TextChange("33");
    panel.TypeT_Change(1);
    EXPECT_EQ(control(0).Caption, "C1");
    EXPECT_EQ(control(0).Min.number(), 0);
    EXPECT_EQ(control(0).Width, 59);
    EXPECT_EQ(control(0).type(), 3);
    EXPECT_EQ(panel.CaptionT, "X");  // the field shows what was set
}

// A new type puts the control back in its grid cell; the place fields go on showing the old numbers.
TEST_F(PanelModelTest, ATypeChangeRebuildsTheControlInItsCell) {
    // With ten cells to a row, control 12 lies in column 2 of the second row, so its cell starts
    // at 200, 100.
    showOf(13, 12);
    panel.LeftT_TextChange("350");
    panel.TopT_TextChange("220");
    panel.WidthT_TextChange("80");
    panel.HeightT_TextChange("60");
    KitControlModel& c = control(12);
    // make gave the control type 3 already; setting 2 here makes the choice of 3 a real change.
    c.CntType = 2;
    // The load has recorded an InitControl for 12, which would hide whether the type change makes
    // its own.
    canvas.inits.clear();
    panel.TypeT_Change(3);
    EXPECT_EQ(c.type(), 3);
    EXPECT_EQ((std::vector<int>{c.Left, c.Top, c.Width, c.Height}), (std::vector<int>{200, 100, 100, 100}));
    EXPECT_EQ(canvas.inits, std::vector<int>{12});
    EXPECT_EQ((std::vector<std::string>{panel.LeftT, panel.TopT, panel.WidthT, panel.HeightT}),
              (std::vector<std::string>{"350", "220", "80", "60"}));

    // No row chosen: the control keeps its type and its place.
    panel.LeftT_TextChange("5");
    panel.TypeT_Change(std::nullopt);
    EXPECT_EQ(c.type(), 3);
    EXPECT_EQ(c.Left, 5);
}

// The strip takes x up to 170 and y up to 11, both included. Event_MouseDown gets the mouse point,
// then the panel's position, and answers whether a drag began.
TEST_F(PanelModelTest, TheGrabStripMovesThePanelByTheMouseTravel) {
    EXPECT_EQ(panel.Event_MouseMove(170, 11), PanelCursor::OpenHand);
    EXPECT_EQ(panel.Event_MouseMove(171, 11), PanelCursor::Arrow);
    EXPECT_EQ(panel.Event_MouseMove(10, 12), PanelCursor::Arrow);
    EXPECT_FALSE(panel.Event_MouseDown(200, 5, 0, 416));
    EXPECT_FALSE(panel.Event_MouseDown(100, 12, 0, 416));
    EXPECT_FALSE(panel.drag_ON);
    EXPECT_EQ(panel.Event_MouseUp(150, 40), std::nullopt);

    EXPECT_TRUE(panel.Event_MouseDown(100, 5, 20, 416));
    EXPECT_TRUE(panel.drag_ON);
    // The mouse went 50 right and 35 down from the press, so the panel goes from 20, 416 to 70,
    // 451.
    EXPECT_EQ(panel.Event_MouseUp(150, 40), (PanelPoint{70, 451}));
    EXPECT_FALSE(panel.drag_ON);
}

TEST_F(PanelModelTest, AddControlAsksTheCanvasAndHideTheScreen) {
    panel.PushA_Action();
    EXPECT_EQ(canvas.adds, 1);
    panel.PushO_Action();
    EXPECT_EQ(screen.shown, std::vector<bool>{false});
}

// ---- the panel in the kit window

using TemplateKit::TKit;

class KitPanelWindowTest : public kit_window_fixture::KitAppTest {
protected:
    // The base goes first, as it attaches the windows and menu handlers the command needs. A
    // failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        KitAppTest::SetUp();
        ASSERT_TRUE(app::App().HandleMenu("DebugTemplateKit"));
        kit = TKit::existing();
        ASSERT_NE(kit, nullptr);
    }
    // Finds a widget by its Qt object name, so the names in these tests must match those the panel
    // gives its widgets.
    template <class W>
    W& child(const char* name) const {
        W* w = kit->panel().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    QRect placeOf(const char* name) const { return child<QWidget>(name).geometry(); }

    // Borrowed: the base's TearDown releases the window.
    TKit* kit = nullptr;
};

TEST_F(KitPanelWindowTest, TheFieldsSitAtTheirPlacesAndShowControlOne) {
    const std::vector<std::pair<const char*, QRect>> places = {
        {"Stat", {6, 0, 255, 12}},       {"TypePar", {13, 17, 171, 15}},  {"CaptionT", {54, 40, 104, 18}},
        {"TypeT", {54, 63, 104, 18}},    {"MinT", {54, 89, 43, 18}},      {"MaxT", {54, 109, 43, 18}},
        {"LeftT", {130, 89, 40, 18}},    {"TopT", {130, 109, 40, 18}},    {"WidthT", {215, 89, 40, 18}},
        {"HeightT", {215, 109, 40, 18}}, {"ListP", {264, 5, 523, 122}},   {"PushAdd", {797, 9, 105, 22}},
        {"PushA", {797, 66, 105, 22}},   {"PushO", {797, 104, 105, 22}},  {"stt0", {13, 43, 45, 15}},
        {"stt5", {176, 109, 38, 15}},
    };
    for (const auto& [name, place] : places) EXPECT_EQ(placeOf(name), place) << name;
    EXPECT_EQ(child<QPushButton>("PushAdd").text(), "<- Add Parameter");
    EXPECT_EQ(child<QComboBox>("TypePar").itemText(0), "Control No. 1");
    EXPECT_EQ(child<QLineEdit>("CaptionT").text(), "Untitled");
    EXPECT_EQ(child<QComboBox>("TypeT").currentText(), "3 Knob");
    EXPECT_EQ(child<QComboBox>("TypeT").count(), 6);
}

TEST_F(KitPanelWindowTest, AnEditOfAFieldReachesTheControlOnTheCanvas) {
    ASSERT_TRUE(kit->menuItem("EditAddControl")->isEnabled());
    kit->menuItem("EditAddControl")->trigger();
    EXPECT_EQ(kit->TKitP().PIndex, 1);
    EXPECT_EQ(child<QComboBox>("TypePar").currentText(), "Control No. 2");
    TemplateKit::ParameterKIT& control = *kit->KitC().ParK(1);

    // setText emits textChanged just as typing does, so these lines run the path from the widget
    // through the model to the control on the canvas.
    child<QLineEdit>("CaptionT").setText("Cutoff");
    child<QLineEdit>("LeftT").setText("250");
    child<QLineEdit>("HeightT").setText("70");
    EXPECT_EQ(control.Caption, "Cutoff");
    EXPECT_EQ(control.geometry(), QRect(250, 0, 59, 70));
    // Row 4 gives type 4. The change also undoes the place edits: control 1 returns to its cell at
    // 100, 0 and to 100 by 100.
    child<QComboBox>("TypeT").setCurrentIndex(4);
    EXPECT_EQ(control.type(), 4);
    EXPECT_EQ(control.geometry(), QRect(100, 0, 100, 100));

    // Choosing control 1 in the chooser loads it; the list shows its bindings.
    control.PCount = 1;
    control.PInx[0] = 76;
    control.PAct[0] = 1;
    // Emitted by hand because Qt sends activated for a user's choice and not for setCurrentIndex.
    child<QComboBox>("TypePar").activated(0);
    EXPECT_EQ(child<QLineEdit>("CaptionT").text(), "Untitled");
    EXPECT_EQ(kit->TKitP().PIndex, 0);
    kit->panel().model().ShowMe(1);
    EXPECT_EQ(kit->panel().ListP().rowCount(), 1);
    // The reload ends the mismatch left by the type change: the field had kept 250 while the
    // control stood at 100.
    EXPECT_EQ(child<QLineEdit>("LeftT").text(), "100");

    child<QPushButton>("PushA").click();
    EXPECT_EQ(kit->KitC().CntCount(), 3);
    EXPECT_EQ(kit->TKitP().PIndex, 2);
    child<QPushButton>("PushO").click();
    EXPECT_TRUE(kit->panel().isHidden());
    EXPECT_EQ(kit->ViewHidePanel()->text(), "Show Property Panel");
}

TEST_F(KitPanelWindowTest, ThePanelMovesByItsGrabStripUntilTheWindowLaysItOut) {
    QWidget& panel = kit->panel();
    widget_events::hover(panel, {100, 5});
    EXPECT_EQ(panel.cursor().shape(), Qt::OpenHandCursor);
    widget_events::hover(panel, {300, 5});
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);

    widget_events::press(panel, {200, 5});  // right of the strip: no drag
    widget_events::release(panel, {250, 40});
    EXPECT_EQ(panel.pos(), QPoint(0, 416));
    // The same travel as in the model test, 50 right and 35 down, now from 0, 416.
    widget_events::press(panel, {100, 5});
    EXPECT_EQ(panel.cursor().shape(), Qt::ClosedHandCursor);
    widget_events::release(panel, {150, 40});
    EXPECT_EQ(panel.pos(), QPoint(50, 451));

    kit->resize(kit->width() + 10, kit->height());  // the layout rule keeps the left, sets the top
    EXPECT_EQ(panel.pos(), QPoint(50, 416));
}

TEST_F(KitPanelWindowTest, AScreenshotOfThePanelUnderTheCanvas) {
    kit->menuItem("EditAddControl")->trigger();
    child<QLineEdit>("CaptionT").setText("Level");
    child<QComboBox>("TypeT").setCurrentIndex(2);
    kit->panel().ListP().AddParam();
    const QImage shot = kit->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral("/tmp/zr5shots64"));
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/zr5shots64/kit_property_panel.png")));
    // A blank picture would have a single colour; more than four shows that something was drawn.
    EXPECT_GT(widget_events::colourCount(shot), 4U);
}

}  // namespace kit_property_panel_test
