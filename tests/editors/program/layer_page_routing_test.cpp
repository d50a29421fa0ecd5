// The layer page's routing of a parameter index to the panel, graphic or key-zone row that shows it,
// and the visibility that follows the stereo switch, the amplitude envelope mode and the layer
// effects mode.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editors/program/layer_page/layer_page_routing.h"

namespace {

using namespace LayerPage;
using Log = std::vector<std::string>;

// Group codes of the layer descriptors, from the page's layout: {first, last, group}.
struct GroupRange {
    // Both ends belong to the range, so {6, 6, 369} covers index 6 alone.
    int first, last, group;
};
// The ranges do not overlap, so their order has no effect on a lookup. One group may span several
// ranges: 76 and 210 to 228 both carry 365. Indices in the gaps, such as 150, 350 and 411, get
// group 0, which the tests below rely on for their empty logs.
constexpr GroupRange kLayerGroups[] = {
    {0, 5, 355},     {6, 6, 369},     {7, 9, 355},     {10, 11, 377},   {12, 27, 323},   {28, 34, 327},
    {35, 40, 329},   {41, 41, 333},   {42, 43, 325},   {44, 50, 337},   {51, 57, 339},   {58, 59, 335},
    {60, 66, 343},   {67, 73, 345},   {74, 75, 341},   {76, 76, 365},   {79, 80, 367},   {83, 85, 367},
    {86, 87, 317},   {88, 90, 319},   {91, 92, 317},   {93, 95, 321},   {96, 100, 359},  {101, 105, 362},
    {106, 107, 375}, {112, 123, 351}, {124, 143, 347}, {144, 144, 331}, {210, 228, 365}, {275, 275, 363},
    {277, 279, 363}, {280, 280, 353}, {281, 283, 363}, {290, 293, 363}, {300, 301, 301}, {302, 302, 367},
    {320, 320, 367}, {323, 323, 363}, {325, 326, 363}, {400, 410, 379}, {413, 413, 379}, {500, 510, 379},
    {513, 513, 379}, {600, 610, 379}, {613, 613, 379}, {700, 710, 379}, {713, 713, 379},
};
constexpr GroupRange kCommonGroups[] = {{61, 62, 117}, {63, 65, 118}, {71, 75, 124}, {67, 69, 120}, {77, 79, 120}};

// Scans the ranges in turn and returns the group of the first that holds the index, or 0 when none
// does. With the layer table, 8 falls in {7, 9, 355} and gives 355, while 150 gives 0.
int GroupOf(std::span<const GroupRange> ranges, int id) {
    for (const auto& r : ranges)
        if (id >= r.first && id <= r.last) return r.group;
    return 0;
}

// The enumerator's value is the index into the names, so the array has to keep the order in which
// Panel declares its enumerators. The index is not checked: an enumerator added to Panel needs its
// name here too, or the read runs past the sixteen entries.
const char* PanelName(Panel p) {
    static const char* names[] = {"Key", "Bar", "Com", "Env1", "Env2", "Env3", "ECnt", "Asr",
                                  "Lfo1", "Lfo2", "Out", "Level", "Fx", "Alg", "Fun", "ModAlg"};
    return names[static_cast<int>(p)];
}
// Indexed by enumerator value like PanelName, with the same need to keep the order of Graphic. The
// number in brackets is part of the text that the expected logs spell out.
const char* GraphicName(Graphic g) {
    static const char* names[] = {"EnvA(0)", "Env(1)", "Env(2)", "EnvASR(0)", "EnvASR(1)"};
    return names[static_cast<int>(g)];
}

// Stands in for the page: each drawing call appends one line of text to the log, in call order,
// while the group and value queries leave no trace. A test compares the whole log, so an extra,
// missing or reordered call fails it.
struct FakeRoutingPage : LayerPageTargets {
    Log log;
    // The values a test sets, by index. An index left out reads as 0, so a test fills in only what
    // its case depends on.
    std::map<int, int> layer, common;
    int LayerGroup(int id) const override { return GroupOf(kLayerGroups, id); }
    int CommonGroup(int id) const override { return GroupOf(kCommonGroups, id); }
    // Looks the index up without operator[], which would insert an entry and cannot be used in a
    // const method.
    int LayerValue(int id) const override { return layer.contains(id) ? layer.at(id) : 0; }
    int CommonValue(int id) const override { return common.contains(id) ? common.at(id) : 0; }
    void PanelSetValueL(Panel p, int id) override { log.push_back(std::string(PanelName(p)) + " L" + std::to_string(id)); }
    void PanelSetVisibleL(Panel p, int id, bool v) override {
        log.push_back(std::string(PanelName(p)) + (v ? " show " : " hide ") + std::to_string(id));
    }
    void PanelSetValueC(Panel p, int id) override { log.push_back(std::string(PanelName(p)) + " C" + std::to_string(id)); }
    void GraphicSetX(Graphic g, int point, int v) override {
        log.push_back(std::string(GraphicName(g)) + " x" + std::to_string(point) + "=" + std::to_string(v));
    }
    void GraphicSetY(Graphic g, int point, int v) override {
        log.push_back(std::string(GraphicName(g)) + " y" + std::to_string(point) + "=" + std::to_string(v));
    }
    void GraphicPaint(Graphic g) override { log.push_back(std::string(GraphicName(g)) + " paint"); }
    void SetAmpGraphicVisible(bool v) override { log.push_back(v ? "EnvA(0) shown" : "EnvA(0) hidden"); }
    // The right end comes first in both the arguments and the log text, so a range from 36 to 96
    // is logged as "zone 0 96/36".
    void KeyZoneSetLR(int row, int right, int left) override {
        log.push_back("zone " + std::to_string(row) + " " + std::to_string(right) + "/" + std::to_string(left));
    }
};

struct ValueCase {
    int id;
    int value;
    Log expected;
};

// One index of each plain group, the graphic rows at their point arithmetic, and the special rows.
TEST(LayerPageRouting, SetValueLDrawsWhereTheIndexIsShown) {
    // The graphic rows pin down how an index becomes a point. For EnvA(0), x points are the index
    // less 27 (34 gives x7) and y points the index less 34 (40 gives y6), with 144 supplying y7.
    // Env(1) and Env(2) draw y raised by 100, so -30 at index 55 becomes 70 and the ends -100 and
    // 100 become 0 and 200; EnvA(0) takes its y value unchanged.
    const ValueCase cases[] = {
        {0, 0, {"Key L0"}},
        {9, 0, {"Key L9"}},
        {11, 0, {"Bar L11"}},
        {27, 0, {"Com L27"}},
        {28, 50, {"Env1 L28", "EnvA(0) x1=50", "EnvA(0) paint"}},
        {34, 9, {"Env1 L34", "EnvA(0) x7=9", "EnvA(0) paint"}},
        {40, 80, {"Env1 L40", "EnvA(0) y6=80", "EnvA(0) paint"}},
        {144, 33, {"Env1 L144", "EnvA(0) y7=33", "EnvA(0) paint"}},
        {43, 0, {"Env1 L43"}},
        {44, 12, {"Env2 L44", "Env(1) x1=12", "Env(1) paint"}},
        {55, -30, {"Env2 L55", "Env(1) y5=70", "Env(1) paint"}},
        {59, 0, {"Env2 L59"}},
        {66, 4, {"Env3 L66", "Env(2) x7=4", "Env(2) paint"}},
        {67, -100, {"Env3 L67", "Env(2) y1=0", "Env(2) paint"}},
        {73, 100, {"Env3 L73", "Env(2) y7=200", "Env(2) paint"}},
        {75, 0, {"Env3 L75"}},
        {76, 0, {"Out L302", "Level L76"}},
        // The rows whose bounds follow the edited one are drawn after it.
        {7, 0, {"Key L7", "Key L2", "ModAlg L218"}},
        {290, 0, {"Fx L290", "Fx L278"}},
        {291, 1, {"Fx L291", "Fx L279"}},
        {302, 0, {"Out L302"}},
        {228, 0, {"ModAlg L228"}},
        {80, 0, {"Out L80"}},
        {320, 0, {"Out L320"}},
        {87, 0, {"Asr L87"}},
        {88, 5, {"Asr L88", "EnvASR(0) x1=5", "EnvASR(0) paint"}},
        {90, 6, {"Asr L90", "EnvASR(0) x3=6", "EnvASR(0) paint"}},
        {93, 7, {"Asr L93", "EnvASR(1) x1=7", "EnvASR(1) paint"}},
        {100, 0, {"Lfo1 L100"}},
        {101, 0, {"Lfo2 L101"}},
        {123, 0, {"Fun L123"}},
        {124, 0, {"ECnt L124"}},
        {326, 0, {"Fx L326"}},
        {413, 0, {"ModAlg L413"}},
        {713, 0, {"ModAlg L713"}},
        {301, 0, {"Alg L301"}},
        {150, 0, {}},  // populated but undefined
        {411, 0, {}},
        {350, 0, {}},  // outside the populated ranges
    };
    for (const auto& c : cases) {
        // A new page for each case keeps the log and the values of one case out of the next.
        FakeRoutingPage page;
        page.layer[c.id] = c.value;
        SetValueL(page, c.id);
        EXPECT_EQ(page.log, c.expected) << "index " << c.id;
    }
}

TEST(LayerPageRouting, EitherEndOfTheKeyRangeSetsRowZeroFromBoth) {
    for (int id : {106, 107}) {
        FakeRoutingPage page;
        page.layer = {{106, 36}, {107, 96}};
        SetValueL(page, id);
        // The brackets around Log{...} keep the macro from splitting the list at its commas when
        // there are several; the other tests write it the same way.
        EXPECT_EQ(page.log, (Log{"zone 0 96/36"})) << "index " << id;
    }
}

TEST(LayerPageRouting, StereoShowsOrHidesKeyMap2AndPan2) {
    // Index 6 is left unset here and so reads as 0, the off state.
    FakeRoutingPage off;
    SetValueL(off, 6);
    EXPECT_EQ(off.log, (Log{"Key L6", "Key hide 1", "Out hide 80"}));
    FakeRoutingPage on;
    on.layer[6] = 1;
    SetValueL(on, 6);
    EXPECT_EQ(on.log, (Log{"Key L6", "Key show 1", "Out show 80"}));
}

// Builds the expected log for index 41: its own row, then 28 to 40, the graphic, and last 42 and
// 43. That makes 17 lines, in the order the routing must produce them.
Log AmpEnvDependents(bool shown) {
    Log log{"Env1 L41"};
    const char* verb = shown ? " show " : " hide ";
    for (int id = 28; id <= 40; ++id) log.push_back(std::string("Env1") + verb + std::to_string(id));
    log.push_back(shown ? "EnvA(0) shown" : "EnvA(0) hidden");
    log.push_back(std::string("Env1") + verb + "42");
    log.push_back(std::string("Env1") + verb + "43");
    return log;
}

TEST(LayerPageRouting, AmpEnvModeHidesTheEnvelopeInModeOneOnly) {
    // Mode 2 redraws only its own row and sends no visibility call, so the dependents stay as they
    // were.
    const ValueCase cases[] = {{41, 1, AmpEnvDependents(false)}, {41, 0, AmpEnvDependents(true)}, {41, 2, {"Env1 L41"}}};
    for (const auto& c : cases) {
        FakeRoutingPage page;
        page.layer[41] = c.value;
        SetValueL(page, 41);
        EXPECT_EQ(page.log, c.expected) << "mode " << c.value;
    }
}

Log FxDependents(int shownMode) {
    Log log{"Fx L280"};
    // The ids stand in the order of the expected calls, not in numeric order; sorting them would
    // break the comparison.
    for (int id : {281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325}) {
        // Mode 1 shows all but 281, mode 2 shows 281 alone, and mode 0 hides all fourteen.
        const bool shown = shownMode == 1 ? id != 281 : shownMode == 2 ? id == 281 : false;
        log.push_back(std::string("Fx") + (shown ? " show " : " hide ") + std::to_string(id));
    }
    return log;
}

TEST(LayerPageRouting, FxModeSetsTheFourteenDependents) {
    // Modes 3 and -1 lie outside 0 to 2: the row is redrawn and no dependent is touched.
    const ValueCase cases[] = {
        {280, 0, FxDependents(0)}, {280, 1, FxDependents(1)}, {280, 2, FxDependents(2)}, {280, 3, {"Fx L280"}}, {280, -1, {"Fx L280"}},
    };
    for (const auto& c : cases) {
        FakeRoutingPage page;
        page.layer[280] = c.value;
        SetValueL(page, 280);
        EXPECT_EQ(page.log, c.expected) << "mode " << c.value;
    }
}

TEST(LayerPageRouting, SetVisibleLReachesOnlyTheListedPanels) {
    // An empty log means the call is ignored, even for indices that SetValueL does draw, such as
    // 93, 88 and 144. Hiding 28 or 35 reaches the panel row only and leaves the graphic alone.
    struct Case {
        int id;
        Log expected;
    } const cases[] = {
        {302, {"Out hide 302"}}, {42, {"Env1 hide 42"}}, {28, {"Env1 hide 28"}}, {35, {"Env1 hide 35"}},
        {400, {"ModAlg hide 400"}}, {1, {"Key hide 1"}}, {290, {"Fx hide 290"}},
        {300, {"Alg L300"}},  // a redraw, the flag ignored
        {93, {}}, {88, {}}, {86, {}}, {144, {}}, {6, {}}, {76, {}}, {150, {}},
    };
    for (const auto& c : cases) {
        FakeRoutingPage page;
        SetVisibleL(page, c.id, false);
        EXPECT_EQ(page.log, c.expected) << "index " << c.id;
    }
}

TEST(LayerPageRouting, SetValueCDrawsTheProgramGlobalRows) {
    // Rows 63 to 65 also move points 1 to 3 of EnvASR(1), the index less 62. Index 70 sits in the
    // gap between 67 to 69 and 71 to 75, and 50 lies below all the ranges, so neither draws
    // anything.
    const ValueCase cases[] = {
        {61, 0, {"Asr C61"}},
        {63, 11, {"Asr C63", "EnvASR(1) x1=11", "EnvASR(1) paint"}},
        {64, 42, {"Asr C64", "EnvASR(1) x2=42", "EnvASR(1) paint"}},
        {65, 3, {"Asr C65", "EnvASR(1) x3=3", "EnvASR(1) paint"}},
        {75, 0, {"Lfo2 C75"}},
        {67, 0, {"Fun C67"}},
        {79, 0, {"Fun C79"}},
        {70, 0, {}},
        {50, 0, {}},
    };
    for (const auto& c : cases) {
        FakeRoutingPage page;
        page.common[c.id] = c.value;
        // The value shows in the log only for 63 to 65, where a read from the layer would give
        // x1=-999 instead of x1=11.
        page.layer[c.id] = -999;  // the common rows never read the layer value
        SetValueC(page, c.id);
        EXPECT_EQ(page.log, c.expected) << "index " << c.id;
    }
}

}  // namespace
