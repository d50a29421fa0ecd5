// The template design canvas without a screen: grid places, add and delete with the count never
// below 1, the move with Shift and Option, the context menus, the clipboard, the new project and the
// choice pop-up's entries.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/kit_canvas_model.h"
#include "ui/kit/kit_property_panel.h"

namespace kit_canvas_model_test {

using namespace TemplateKit;

// Members as plain control models; what the canvas asked of its widget is recorded.
class CanvasHostRecorder final : public KitCanvasHost {
public:
    // Members are appended, and the check fails if an index is skipped or asked for twice, so the
    // canvas has to make them in order. The returned reference stays valid while the vector grows
    // because each model lives behind its own unique_ptr.
    KitControlModel& MakeMember(int index) override {
        made.push_back(std::make_unique<KitControlModel>());
        shown.push_back(true);
        EXPECT_EQ(index, static_cast<int>(made.size()) - 1);
        return *made.back();
    }
    // The index is not checked, so a member must have been made before its visibility is set.
    void SetMemberVisible(int index, bool visible) override { shown[static_cast<std::size_t>(index)] = visible; }
    void InitMember(int index) override { inits.push_back(index); }
    void MemberMoved(int index) override { moves.push_back(index); }
    void SetCanvasHeight(int h) override { height = h; }
    ScreenPoint CanvasOrigin() const override { return origin; }
    // The menu and the point are recorded before the answer is looked up, so a dismissed menu
    // still counts as opened.
    std::optional<int> PopUp(const std::vector<platform::MenuItem>& items, ScreenPoint at) override {
        menus.push_back(items);
        points.push_back(at);
        // An empty queue reads as a dismissal, so a test that queues nothing gets no choice made
        // for it.
        if (answers.empty()) return std::nullopt;
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::unique_ptr<KitControlModel>> made;
    std::vector<bool> shown;
    std::vector<int> inits;
    std::vector<int> moves;
    int height = 0;
    // With an origin other than 0, 0, a menu point that lacks the conversion from canvas to screen
    // coordinates fails the comparison.
    ScreenPoint origin{300, 200};
    std::vector<std::vector<platform::MenuItem>> menus;
    std::vector<ScreenPoint> points;
    // Answers are menu tags, which count from 1, and not list positions; they are used up from the
    // front, one for each menu opened.
    std::deque<std::optional<int>> answers;
};

class PanelRecorder final : public TKitProp {
public:
    using TKitProp::TKitProp;
    // The request is recorded and then passed on, so PIndex changes as it does in the real panel
    // and both can be checked.
    void ShowMe(int index) override {
        asked.push_back(index);
        TKitProp::ShowMe(index);
    }
    std::vector<int> asked;
};

// Texts and tags of a menu, "-" for a separator.
std::vector<std::pair<std::string, int>> entriesOf(const std::vector<platform::MenuItem>& menu) {
    std::vector<std::pair<std::string, int>> entries;
    for (const platform::MenuItem& item : menu) entries.emplace_back(item.text, item.tag);
    return entries;
}

// Gives each entry in use different numbers, so a lost or swapped entry shows up in a comparison.
// With three parameters the last entry gets index 30, layer 2 and the limits 2 and 102.
void bind(KitControlModel& c, const std::string& caption, int params) {
    c.Caption = caption;
    c.Min = 1;
    c.Max = 9;
    c.CntType = static_cast<int>(kSliderV);
    c.PCount = params;
    for (int i = 0; i < params; ++i) {
        const auto s = static_cast<std::size_t>(i);
        c.PInx[s] = 10 * (i + 1);
        c.PLayer[s] = i;
        c.PMin[s] = i;
        c.PMax[s] = 100 + i;
        c.PAct[s] = 1;
    }
}

class KitCanvasModelTest : public ::testing::Test {
protected:
    // The panel is built before the canvas whose count its callback reads, so the callback must
    // not run until the canvas exists. Event_Open then creates the first control, and every test
    // starts with a count of 1.
    KitCanvasModelTest() : panel([this] { return canvas.CntCount; }), canvas(host, &panel) { canvas.Event_Open(); }

    // Only ever adds: with the count already reached it does nothing. Each pass relies on
    // AddControl raising CntCount, or the loop would not end.
    void addUpTo(int count) {
        while (canvas.CntCount < count) canvas.AddControl(true);
    }
    // Dereferences without a check, so the member must exist; hidden members can be read this way
    // too.
    KitControlModel& control(int i) { return *canvas.ParK(i); }
    bool shown(int i) const { return host.shown[static_cast<std::size_t>(i)]; }

    // The order of these three matters: members are constructed from top to bottom, and the canvas
    // takes the host and the panel in its constructor. They are destroyed in reverse, so the
    // canvas goes first.
    CanvasHostRecorder host;
    PanelRecorder panel;
    KitCanvasModel canvas;
};

// The column is n modulo 10 and the row n divided by 10, each times 100 pixels: control 25 lands
// in column 5 of row 2, at 500, 200.
TEST(KitCanvasGrid, CellsGoTenToARowAndTheHeightFollowsTheCount) {
    struct Cell {
        int n;
        GridCell cell;
    };
    for (const Cell& c : {Cell{0, {0, 0}}, Cell{1, {100, 0}}, Cell{9, {900, 0}}, Cell{10, {0, 100}},
                          Cell{11, {100, 100}}, Cell{25, {500, 200}}, Cell{300, {0, 3000}}}) {
        EXPECT_EQ(gridCell(c.n), c.cell) << c.n;
    }
    struct Height {
        int count;
        int height;
    };
    // The height grows by about 10 pixels a control over a base of 200, not by whole rows. The row
    // for 82 expects 1019 where plain integer arithmetic gives 1020, so a rewrite of the formula
    // in integers would fail here.
    for (const Height& h : {Height{1, 210}, Height{2, 220}, Height{10, 300}, Height{11, 310}, Height{82, 1019}}) {
        EXPECT_EQ(canvasHeightFor(h.count), h.height) << h.count;
    }
}

TEST(KitCanvasGrid, TheChoicePopUpSkipsEmptyTextsAndAnswersThePosition) {
    // A tag is the text's position counted from 1. The empty fourth text is left out but still
    // uses up its position, so "C" keeps tag 5; the separator carries tag 0.
    const std::vector<platform::MenuItem> menu = kitMenuItems({"A", "-", "B", "", "C"});
    EXPECT_EQ(entriesOf(menu), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"-", 0}, {"B", 3}, {"C", 5}}));
    // The choice is the tag less one, so tag 5 gives position 4. Tag 0 and a dismissal both give
    // -1, which callers can tell from the first position, 0.
    EXPECT_EQ(kitMenuChoice(5), 4);
    EXPECT_EQ(kitMenuChoice(1), 0);
    EXPECT_EQ(kitMenuChoice(0), -1);
    EXPECT_EQ(kitMenuChoice(std::nullopt), -1);

    // The tags start at 3 because two empty texts come first in the list, which makes the
    // positions to act on 2 for copying and 3 for deleting.
    EXPECT_EQ(entriesOf(kitMenuItems(copyDeleteMenu())),
              (std::vector<std::pair<std::string, int>>{{"Copy ", 3}, {"Delete", 4}}));
    // A minimum below 0 or a maximum above 1000 gives no list at all, while a minimum above the
    // maximum gives a list in which no entry is shown.
    EXPECT_EQ(valueMenu(-1, 5), std::nullopt);
    EXPECT_EQ(valueMenu(0, 1001), std::nullopt);
    EXPECT_TRUE(kitMenuItems(*valueMenu(5, 4)).empty());
    // Each text is the value plus one and stands at the position of its value: value 998 shows as
    // "999" with tag 999, and the choice of that tag gives 998 again.
    EXPECT_EQ(entriesOf(kitMenuItems(*valueMenu(998, 1000))),
              (std::vector<std::pair<std::string, int>>{{"999", 999}, {"1000", 1000}, {"1001", 1001}}));
}

TEST_F(KitCanvasModelTest, KitPopMenuShowsNoMenuWithoutAnEntryAndADismissalAnswersMinusOne) {
    // All 501 texts are empty, so no item is left and the host is never asked to open a menu.
    EXPECT_EQ(canvas.KitPopMenu(std::vector<std::string>(501), 10, 20), -1);
    EXPECT_TRUE(host.menus.empty());

    // The first call is dismissed, the second is answered with tag 5, which comes back as position
    // 4.
    host.answers = {std::nullopt, 5};
    EXPECT_EQ(canvas.KitPopMenu({"A", "-", "B", "", "C"}, 10, 20), -1);
    EXPECT_EQ(canvas.KitPopMenu({"A", "-", "B", "", "C"}, 10, 20), 4);
    // The point reaches the host unchanged; the canvas origin is not added here.
    EXPECT_EQ(host.points.back(), (ScreenPoint{10, 20}));
}

TEST_F(KitCanvasModelTest, OpeningLeavesOneUntitledKnobAndAddsGoToTheNextCells) {
    ASSERT_EQ(canvas.CntCount, 1);
    const KitControlModel& first = control(0);
    EXPECT_EQ(first.Caption, "Untitled");
    EXPECT_EQ(first.Min.number(), 0);
    EXPECT_EQ(first.Max.number(), 100);
    EXPECT_EQ(first.type(), kKnob);
    // A new knob is 59 pixels wide in a cell 100 pixels wide, so its width cannot be taken for the
    // grid step.
    EXPECT_EQ(std::vector<int>({first.Left, first.Top, first.Width, first.Height}), std::vector<int>({0, 0, 59, 100}));

    addUpTo(11);
    EXPECT_EQ(canvas.CntCount, 11);
    // Each add shows the new control in the panel. The list begins with 1, so opening the canvas
    // did not go through ShowMe.
    EXPECT_EQ(panel.asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(panel.PIndex, 10);
    EXPECT_EQ(host.height, 310);
    for (const auto& [i, left, top] : {std::tuple{1, 100, 0}, {3, 300, 0}, {9, 900, 0}, {10, 0, 100}}) {
        EXPECT_EQ(control(i).Left, left) << i;
        EXPECT_EQ(control(i).Top, top) << i;
        EXPECT_TRUE(shown(i)) << i;
    }
    EXPECT_EQ(control(10).Caption, "Untitled");
    EXPECT_EQ(control(10).PCount.number(), 0);
}

// Definitions move down a member, members keep their places; the count stays at least 1.
TEST_F(KitCanvasModelTest, DeletingMovesTheDefinitionsDownAndKeepsTheLastControl) {
    // With one control in use the delete is refused, and the member stays visible.
    canvas.DelControl(0);
    EXPECT_EQ(canvas.CntCount, 1);
    EXPECT_TRUE(shown(0));

    addUpTo(3);
    bind(control(0), "A", 1);
    bind(control(1), "B", 2);
    bind(control(2), "C", 3);
    // The changed width belongs to member 1 and not to definition B, which tells apart what moves
    // on a delete and what stays.
    control(1).Width = 70;
    const KitControlDefinition b = control(1).definition();
    const KitControlDefinition c = control(2).definition();

    // B moves into member 0 and C into member 1, and member 2 is hidden. Member 1 held two
    // parameters before, so the third entry of C has to arrive as well.
    canvas.DelControl(0);
    EXPECT_EQ(canvas.CntCount, 2);
    EXPECT_EQ(control(0).definition(), b);
    EXPECT_EQ(control(1).PCount.number(), 3);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(control(1).PInx[static_cast<std::size_t>(j)], c.PInx[static_cast<std::size_t>(j)]);
    EXPECT_EQ(control(1).Caption, "C");
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(std::vector<int>({control(0).Left, control(1).Left, control(1).Width, control(2).Left}),
              std::vector<int>({0, 100, 70, 200}));

    canvas.DelControl(1);  // the last one in use: only hidden
    EXPECT_EQ(canvas.CntCount, 1);
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(control(0).Caption, "B");

    // An add reuses the hidden member in its own cell, as a new knob with its old size.
    canvas.AddControl(true);
    // Still three members: the add took the hidden one again and did not ask the host for a
    // fourth.
    EXPECT_EQ(host.made.size(), 3U);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(control(1).Caption, "Untitled");
    EXPECT_EQ(control(1).type(), kKnob);
    EXPECT_EQ(control(1).PCount.number(), 0);
    EXPECT_EQ(std::vector<int>({control(1).Left, control(1).Top, control(1).Width}), std::vector<int>({100, 0, 70}));
}

// After a delete the panel shows the definition it showed, at its new index, or for the deleted
// control the one now in its place; never a hidden control.
TEST_F(KitCanvasModelTest, AfterADeleteThePanelPointsAtAControlInUse) {
    struct Case {
        int panelAt;
        int deleted;
        int panelAfter;
    };
    // The four cases are a panel behind the deleted control, which moves down one, on it, before
    // it, and on it when it is last. In the last case nothing follows to take the place, so the
    // panel steps back from 3 to 2.
    for (const Case& k : {Case{3, 1, 2}, Case{1, 1, 1}, Case{0, 2, 0}, Case{3, 3, 2}}) {
        // Each case leaves three controls, so the fourth is added again and all captions are
        // written anew before the next one.
        addUpTo(4);
        for (int i = 0; i < 4; ++i) control(i).Caption = "C" + std::to_string(i);
        const std::string shownCaption = control(k.panelAt).Caption;
        panel.ShowMe(k.panelAt);
        canvas.DelControl(k.deleted);
        EXPECT_EQ(panel.PIndex, k.panelAfter) << k.panelAt << " " << k.deleted;
        EXPECT_LT(panel.PIndex, canvas.CntCount);
        EXPECT_TRUE(shown(panel.PIndex));
        // When the panel's own control was deleted, its definition is gone and the caption must
        // differ, so only the index is checked.
        if (k.panelAt != k.deleted) {
            EXPECT_EQ(control(panel.PIndex).Caption, shownCaption);
        }
    }
}

TEST_F(KitCanvasModelTest, ShiftAndOptionMoveTheLowestControlHitAndTheReleaseStaysOnTheCanvas) {
    addUpTo(3);
    KitControlModel& moved = control(1);  // at 100, 0, 59 x 100
    // Either modifier alone is not enough, even with the press well inside the control.
    EXPECT_FALSE(canvas.Event_MouseDown(130, 40, true, false));
    EXPECT_FALSE(canvas.Event_MouseDown(130, 40, false, true));
    EXPECT_FALSE(canvas.Event_MouseDown(100, 40, true, true));  // on the border
    EXPECT_FALSE(canvas.MovePark);
    // No press was accepted, so MovePark is off and the drag must leave the control where it is.
    canvas.Event_MouseDrag(500, 500);
    EXPECT_EQ(moved.Left, 100);

    ASSERT_TRUE(canvas.Event_MouseDown(130, 40, true, true));
    // The press is kept as an offset within the control: 130 - 100 = 30 across and 40 - 0 = 40
    // down. Without it the control would jump with its corner to the pointer.
    EXPECT_EQ(std::vector<int>({canvas.Cur_TK, canvas.Cur_X, canvas.Cur_Y}), std::vector<int>({1, 30, 40}));
    // The new corner is the pointer less that offset: 300 - 30 = 270 and 250 - 40 = 210.
    canvas.Event_MouseDrag(300, 250);
    EXPECT_EQ(std::pair(moved.Left, moved.Top), std::pair(270, 210));
    // While dragging, the position is not limited, so the corner may go negative.
    canvas.Event_MouseDrag(-20, 5);
    EXPECT_EQ(std::pair(moved.Left, moved.Top), std::pair(-50, -35));
    // The release would give -20, -35; only here are negative coordinates raised to 0.
    canvas.Event_MouseUp(10, 5);
    EXPECT_EQ(std::pair(moved.Left, moved.Top), std::pair(0, 0));
    EXPECT_FALSE(canvas.MovePark);

    // Control 1 now lies over control 0: the press in the overlap takes control 0.
    ASSERT_TRUE(canvas.Event_MouseDown(20, 20, true, true));
    EXPECT_EQ(canvas.Cur_TK, 0);
    canvas.Event_MouseUp(20, 20);
}

TEST_F(KitCanvasModelTest, TheCopyDeleteMenuOpensRightOfTheControlAndDeletes) {
    addUpTo(2);
    control(1).Caption = "Second";
    host.answers = {4};  // "Delete" (position 3)
    canvas.ParK_Right_Click(0);
    ASSERT_EQ(host.menus.size(), 1U);
    EXPECT_EQ(entriesOf(host.menus[0]), (std::vector<std::pair<std::string, int>>{{"Copy ", 3}, {"Delete", 4}}));
    // The point is the canvas origin plus the control's corner plus 100 pixels across, which lies
    // beyond the 59 pixels of the knob.
    EXPECT_EQ(host.points[0], (ScreenPoint{300 + 0 + 100, 200 + 0}));
    EXPECT_EQ(canvas.CntCount, 1);
    // The menu acts on the control that was clicked: control 0 is deleted and the second
    // definition takes its place.
    EXPECT_EQ(control(0).Caption, "Second");

    host.answers = {3};  // "Copy "
    canvas.ParK_Right_Click(0);
    ASSERT_NE(canvas.CopyKit, nullptr);
    EXPECT_EQ(canvas.CopyKit->Caption, "Second");
}

TEST_F(KitCanvasModelTest, TheValueMenuNumbersFromOneAndChoosesTheValue) {
    addUpTo(2);
    KitControlModel& c = control(1);
    // The minimum is still 0 from the new knob, so the range 0..4 gives five entries, shown as 1
    // to 5.
    c.Max = 4;
    host.answers = {3};  // "3"
    canvas.ParK_ShowMenu(1);
    ASSERT_EQ(host.menus.size(), 1U);
    EXPECT_EQ(entriesOf(host.menus[0]),
              (std::vector<std::pair<std::string, int>>{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}));
    // This menu opens at the control's own corner, 300 + 100 across, without the 100 pixels the
    // copy and delete menu adds.
    EXPECT_EQ(host.points[0], (ScreenPoint{400, 200}));
    EXPECT_EQ(c.mValue, 2);

    // A negative minimum, a maximum over 1000 and an empty range each open no menu, so the value
    // chosen earlier stays.
    for (const auto& [min, max] : {std::pair{-1, 4}, {0, 1001}, {5, 4}}) {
        c.Min = min;
        c.Max = max;
        canvas.ParK_ShowMenu(1);
    }
    EXPECT_EQ(host.menus.size(), 1U);
    EXPECT_EQ(c.mValue, 2);
}

TEST_F(KitCanvasModelTest, PasteAppendsTheDefinitionCopiedWithItsBindings) {
    // Nothing has been copied yet, so pasting must add no control.
    canvas.PasteControl();
    EXPECT_EQ(canvas.CntCount, 1);

    addUpTo(3);
    bind(control(2), "Drive", 3);
    control(2).PInx[3] = 77;  // beyond the count: not part of the definition
    // The clipboard has to hold its own copy: the caption is changed and the control deleted
    // before the paste, and "Drive" must still come out.
    canvas.CopyControl(2);
    const KitControlDefinition copied = control(2).definition();
    control(2).Caption = "Changed";
    canvas.DelControl(2);

    // The first paste reuses hidden member 2, which was last captioned "Changed", and the second
    // makes member 3, so both ways of getting a member are covered.
    canvas.PasteControl();
    canvas.PasteControl();
    EXPECT_EQ(canvas.CntCount, 4);
    for (const auto& [i, left] : {std::pair{2, 200}, {3, 300}}) {
        const KitControlModel& pasted = control(i);
        EXPECT_EQ(pasted.Caption, "Drive");
        EXPECT_EQ(pasted.type(), kSliderV);
        EXPECT_EQ(pasted.Min.number(), 1);
        EXPECT_EQ(pasted.Max.number(), 9);
        EXPECT_EQ(pasted.PCount.number(), 3);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(std::vector({pasted.PInx[j], pasted.PLayer[j], pasted.PMin[j], pasted.PMax[j], pasted.PAct[j]}),
                      std::vector({copied.PInx[j], copied.PLayer[j], copied.PMin[j], copied.PMax[j], copied.PAct[j]}));
        }
        EXPECT_EQ(pasted.Left, left);
        EXPECT_TRUE(shown(i));
    }
    EXPECT_EQ(panel.PIndex, 3);
}

TEST(KitCanvasCopy, CarbonOneCopiesTheEntriesInUseAndKeepsTheRest) {
    KitControlModel source;
    KitControlModel dest;
    source.Caption = "S";
    source.PCount = "2";  // a text count reads as its number
    source.PInx[0] = 5;
    source.PInx[1] = "6";
    // With a count of 2 this entry lies outside what is copied, so the 99 must survive.
    dest.PInx[2] = 99;
    CarbonOne(source, dest);
    EXPECT_EQ(dest.Caption, "S");
    EXPECT_EQ(dest.PCount, ValueField("2"));
    EXPECT_EQ(dest.PInx[0].number(), 5);
    EXPECT_EQ(dest.PInx[1], ValueField("6"));
    EXPECT_EQ(dest.PInx[2].number(), 99);

    source.PCount = 100000;  // more than the arrays hold: only what they hold is copied
    CarbonOne(source, dest);
    EXPECT_EQ(dest.PCount.number(), 100000);
    // A negative count copies no entry, so the 1 written to the destination stays although the
    // source holds 5 there.
    source.PCount = -3;
    dest.PInx[0] = 1;
    CarbonOne(source, dest);
    EXPECT_EQ(dest.PInx[0].number(), 1);
}

TEST_F(KitCanvasModelTest, SetControlPutsAControlInItsCellAtOneHundredPixels) {
    addUpTo(26);
    for (const auto& [i, left, top] : {std::tuple{9, 900, 0}, {10, 0, 100}, {25, 500, 200}}) {
        // The control is moved out of its cell and given the width of a new knob, so both the
        // place and the size of 100 must come from SetControl.
        control(i).Left = 7;
        control(i).Width = 59;
        canvas.SetControl(i);
        EXPECT_EQ(std::vector<int>({control(i).Left, control(i).Top, control(i).Width, control(i).Height}),
                  std::vector<int>({left, top, 100, 100}))
            << i;
        EXPECT_TRUE(shown(i));
    }
    canvas.SetControl(30);  // beyond the controls in use: made and placed, but hidden
    ASSERT_NE(canvas.ParK(30), nullptr);
    // Index 30 is the first column of the fourth row. Members 26 to 29 have to be made on the way,
    // since the host accepts only the next index.
    EXPECT_EQ(std::pair(control(30).Left, control(30).Top), std::pair(0, 300));
    EXPECT_FALSE(shown(30));
    EXPECT_EQ(canvas.CntCount, 26);
}

TEST_F(KitCanvasModelTest, NewProjectKeepsOneUntitledControlAndTheClipboard) {
    addUpTo(7);
    bind(control(0), "Old", 2);
    control(0).Left = 40;
    // Copied before the reset, so the paste at the end shows that the clipboard outlives the old
    // project.
    canvas.CopyControl(0);
    // Control 6 is about to be hidden, so the panel must be brought back to control 0.
    panel.ShowMe(6);

    canvas.NewProject();
    EXPECT_EQ(canvas.CntCount, 1);
    for (int i = 1; i < 7; ++i) EXPECT_FALSE(shown(i)) << i;
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(control(0).Caption, "Untitled");
    EXPECT_EQ(control(0).type(), kKnob);
    EXPECT_EQ(control(0).Max.number(), 100);
    EXPECT_EQ(control(0).PCount.number(), 0);
    EXPECT_EQ(control(0).PInx[1].number(), 20);  // the entries stay, only their count is reset
    // Only the definition is reset; the member keeps the place it was moved to.
    EXPECT_EQ(control(0).Left, 40);
    EXPECT_EQ(panel.PIndex, 0);

    canvas.PasteControl();
    EXPECT_EQ(canvas.CntCount, 2);
    EXPECT_EQ(control(1).Caption, "Old");
    EXPECT_EQ(std::pair(control(1).Left, control(1).Top), std::pair(100, 0));
}

// A template taken whole sets the count and hides every member above it.
TEST_F(KitCanvasModelTest, ATemplateTakenHidesTheMembersAboveItsCount) {
    addUpTo(5);
    panel.ShowMe(4);
    std::vector<KitTemplateControl> loaded(2);
    loaded[1].definition.Caption = "Loaded";
    loaded[1].Left = 250;
    loaded[1].Width = 80;
    loaded[1].Height = 90;
    canvas.takeTemplate(loaded);
    EXPECT_EQ(canvas.CntCount, 2);
    EXPECT_EQ(canvas.templateCount(), 2);
    // Members above the count still exist but are not handed out as part of the template.
    EXPECT_EQ(canvas.templateControl(2), nullptr);
    EXPECT_EQ(control(1).Caption, "Loaded");
    EXPECT_EQ(std::vector<int>({control(1).Left, control(1).Width, control(1).Height}), std::vector<int>({250, 80, 90}));
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(shown(i)) << i;
    // The panel stood at 4, which is now hidden, and returns to the first control.
    EXPECT_EQ(panel.PIndex, 0);

    // An empty template is ignored, which keeps the rule that at least one control is in use.
    canvas.takeTemplate({});
    EXPECT_EQ(canvas.CntCount, 2);
}

}  // namespace kit_canvas_model_test
