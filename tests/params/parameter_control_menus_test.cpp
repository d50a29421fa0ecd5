// Value menus and value entry: menu requests reach the page of the domain or a chooser window, the
// picker window is asked to open at the pointer with the control, and a page's pop-up puts the chosen value
// into the control.

#include "model/core/change_hub.h"
#include "params/control/choosers.h"
#include "params/control/control_arithmetic.h"
#include "params/labels/menus/value_menus.h"

#include "model/objects/edit_state.h"
#include "parameter_control_fixture.h"
#include "support/installed.h"

namespace parameter_control_test {
namespace {

using ParameterControlMenusTest = ParameterControlTest;

// Stands in for the chooser windows: each request becomes one line of text with its arguments in
// call order, and no window opens. Comparing the whole list therefore checks the number and order
// of requests as well as their contents.
class RecordingChoosers : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        calls.push_back("FXSelect " + std::to_string(kind) + " " + std::to_string(channel) + " " +
                        std::to_string(layer) + " " + std::to_string(chain));
    }
    void ProgSelect_ShowMe(const std::string& purpose, int target, int program) override {
        calls.push_back("ProgSelect " + purpose + " " + std::to_string(target) + " " + std::to_string(program));
    }
    // The flag only picks the first word, "combo" or "list". The control reference is not
    // recorded, so these tests cannot tell which control asked.
    void SpokenValueChooser_ShowMe(StSVirPRGCont&, bool combo, int channel, int layer, int value) override {
        calls.push_back(std::string(combo ? "combo " : "list ") + std::to_string(channel) + " " +
                        std::to_string(layer) + " " + std::to_string(value));
    }
    std::vector<std::string> calls;
};

TEST_F(ParameterControlMenusTest, MenuRequestGoesToThePageOrToAChooser) {
    // A row with both strings empty, such as the info page, expects the request to end without
    // reaching anyone.
    struct Case {
        const char* what;
        int domainType, group, index;
        std::string page;     // the page call, "" for none
        std::string chooser;  // the chooser call, "" for none
    };
    // The chain comes from the shared edit state, not from an argument. Only the effect rack row
    // reports 1200; the other page rows must show chain 0.
    editState().Cur_Chain = 1200;
    // The group and index can divert a request from the page to a chooser. In the layer domain
    // group 363 leads to FXSelect, and in setup index 93 with group 43 leads to ProgSelect. The
    // value 55 passed below arrives only at those choosers; the page records show value 0.
    const Case cases[] = {
        {"layer", 709, 0, 277, "ShowMenu ch 2 layer 6 chain 0 box 0 block 0 index 277 value 0 dx -4 dy 9", ""},
        {"layer effect chain", 709, 363, 277, "", "FXSelect 504 2 6 55"},
        {"program common", 701, 0, 20, "ShowMenu ch 2 layer 0 chain 0 box 0 block 0 index 20 value 0 dx -4 dy 9", ""},
        {"organ", 707, 0, 20, "ShowMenu ch 2 layer 0 chain 0 box 0 block 0 index 20 value 0 dx -4 dy 9", ""},
        {"master", 711, 0, 20, "ShowMenu control ch 0 layer 0 chain 0 box 0 block 0 index 20 value 0 dx -4 dy 9", ""},
        {"setup", 713, 43, 20, "ShowMenu control ch 0 layer 6 chain 0 box 0 block 0 index 20 value 0 dx -4 dy 9", ""},
        {"zone program", 713, 43, 93, "", "ProgSelect Szone 6 55"},
        {"effect panel", 703, 0, 20, "ShowMenu control ch 0 layer 0 chain 0 box 0 block 0 index 20 value 0 dx -4 dy 9",
         ""},
        {"effect rack", 705, 0, 20,
         "ShowMenu control ch 0 layer 0 chain 1200 box 3 block 0 index 20 value 0 dx -4 dy 9", ""},
        {"info page", 799, 0, 20, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Page and choosers are new for each row, so their records start empty. The objects that
        // attach them are declared afterwards and are therefore destroyed first, while the page
        // and choosers still exist.
        RecordingPage casePage;
        RecordingChoosers choosers;
        test_support::AttachedPage open(casePage, c.domainType);
        ScopedView<Choosers> openChoosers(choosers);
        StSVirPRGCont control;
        control.InitParams(c.index, "X", c.domainType, 0, 127, 0, 5555, 0, 0, c.group, 1111);
        // Set for all rows, but only the effect rack's menu request may carry it; the effect panel
        // must still report box 0.
        control.BoxNo = 3;
        control.CEXE_Show_Menu(2, 6, c.index, 55, -4, 9);
        // An empty string in the row stands for an empty list. A list holding one empty string
        // would not compare equal to it.
        EXPECT_EQ(casePage.calls, c.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.page});
        EXPECT_EQ(choosers.calls, c.chooser.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.chooser});
    }
}

// The offsets are measured from the pointer. The label's left edge is at 120 - 50 = 70, so with
// the pointer at x 100 dx is -30; its bottom is at 18, so with the pointer at y 5 dy is 13.
TEST_F(ParameterControlMenusTest, ShowMenuOpensAtTheLowerLeftCornerOfAValueLabelAtTheRight) {
    RecordingPage& masterPage = pageFor(ParameterDomains::kMaster);
    StSVirPRGCont box;
    setUp(box, ParameterDomains::kMaster, StSVirPRGCont::kValueBox, 120, 40, 0, 127, "Mode", 7, 1, 50);
    box.Show_Menu(0, 0, 100, 5);
    ASSERT_EQ(masterPage.events.size(), 1U);
    EXPECT_EQ(masterPage.events[0].dx, 120 - 100 - 50);
    EXPECT_EQ(masterPage.events[0].dy, 18 - 5);
}

// The width depends on the type as well as the label. The knob and drawbar rows agree with label
// plus 40 (30 gives 70, 20 gives 60), the narrower value box gets the wider picker, and the
// picture button gets 100 even with a label of 200.
TEST_F(ParameterControlMenusTest, PickerWidthByControlType) {
    struct Case {
        int cntType, valueLabWidth, want;
    };
    const Case cases[] = {{StSVirPRGCont::kValueBox, 30, 100},      {StSVirPRGCont::kValueBox, 60, 70},
                          {StSVirPRGCont::kKnob, 30, 70},           {StSVirPRGCont::kDrawbar, 20, 60},
                          {StSVirPRGCont::kPictureButton, 200, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(ControlArithmetic::pickerWidth(c.cntType, c.valueLabWidth), c.want) << c.cntType;
    }
}

TEST_F(ParameterControlMenusTest, PickerOpensAtThePointerWithTheDescriptorWhenAPickerWindowIsThere) {
    StSVirPRGCont knob;
    setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 3, "Src", 14, 0, 30);
    knob.CEXE_PopCnt(4, 5, 14, 3);
    ASSERT_EQ(picker.requests.size(), 1U);
    const auto& request = picker.requests[0];
    // Compares addresses: the picker has to receive the control itself, not a copy.
    EXPECT_EQ(request.descriptor, &knob);
    // The width of 70 is the one pickerWidth gives for a knob with a label of 30.
    EXPECT_EQ((std::vector<int>{request.channel, request.layer, request.value, request.width}),
              (std::vector<int>{4, 5, 3, 70}));

    StSVirPRGCont led;
    // An LED does not open the picker, so the request count below has to stay at 1.
    setUp(led, ParameterDomains::kLayer, StSVirPRGCont::kLed, 60, 40, 0, 1);
    led.CEXE_PopCnt(0, 0, 10, 0);
    EXPECT_EQ(picker.requests.size(), 1U);

    // The picker is registered as a Choosers view, so it is detached under that type. This comes
    // last because the checks above need it attached.
    changeHub().detach<Choosers>(&picker);
    knob.CEXE_PopCnt(4, 5, 14, 3);  // no picker window (a tool, a test): nothing opens
    EXPECT_EQ(picker.requests.size(), 1U);
}

// CEXE_ROZ gets only channel and layer; the 42 in the records is read from the control's mValue.
TEST_F(ParameterControlMenusTest, SpokenChooserFollowsTheValueEntryPreference) {
    RecordingChoosers choosers;
    ScopedView<Choosers> openChoosers(choosers);
    StSVirPRGCont control;
    control.mValue = 42;
    control.CEXE_ROZ(1, 2);
    // The preference is looked up at each call, so the same control switches from list to combo
    // without being set up again.
    editState().Pref_Control[3] = 1;
    control.CEXE_ROZ(1, 2);
    EXPECT_EQ(choosers.calls, (std::vector<std::string>{"list 1 2 42", "combo 1 2 42"}));
}

TEST_F(ParameterControlMenusTest, PagePopupPutsTheChosenValueIntoTheControl) {
    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kSetup, StSVirPRGCont::kValueBox, 80, 40, 0, 10);
    // The control's range is 0 to 10, which puts "Far" with its 11 just beyond the upper end.
    const std::vector<platform::MenuItem> items = {{"Off", 0}, {"On", 1}, {"Far", 11}};

    // The scripted answers are used up one per menu in this order: no choice, a valid value, then
    // one out of range.
    dialogs.menuAnswers = {std::nullopt, 1, 11};
    EXPECT_EQ(ValueMenus::showValueMenu(control, 0, 3, items), std::nullopt);
    EXPECT_EQ(ValueMenus::showValueMenu(control, 0, 3, items), 1);
    // The menu still returns the choice that the control refuses, so its result does not prove
    // that the value was taken.
    EXPECT_EQ(ValueMenus::showValueMenu(control, 0, 3, items), 11);  // outside the range: dropped
    EXPECT_EQ(dialogs.menus.size(), 3U);
    EXPECT_EQ(control.mValue, 1);
    // One call in total: neither the menu without a choice nor the refused 11 may notify the page.
    EXPECT_EQ(setupPage.calls,
              std::vector<std::string>{"ValueChanged control ch 0 layer 3 chain 0 box 0 block 0 index 10 value 1"});
}

}  // namespace
}  // namespace parameter_control_test
