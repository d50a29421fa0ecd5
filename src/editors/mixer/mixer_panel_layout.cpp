/*
 * Computes the panel's face as plain data. The control table is built once, on first use, and the
 * accessors read that one table; guide lines, frames and tab faces are made afresh on each call.
 * Strips, category captions and guide lines take their left edge from stripLeft, so they move
 * together, while the tabs and the shifted program button carry numbers of their own.
 */
#include "editors/mixer/mixer_panel_layout.h"

namespace MixerPanelLayout {

namespace {

constexpr int kToolLefts[] = {19, 59, 103, 143, 187, 231};  // ToolB 2 to 7

void addStrips(std::vector<Control>& out, int from, int to) {
    for (int i = from; i <= to; ++i) out.push_back({Kind::ChnV, i, {stripLeft(i), 109, 58, 546}});
}

// The program button of channel 12 stands one pixel right of its strip.
void addProgramButtons(std::vector<Control>& out, int from, int to) {
    for (int i = from; i <= to; ++i) {
        out.push_back({Kind::ChanBut, i, {i == 11 ? 678 : stripLeft(i), 62, 58, 44}});
    }
}

// The order of these calls is the creation and tab order, so moving one changes how Tab walks the
// panel. Program button 0 therefore stands after the toolbar and not beside its strip. The counts
// add up to 74: 16 strips, 16 program buttons, 6 tools, 16 tabs, the marker, 16 captions and 3
// function buttons.
std::vector<Control> build() {
    std::vector<Control> out;
    addStrips(out, 0, 3);
    addProgramButtons(out, 1, 3);
    addStrips(out, 4, 15);
    addProgramButtons(out, 4, 15);
    for (int i = kFirstToolButton; i <= kLastToolButton; ++i) {
        out.push_back({Kind::ToolB, i, {kToolLefts[i - kFirstToolButton], 15, 36, 14}});
    }
    addProgramButtons(out, 0, 0);
    // Tabs start one pixel left of their strip and are 59 wide on a pitch of 61, which leaves two
    // pixels between neighbours.
    for (int i = 0; i < kChannels; ++i) out.push_back({Kind::ButCH, i, {5 + 61 * i, 46, kTabWidth, kTabHeight}});
    out.push_back({Kind::pbAR, 0, {507, 19, 137, 6}});
    for (int i = 0; i < kChannels; ++i) out.push_back({Kind::MixCat, i, {stripLeft(i), 657, 58, 17}});
    out.push_back({Kind::ButFX, 0, {297, 13, 64, 18}});
    out.push_back({Kind::ButEQ, 0, {363, 13, 64, 18}});
    out.push_back({Kind::ButCN, 0, {429, 13, 64, 18}});
    return out;
}

std::string tabText(int index) { return std::to_string(index + 1) + "."; }

// Both faces share this geometry; the callers swap the two bevel colours and pass a shift of 0 or
// 1. The shift moves the text one pixel right and one up. For index 9 held down the text is "10.",
// starting at 23 + 1 = 24 with its baseline at 11 - 1 = 10.
TabFace face(int index, unsigned lower, unsigned upper, int shift, unsigned textColour) {
    TabFace f;
    f.bevel = {{1, 13, 57, 13, lower}, {57, 1, 57, 13, lower}, {1, 0, 59, 0, upper}, {0, 0, 0, 14, upper}};
    f.text = tabText(index);
    f.textLeft = (index + 1 < 10 ? 26 : 23) + shift;
    f.baseline = 11 - shift;
    f.textColour = textColour;
    return f;
}

}  // namespace

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::ChnV: return "ChnV";
        case Kind::ChanBut: return "ChanBut";
        case Kind::ToolB: return "ToolB";
        case Kind::ButCH: return "ButCH";
        case Kind::pbAR: return "pbAR";
        case Kind::MixCat: return "MixCat";
        case Kind::ButFX: return "ButFX";
        case Kind::ButEQ: return "ButEQ";
        case Kind::ButCN: return "ButCN";
    }
    return "";
}

bool isSingle(Kind kind) {
    return kind == Kind::pbAR || kind == Kind::ButFX || kind == Kind::ButEQ || kind == Kind::ButCN;
}

// The table is never changed after it is built, so references to it and pointers from find() stay
// valid while the program runs.
const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = build();
    return controls;
}

const Control* find(Kind kind, int index) {
    for (const Control& c : Controls()) {
        if (c.kind == kind && c.index == index) return &c;
    }
    return nullptr;
}

const char* functionCaption(Kind kind) {
    switch (kind) {
        case Kind::ButFX: return "EFFECT";
        case Kind::ButEQ: return "EQ+COMP";
        case Kind::ButCN: return "CONTROLS";
        default: return "";
    }
}

std::vector<Line> GuideLines() {
    static constexpr int kTops[] = {65, 83, 101, 123};
    std::vector<Line> lines;
    for (int i = 0; i < kChannels; ++i) {
        // The tops repeat every four channels: index 5 gives x = 6 + 305 = 311 and, from 5 % 4 =
        // 1, a top of 83.
        const int x = stripLeft(i);
        lines.push_back({x, kTops[i % 4], x, 122, kGuideColour});
    }
    return lines;
}

std::vector<Rect> Frames() { return {{8, 7, 270, 30}, {288, 7, 214, 30}}; }

TabFace Paint_UP(int index) { return face(index, 0x000000, 0x5B5B5B, 0, 0xF0F0F0); }

TabFace Paint_Dn(int index) { return face(index, 0x5B5B5B, 0x000000, 1, 0xFFFFFF); }

}  // namespace MixerPanelLayout
