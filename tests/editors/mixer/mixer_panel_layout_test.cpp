// The mixer panel's face as data: the 74 controls in creation order at their places, no two
// overlapping, the accessors' missing indexes, the guide lines and frames, and the channel tabs'
// up and down faces.

#include "editors/mixer/mixer_panel_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mixer_panel_layout_test {

using MixerPanelLayout::Controls;
using MixerPanelLayout::find;
using MixerPanelLayout::Kind;
using MixerPanelLayout::Rect;

// Checks the panel's geometry as plain data, without opening a window. The whole control list is
// walked for creation order, overlap and panel bounds, while find is compared with places written
// out by hand and with indexes that must give null. Guide lines, frames and the two tab faces are
// compared number by number. The label built here is the value compared in the order test and the
// failure text in the geometry tests.
std::string label(const MixerPanelLayout::Control& c) {
    return std::string(MixerPanelLayout::nameOf(c.kind)) +
           (MixerPanelLayout::isSingle(c.kind) ? "" : " " + std::to_string(c.index));
}

TEST(MixerPanelLayout, CreatesTheControlsInTheirTabOrder) {
    std::vector<std::string> expected;
    // Both ends are included: run("ChnV", 0, 3) adds four labels, "ChnV 0" to "ChnV 3".
    auto run = [&](const char* name, int from, int to) {
        for (int i = from; i <= to; ++i) expected.push_back(std::string(name) + " " + std::to_string(i));
    };
    // The order does not follow kind or channel: ChanBut 1 to 3 come between strips 3 and 4, and
    // ChanBut 0 only after the toolbar.
    run("ChnV", 0, 3);
    run("ChanBut", 1, 3);
    run("ChnV", 4, 15);
    run("ChanBut", 4, 15);
    run("ToolB", 2, 7);
    run("ChanBut", 0, 0);
    run("ButCH", 0, 15);
    expected.push_back("pbAR");
    run("MixCat", 0, 15);
    expected.insert(expected.end(), {"ButFX", "ButEQ", "ButCN"});

    std::vector<std::string> made;
    for (const auto& c : Controls()) made.push_back(label(c));
    // Four kinds with 16 controls each, 6 toolbar buttons, pbAR and 3 push buttons: 64 + 6 + 1 + 3
    // = 74.
    EXPECT_EQ(made.size(), 74U);
    EXPECT_EQ(made, expected);
}

// Places as hand-read from the layout: the strips at 6 + 61 i, the program button of channel 12
// one pixel right of its strip, the tabs at 5 + 61 i, the toolbar's own lefts.
TEST(MixerPanelLayout, PutsEachControlInItsPlace) {
    struct Case {
        Kind kind;
        int index;
        Rect place;
    };
    // Each place is left, top, width, height. Channel 12 in the note above is index 11: its strip
    // starts at 6 + 61 * 11 = 677 but its button at 678, while index 12 is back on the grid at
    // 738.
    const Case cases[] = {
        {Kind::ChnV, 0, {6, 109, 58, 546}},     {Kind::ChnV, 3, {189, 109, 58, 546}},
        {Kind::ChnV, 15, {921, 109, 58, 546}},  {Kind::ChanBut, 0, {6, 62, 58, 44}},
        {Kind::ChanBut, 10, {616, 62, 58, 44}}, {Kind::ChanBut, 11, {678, 62, 58, 44}},
        {Kind::ChanBut, 12, {738, 62, 58, 44}}, {Kind::ChanBut, 15, {921, 62, 58, 44}},
        {Kind::ToolB, 2, {19, 15, 36, 14}},     {Kind::ToolB, 3, {59, 15, 36, 14}},
        {Kind::ToolB, 4, {103, 15, 36, 14}},    {Kind::ToolB, 5, {143, 15, 36, 14}},
        {Kind::ToolB, 6, {187, 15, 36, 14}},    {Kind::ToolB, 7, {231, 15, 36, 14}},
        {Kind::ButCH, 0, {5, 46, 59, 15}},      {Kind::ButCH, 15, {920, 46, 59, 15}},
        {Kind::MixCat, 0, {6, 657, 58, 17}},    {Kind::MixCat, 15, {921, 657, 58, 17}},
        {Kind::pbAR, 0, {507, 19, 137, 6}},     {Kind::ButFX, 0, {297, 13, 64, 18}},
        {Kind::ButEQ, 0, {363, 13, 64, 18}},    {Kind::ButCN, 0, {429, 13, 64, 18}},
    };
    for (const Case& c : cases) {
        const auto* control = find(c.kind, c.index);
        // Must be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << MixerPanelLayout::nameOf(c.kind) << " " << c.index;
        EXPECT_EQ(control->place, c.place) << label(*control);
    }
    // These indexes lie just outside the valid ranges, 2 to 7 for the toolbar and 0 to 15 for
    // strips and tabs; index 0 is also missing for ToolB, whose numbering starts at 2.
    for (const auto& [kind, index] : std::vector<std::pair<Kind, int>>{
             {Kind::ToolB, 0}, {Kind::ToolB, 1}, {Kind::ToolB, 8}, {Kind::ChnV, -1}, {Kind::ChnV, 16}, {Kind::ButCH, 16}}) {
        EXPECT_EQ(find(kind, index), nullptr) << MixerPanelLayout::nameOf(kind) << " " << index;
    }
}

TEST(MixerPanelLayout, NoTwoControlsOverlapAndAllFitThePanel) {
    const auto& all = Controls();
    for (std::size_t a = 0; a < all.size(); ++a) {
        const Rect& p = all[a].place;
        EXPECT_LE(p.left + p.width, MixerPanelLayout::kPanelWidth) << label(all[a]);
        EXPECT_LE(p.top + p.height, MixerPanelLayout::kPanelHeight) << label(all[a]);
        // Starting at a + 1 compares each pair once and no control with itself.
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            const Rect& q = all[b].place;
            // Two rectangles are apart when one ends at or before the other's start on at least
            // one axis, so touching edges pass. Strip 0 ends at 6 + 58 = 64 and strip 1 starts at
            // 67; its caption, in the same column, is apart vertically because 109 + 546 = 655 is
            // above 657.
            const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                               p.top + p.height <= q.top || q.top + q.height <= p.top;
            EXPECT_TRUE(apart) << label(all[a]) << " and " << label(all[b]);
        }
    }
}

// Every fourth guide line starts below its end, so it is two pixels long.
TEST(MixerPanelLayout, GuideLinesRunInFoursAndTheFramesSitInTheTopBand) {
    const auto lines = MixerPanelLayout::GuideLines();
    ASSERT_EQ(lines.size(), 16U);
    const int tops[] = {65, 83, 101, 123, 65, 83, 101, 123, 65, 83, 101, 123, 65, 83, 101, 123};
    for (int i = 0; i < 16; ++i) {
        const auto& l = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.x1, 6 + 61 * i);
        EXPECT_EQ(l.x2, l.x1);
        EXPECT_EQ(l.y1, tops[i]) << i;
        EXPECT_EQ(l.y2, 122);
        EXPECT_EQ(l.colour, 0x5B5B5Bu);
    }
    // The first frame spans x 8 to 278 around the toolbar buttons (19 to 267), the second 288 to
    // 502 around ButFX, ButEQ and ButCN (297 to 493).
    EXPECT_EQ(MixerPanelLayout::Frames(), (std::vector<Rect>{{8, 7, 270, 30}, {288, 7, 214, 30}}));
}

TEST(MixerPanelLayout, ChannelTabFacesPlaceTheirNumbersByDigits) {
    struct Case {
        int index;
        const char* text;
        int upLeft;
        int downLeft;
    };
    // The text is the index plus one and a dot. Indexes 8 and 9 straddle the change to two digits,
    // which moves the text 3 pixels left; the down face draws it 1 pixel further right and 1
    // higher than the up face.
    const Case cases[] = {{0, "1.", 26, 27}, {8, "9.", 26, 27}, {9, "10.", 23, 24}, {15, "16.", 23, 24}};
    for (const Case& c : cases) {
        const auto up = MixerPanelLayout::Paint_UP(c.index);
        const auto down = MixerPanelLayout::Paint_Dn(c.index);
        EXPECT_EQ(up.text, c.text);
        EXPECT_EQ(down.text, c.text);
        EXPECT_EQ(up.textLeft, c.upLeft) << c.text;
        EXPECT_EQ(down.textLeft, c.downLeft) << c.text;
        EXPECT_EQ(up.baseline, 11);
        EXPECT_EQ(down.baseline, 10);
    }
    const auto up = MixerPanelLayout::Paint_UP(0);
    const auto down = MixerPanelLayout::Paint_Dn(0);
    EXPECT_EQ(up.textColour, 0xF0F0F0u);
    EXPECT_EQ(down.textColour, 0xFFFFFFu);
    // Stops here on a wrong count, because entries up to index 3 are read below.
    ASSERT_EQ(up.bevel.size(), 4U);
    // The bevel reverses: the lower and right edges dark when up, light when down.
    EXPECT_EQ(up.bevel[0].colour, 0x000000u);
    EXPECT_EQ(up.bevel[2].colour, 0x5B5B5Bu);
    EXPECT_EQ(down.bevel[0].colour, 0x5B5B5Bu);
    EXPECT_EQ(down.bevel[2].colour, 0x000000u);
    EXPECT_EQ(up.bevel[0].x1, 1);
    EXPECT_EQ(up.bevel[0].y1, 13);
    EXPECT_EQ(up.bevel[0].x2, 57);
    EXPECT_EQ(up.bevel[3].y2, 14);
}

}  // namespace mixer_panel_layout_test
