// The value-label family: which domains and control types draw their value text, where the box and
// the text go (measured centring for value boxes and drag fields, 6 pixels a byte elsewhere), the
// bold and yellow texts of the layer domain; and ValueText, which sets the store's value of the
// control's key after taking the store's range and answers the text without repainting.

#include "parameter_control_fixture.h"

#include "model/parameters/organ_parameter_description.h"

namespace parameter_control_test {
namespace {

using ValueLabelsTest = ParameterControlTest;
namespace D = ParameterDomains;

// The value-label operations drawn into a control's picture by one ValueLab call.
std::vector<std::string> labelOps(PictureRecorder& pictures, StSVirPRGCont& c, const std::string& text) {
    c.ImageX(0, 0);  // the picture and what set-up drew into it exist before the call
    pictures.clear();
    c.ValueLab(text);
    return pictures.opsOf(c.ImageQ.get());
}

TEST_F(ValueLabelsTest, DomainsAndTypesWithoutALabelOnlyKeepTheText) {
    struct Case {
        int domain, type;
    };
    for (const Case c : {Case{D::kInfoPage, StSVirPRGCont::kValueBox}, Case{D::kLayer, StSVirPRGCont::kLed},
                         Case{D::kLayer, StSVirPRGCont::kPictureButton}, Case{D::kSetup, StSVirPRGCont::kModulation},
                         Case{D::kMaster, StSVirPRGCont::kDrawbar}, Case{D::kSetup, StSVirPRGCont::kDrawbar}}) {
        SCOPED_TRACE(testing::Message() << c.domain << "/" << c.type);
        StSVirPRGCont control;
        setUp(control, c.domain, c.type, 60, 80, 0, 127);
        EXPECT_TRUE(labelOps(pictures, control, "12").empty());
        EXPECT_EQ(control.ValueLabel, "12");
    }
}

// A knob 50 wide with a 40-pixel box (Offset 5) centres by 6 pixels a byte, left of the box when the
// text is too long, and counts a two-byte character twice.
TEST_F(ValueLabelsTest, KnobTextStartsByItsByteCount) {
    const std::pair<std::string, std::string> cases[] = {
        {"1234", "text \"1234\" at 13,74 size 10 #E8E8E8"},
        {"1234567890", "text \"1234567890\" at -5,74 size 10 #E8E8E8"},
        {"1\xC2\xB0", "text \"1\xC2\xB0\" at 16,74 size 10 #E8E8E8"},  // 3 px left of a 2-byte text
    };
    for (const auto& [text, drawn] : cases) {
        SCOPED_TRACE(text);
        StSVirPRGCont knob;
        setUp(knob, D::kProgramCommon, StSVirPRGCont::kKnob, 50, 80, 0, 127, "Gain", 10, 1, 40, true);
        knob.LayParCntFontSize = 10;
        knob.LayParCntColor = 0xE8E8E8;
        ASSERT_EQ(knob.Offset, 5);
        const auto ops = labelOps(pictures, knob, text);
        ASSERT_EQ(ops.size(), 2U);
        EXPECT_EQ(ops[0].rfind("picture #", 0), 0U);
        EXPECT_NE(ops[0].find(" at 5,63"), std::string::npos);  // the bevelled box under the text
        EXPECT_EQ(ops[1], drawn);
    }
}

TEST_F(ValueLabelsTest, ValueBoxesByDomainAndAlignment) {
    struct Case {
        const char* what;
        int domain, align, index;
        std::vector<std::string> tail;  // the text operation (after the box), or nothing drawn at all
    };
    // Box 40 wide in a control 60 wide; the text "ab" is 12 pixels wide.
    const Case cases[] = {
        {"common, below the caption", D::kProgramCommon, 0, 10, {"text \"ab\" at 14,27 size 11 #BBF3FD"}},
        {"layer, below the caption, centred", D::kLayer, 0, 10, {"text \"ab\" at 24,27 size 11 #BBF3FD"}},
        {"common, at the right", D::kProgramCommon, 1, 0, {"text \"ab\" at 34,13 size 11 #BBF3FD"}},
        {"layer, at the right, first parameter", D::kLayer, 1, 1, {"text \"ab\" at 34,13 size 11 bold #BBF3FD"}},
        {"layer, at the right, third parameter", D::kLayer, 1, 2, {"text \"ab\" at 34,13 size 11 #BBF3FD"}},
        {"layer, at the top", D::kLayer, 2, 10, {"text \"ab\" at 15,13 size 11 bold #FFFF00"}},
        {"effect panel, at the top", D::kEffectPanels, 2, 10, {"text \"ab\" at 15,13 size 11 bold #FFFF00"}},
        {"common, at the top", D::kProgramCommon, 2, 10, {}},
        {"organ, at the top", D::kOrganMode, 2, 10, {}},
        {"master, at the top", D::kMaster, 2, 10, {}},
        {"setup, at the top", D::kSetup, 2, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont box;
        setUp(box, c.domain, StSVirPRGCont::kValueBox, 60, 40, 0, 127, "Mode", c.index, c.align, 40, false);
        box.LayParLabColor = 0xBBF3FD;
        ASSERT_TRUE(box.valueBox());
        ASSERT_EQ(box.valueBox()->width(), 40);
        const auto ops = labelOps(pictures, box, "ab");
        if (c.tail.empty()) {
            EXPECT_TRUE(ops.empty());
            continue;
        }
        ASSERT_EQ(ops.size(), 2U);
        EXPECT_EQ(ops[1], c.tail[0]);
    }
}

TEST_F(ValueLabelsTest, SlidersDrawbarsAndDragFields) {
    StSVirPRGCont slider;
    setUp(slider, D::kProgramCommon, StSVirPRGCont::kSliderV, 60, 130, 0, 127, "Vol", 10, 0, 40, false);
    slider.LayParCntFontSize = 10;
    auto ops = labelOps(pictures, slider, "64");
    ASSERT_EQ(ops.size(), 2U);
    EXPECT_NE(ops[0].find(" at 0,116"), std::string::npos);  // the background strip under the text
    EXPECT_EQ(ops[1], "text \"64\" at 24,127 size 10 #E8E8E8");  // Offset 10 + (40 - 12) / 2
    const int strip = pictures.log.front().first;
    EXPECT_EQ(pictures.opsOf(strip, "named"),
              (std::vector<std::string>{"named Backgrd1 at 0,0", "named Backgrd1 at 40,0"}));

    for (const int domain : {D::kProgramCommon, D::kOrganMode, D::kLayer}) {
        StSVirPRGCont drawbar;
        setUp(drawbar, domain, StSVirPRGCont::kDrawbar, 40, 164, 0, 8, "", 72, 0, 30, true, 120);
        ops = labelOps(pictures, drawbar, "8");
        ASSERT_EQ(ops.size(), 2U) << domain;
        EXPECT_EQ(ops[1].substr(0, 22), "text \"8\" at 17,161 siz") << domain;
    }

    StSVirPRGCont drag;
    setUp(drag, D::kSetup, StSVirPRGCont::kDragField, 120, 24, 0, 127, "Rate", 10, 1, 60, true);
    drag.LayParCntFontSize = 10;
    ops = labelOps(pictures, drag, "abc");
    ASSERT_EQ(ops.size(), 2U);
    EXPECT_EQ(ops[1], "text \"abc\" at " + num(drag.KnLeft + 21) + "," + num(drag.KnTop + 13) + " size 10 #E8E8E8");
}

TEST_F(ValueLabelsTest, ValueTextTakesTheStoresRangeAndAnswersTheTextWithoutRepainting) {
    storeDomains({D::kLayer, D::kProgramCommon, D::kOrganMode, D::kEffectPanels});
    StSVirPRGCont coarse;
    setUp(coarse, D::kLayer, StSVirPRGCont::kDragField, 90, 20, 0, 127, "", 218, 1, 90, true);
    stored.setRange({D::kLayer, 3, 5, 218}, {-100, 27});
    stored.set({D::kLayer, 3, 5, 218}, -40);
    EXPECT_EQ(coarse.ValueText(3, 5), "layer 3,5,218,-40");
    EXPECT_EQ(std::make_pair(coarse.Min, coarse.Max), std::make_pair(-100, 27));

    StSVirPRGCont send;
    setUp(send, D::kProgramCommon, StSVirPRGCont::kKnob, 60, 80, 5, 120, "Send", 87);
    stored.setRange({D::kProgramCommon, 2, 0, 87}, {0, 100});
    stored.set({D::kProgramCommon, 2, 0, 87}, 50);
    EXPECT_EQ(send.ValueText(2, 0), "common 2,87,50");
    EXPECT_EQ(std::make_pair(send.Min, send.Max), std::make_pair(0, 100));

    // Without a range key the control keeps its table's range.
    StSVirPRGCont organ;
    setUp(organ, D::kOrganMode, StSVirPRGCont::kDragField, 143, 24, 0, 2, "Note Attack", 81, 1, 70, true);
    stored.set({D::kOrganMode, 0, 0, 81}, 1);
    (void)organ.ValueText(0, 0);
    EXPECT_EQ(organ.Max, 2);

    // A drawbar reads its top less its value: the same value reads anew against the drawbars' new
    // top once Steps changed it.
    StSVirPRGCont drawbar;
    setUp(drawbar, D::kOrganMode, StSVirPRGCont::kDrawbar, 40, 280, 0, 8, "", 72, 1, 20, true);
    drawbar.Param = organ_parameters::code(organ_parameters::ValueText::UpsideDown);
    stored.setRange({D::kOrganMode, 0, 0, 72}, {0, 8});
    stored.set({D::kOrganMode, 0, 0, 72}, 0);
    EXPECT_EQ(drawbar.ValueText(0, 0), "8");
    stored.setRange({D::kOrganMode, 0, 0, 72}, {0, 127});
    EXPECT_EQ(drawbar.ValueText(0, 0), "127");

    // A modulation cell of a column code outside 501-505 has no key: it reads nothing and answers
    // the kept text.
    StSVirPRGCont cell;
    setUp(cell, D::kEffectPanels, StSVirPRGCont::kValueBox, 60, 40, 0, 127);
    cell.Group = 7;
    cell.Param = 506;
    cell.ValueLabel = "kept";
    stored.reads.clear();
    EXPECT_EQ(cell.ValueText(0, 0), "kept");
    EXPECT_TRUE(stored.reads.empty());

    // No repaint: a knob's film strip is not drawn by ValueText.
    pictures.clear();
    stored.set({D::kProgramCommon, 2, 0, 87}, 60);
    (void)send.ValueText(2, 0);
    EXPECT_TRUE(pictures.opsOf(send.ImageQ.get(), "part Knob").size() <= 1U);
}

}  // namespace
}  // namespace parameter_control_test
