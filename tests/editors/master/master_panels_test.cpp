// The six drawn master panels: what each lists (number, caption, kind, place of every control), the
// strict hit test over visible controls only (the hidden "General MIDI" of the master table is never
// reached), a press on a value field asking for its menu with no drag after it, a drag that leaves
// the panel still reaching the pressed control, the wheel acting at the last move's position, the
// single redraws (Par_SetValueMT leaves a hidden control alone), every paint showing the values of
// the moment, the plain panels keeping what was drawn, and the skin each style and kolor choose.

#include "editors/master/master_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "editors/master/master_panels_fixture.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/widget_events.h"

namespace master_panels_test {

using namespace MasterPanels;
using master_panels_fixture::control;
using master_panels_fixture::masterValue;
using master_panels_fixture::setMasterValue;
using master_panels_fixture::middleOf;
using master_panels_fixture::PageCall;
using master_panels_fixture::rectOf;
using master_panels_fixture::RecordingMasterPage;

constexpr int V = StSVirPRGCont::kValueBox;
constexpr int L = StSVirPRGCont::kLed;
constexpr int K = StSVirPRGCont::kKnob;
constexpr int D = StSVirPRGCont::kDragField;

struct Listed {
    int number;
    const char* caption;
    int kind;
    QRect place;
};

// The MIDI Settings panel, in list order.
const Listed kMidiRows[] = {
    {50, "Receive/Transmit Channel", V, {44, 221, 187, 24}}, {51, "MIDI Mode", V, {330, 32, 128, 24}},
    {52, "All Notes Off", V, {330, 60, 188, 24}},            {53, "Program Change Mode", V, {330, 83, 188, 24}},
    {55, "Velocity Map", V, {330, 111, 188, 24}},            {57, "Pressure Map", V, {330, 134, 188, 24}},
    {58, "Sysex ID", V, {330, 157, 96, 24}},                 {59, "Bank Select", V, {464, 157, 128, 24}},
    {60, "Local Keyboard", V, {330, 185, 188, 24}},          {42, "Control Multi", V, {44, 32, 240, 24}},
    {43, "Destination", V, {44, 57, 240, 24}},               {45, "Velocity Map", V, {44, 134, 187, 24}},
    {47, "Pressure Map", V, {44, 159, 187, 24}},             {48, "Prog Change", V, {44, 85, 129, 24}},
    {49, "Change Setups", V, {44, 185, 187, 24}},            {62, "Transpose", D, {44, 107, 129, 24}},
};

// The Master Settings panel, in list order.
const Listed kTableRows[] = {
    {2, "Numeric Entry", V, {358, 160, 160, 24}},   {4, "Tune", D, {31, 27, 131, 24}},
    {6, "Transpose", D, {31, 51, 131, 24}},         {8, "Velocity Map", V, {358, 27, 180, 24}},
    {10, "Pressure Map", V, {358, 51, 180, 24}},    {12, "Intonation", V, {358, 75, 180, 24}},
    {14, "Intonation Key", V, {358, 99, 180, 24}},  {16, "Digital Output", V, {31, 136, 164, 24}},
    {18, "General MIDI", V, {358, 208, 160, 24}},   {20, "Drum Remap", V, {31, 99, 131, 24}},
    {21, "Tempo", D, {184, 27, 105, 24}},           {22, ":", D, {293, 27, 38, 24}},
    {24, "Clock source", V, {184, 51, 147, 24}},    {26, "Output Clock", L, {184, 75, 87, 24}},
    {29, "Master Table Lock", V, {358, 184, 160, 24}}, {30, "Demo Button", V, {31, 284, 123, 24}},
    {32, "Default Sequence", V, {31, 260, 254, 24}}, {33, "Digital Output Volume", V, {31, 160, 214, 24}},
    {34, "Buttons Mode", V, {31, 75, 131, 24}},     {36, "Key Action Map", V, {358, 123, 180, 24}},
    {40, "AUX Out Pair Mode", V, {31, 193, 254, 24}}, {70, "FX Mode", V, {31, 226, 254, 24}},
};

// Rows of the other four panels: the EQ and compressor at their band corners, the bar, and the first
// and last allocation cells.
const Listed kEqRows[] = {
    {189, "In/Out", V, {22, 38, 50, 32}}, {191, "Gain", K, {119, 26, 60, 80}}, {195, "Out Gain", K, {32, 89, 60, 80}},
    {205, "Width", K, {357, 74, 60, 80}}, {217, "Width", K, {657, 74, 60, 80}},
};
const Listed kCompressorRows[] = {
    {231, "In/Out", V, {22, 45, 50, 32}},        {239, "ComPrsChar", V, {186, 25, 70, 32}},
    {243, "Crossover 2", K, {186, 111, 70, 80}}, {245, "Attack", K, {273, 26, 60, 80}},
    {265, "Threshold", K, {547, 111, 60, 80}},   {279, "MakeUp", K, {821, 111, 60, 80}},
};
const Listed kBarRows[] = {{282, "Order", V, {123, 3, 182, 21}}, {283, "Bypass", V, {335, 3, 210, 21}}};
const Listed kAllocationRows[] = {{3000, "1", V, {9, 7, 40, 32}}, {3015, "16", V, {894, 7, 40, 32}}};

class MasterPanelsTest : public ::testing::Test {
protected:
    MasterPanelsTest() {
        master_panels_fixture::installMasterControls();
        ParameterDomains::attachPage(&page, ParameterDomains::kMaster);
    }
    ~MasterPanelsTest() override { ParameterDomains::detachPage(&page, ParameterDomains::kMaster); }

    static void expectRows(std::span<const Listed> rows) {
        for (const Listed& r : rows) {
            SCOPED_TRACE(r.number);
            const StSVirPRGCont& d = control(r.number);
            EXPECT_EQ(d.caption, r.caption);
            EXPECT_EQ(d.CntType, r.kind);
            EXPECT_EQ(rectOf(d), r.place);
        }
    }
    static std::vector<int> numbersOf(std::span<const Listed> rows) {
        std::vector<int> numbers;
        for (const Listed& r : rows) numbers.push_back(r.number);
        return numbers;
    }
    static QImage area(const MasterPanelCanvas& panel, int n) { return panel.buffer().copy(rectOf(control(n))); }

    RecordingMasterPage page;
};

TEST_F(MasterPanelsTest, EachPanelListsItsControlsInOrderAtTheirPlaces) {
    CMN_MSTmidiCon midi;
    CMN_MSTtabCon table;
    EXPECT_EQ(midi.CntP(), numbersOf(kMidiRows));
    EXPECT_EQ(midi.CntPCount(), 15);
    EXPECT_EQ(table.CntP(), numbersOf(kTableRows));
    EXPECT_EQ(table.CntPCount(), 21);
    expectRows(kMidiRows);
    expectRows(kTableRows);
    expectRows(kEqRows);
    expectRows(kCompressorRows);
    expectRows(kBarRows);
    expectRows(kAllocationRows);
    EXPECT_FALSE(control(18).Visible) << "General MIDI is built hidden";
    EXPECT_FALSE(control(284).Visible);

    struct Panel {
        std::unique_ptr<MasterPanelCanvas> panel;
        QSize size;
        int first;
        int last;
        int count;
    };
    Panel others[] = {
        {std::make_unique<CMN_MSTeqCon>(), {727, 200}, 189, 217, 15},
        {std::make_unique<CMN_MSTcompCon>(), {889, 200}, 231, 279, 25},
        {std::make_unique<CMN_MSTeqBarCon>(), {817, 22}, 282, 283, 2},
        {std::make_unique<CMN_MSTfxallocCon>(), {944, 48}, 3000, 3015, 16},
    };
    for (const Panel& p : others) {
        SCOPED_TRACE(p.first);
        EXPECT_EQ(p.panel->size(), p.size);
        const std::vector<int> cntP = p.panel->CntP();
        ASSERT_EQ(static_cast<int>(cntP.size()), p.count);
        EXPECT_EQ(cntP.front(), p.first);
        EXPECT_EQ(cntP.back(), p.last);
        EXPECT_EQ(p.panel->CntPCount(), p.count - 1);
    }
    EXPECT_EQ(midi.size(), QSize(638, 259));
    EXPECT_EQ(table.size(), QSize(558, 318));
}

// Every visible control is hit inside its borders and not on them; "General MIDI" (hidden) is never
// hit, so its switch cannot be reached from this panel.
TEST_F(MasterPanelsTest, HitTestIsStrictAndPassesOverHiddenControls) {
    CMN_MSTtabCon table;
    for (const Listed& r : kTableRows) {
        SCOPED_TRACE(r.number);
        const StSVirPRGCont& d = control(r.number);
        const QPoint mid = middleOf(d);
        EXPECT_EQ(table.FindControl(mid.x(), mid.y()), r.number == 18 ? -1 : r.number);
        for (const QPoint edge : {QPoint(d.Left, mid.y()), QPoint(d.Left + d.width, mid.y()), QPoint(mid.x(), d.Top),
                                  QPoint(mid.x(), d.Top + d.Height)}) {
            const int hit = table.FindControl(edge.x(), edge.y());
            EXPECT_NE(hit, r.number) << edge.x() << "," << edge.y();
        }
    }
    control(18).Visible = true;
    EXPECT_EQ(table.FindControl(438, 220), 18);
}

// Where two controls overlap, the one listed first takes the hit; hiding it hands the hit on.
TEST_F(MasterPanelsTest, FirstListedVisibleControlWins) {
    CMN_MSTmidiCon midi;
    control(51).Left = 44;  // "MIDI Mode" moved onto "Receive/Transmit Channel"'s column
    control(51).Top = 221;
    EXPECT_EQ(midi.FindControl(100, 230), 50);
    control(50).Visible = false;
    EXPECT_EQ(midi.FindControl(100, 230), 51);
}

// A press on empty ground hits nothing; a press on a value field's value asks its page for the menu
// and is declined, so no drag or release reaches the control; a drag field takes the press and its
// drag goes on reaching it outside the panel.
TEST_F(MasterPanelsTest, PressesReachTheirControlAndDragsFollowThePressedOne) {
    CMN_MSTmidiCon midi;
    widget_events::press(midi, {10, 10});
    widget_events::release(midi, {10, 10});
    EXPECT_EQ(midi.Cur_Cnt(), -1);
    EXPECT_TRUE(page.calls.empty());

    const StSVirPRGCont& channel = control(50);
    const QPoint value(channel.Left + channel.width - 10, channel.Top + 12);
    widget_events::press(midi, value);
    widget_events::drag(midi, value + QPoint(0, -40));
    widget_events::release(midi, value + QPoint(0, -40));
    EXPECT_EQ(midi.Cur_Cnt(), 50);
    ASSERT_EQ(page.calls.size(), 1U);
    EXPECT_EQ(page.calls[0].kind, PageCall::Kind::ShowMenu);
    EXPECT_EQ(page.calls[0].index, 50);

    page.calls.clear();
    const StSVirPRGCont& transpose = control(62);
    const QPoint grip(transpose.Left + transpose.width - 20, transpose.Top + 12);
    widget_events::press(midi, grip);
    widget_events::drag(midi, grip + QPoint(5, -300));  // far above the panel
    widget_events::drag(midi, grip + QPoint(700, -300));  // and beyond its right edge
    widget_events::release(midi, grip + QPoint(700, -300));
    EXPECT_EQ(midi.Cur_Cnt(), 62);
    ASSERT_EQ(page.calls.size(), 2U);
    EXPECT_EQ(page.calls[0], (PageCall{PageCall::Kind::ValueChanged, 62, 5}));
    EXPECT_EQ(page.calls[1], (PageCall{PageCall::Kind::ValueChanged, 62, control(62).Max}));
}

// The wheel acts on the control under the last move's position, whatever position the wheel event
// names; before any move it looks at 0, 0, where nothing lies. A move onto empty ground leaves no
// control active for the keys.
TEST_F(MasterPanelsTest, WheelActsAtTheLastMovePosition) {
    CMN_MSTtabCon table;
    EXPECT_FALSE(widget_events::wheel(table, middleOf(control(4)), 120));
    EXPECT_TRUE(page.calls.empty());

    widget_events::hover(table, middleOf(control(4)));
    EXPECT_EQ(table.msX(), middleOf(control(4)).x());
    EXPECT_TRUE(parameterState().ACT_READY);
    (void)widget_events::wheel(table, {5, 5}, 120);
    ASSERT_FALSE(page.calls.empty());
    EXPECT_EQ(page.calls.back().index, 4) << "Tune, under the last move";

    widget_events::hover(table, {5, 5});
    EXPECT_FALSE(parameterState().ACT_READY);
    page.calls.clear();
    EXPECT_FALSE(widget_events::wheel(table, middleOf(control(4)), 120));
    EXPECT_TRUE(page.calls.empty());
}

// A single redraw shows the value MST_PAR holds; Par_SetValueMT leaves a hidden control alone while
// Par_SetValueM draws any control named, listed or not, at its own place.
TEST_F(MasterPanelsTest, SingleRedrawsDrawOneControlFromItsValue) {
    CMN_MSTtabCon table;
    (void)table.grab();
    const QImage tuneBefore = area(table, 4);
    setMasterValue(4, 40);
    table.Par_SetValueMT(4);
    EXPECT_NE(area(table, 4), tuneBefore);

    const QImage skinUnderGm = area(table, 18);
    setMasterValue(18, 1);
    table.Par_SetValueMT(18);
    EXPECT_EQ(area(table, 18), skinUnderGm) << "General MIDI stays unseen";

    CMN_MSTmidiCon midi;
    (void)midi.grab();
    const QRect at(control(4).Left, control(4).Top, control(4).width, control(4).Height);
    const QImage before = midi.buffer().copy(at);
    midi.Par_SetValueM(4);  // a master table control on the MIDI panel's buffer
    EXPECT_NE(midi.buffer().copy(at), before);
}

// A skinned panel's paint starts from its background and shows the values of the moment; a plain
// panel's keeps what was drawn outside its controls, and shows the editor colour where nothing was.
TEST_F(MasterPanelsTest, PaintsShowTheValuesOfTheMoment) {
    CMN_MSTmidiCon midi;
    (void)midi.grab();
    const QImage shown = area(midi, 48);
    setMasterValue(48, 1);
    (void)midi.grab();
    EXPECT_NE(area(midi, 48), shown);
    setMasterValue(48, 0);
    (void)midi.grab();
    EXPECT_EQ(area(midi, 48), shown);
    EXPECT_NE(midi.background().pixel(3, 100), midi.background().pixel(300, 100)) << "skin, not a plain fill";

    CMN_MSTfxallocCon allocation;
    (void)allocation.grab();
    EXPECT_EQ(allocation.buffer().pixel(4, 44), QColor(20, 22, 24).rgba());
    {
        QPainter g(const_cast<QImage*>(&allocation.buffer()));
        g.fillRect(QRect(0, 40, 9, 8), Qt::red);
    }
    (void)allocation.grab();
    EXPECT_EQ(allocation.buffer().pixel(4, 44), QColor(Qt::red).rgba()) << "a plain panel's paint does not clear";
}

TEST(MasterPanelSkins, StyleAndKolorChooseTheSkin) {
    struct Case {
        int style;
        int kolor;
        SkinChoice skin;
    };
    for (const Case c : {Case{0, 0, SkinChoice::Group}, Case{0, 1, SkinChoice::Frame}, Case{0, 2, SkinChoice::None}, Case{1, 0, SkinChoice::LeftPart},
                         Case{1, 7, SkinChoice::LeftPart}, Case{2, 1, SkinChoice::RightPart}, Case{3, 0, SkinChoice::None},
                         Case{-1, 0, SkinChoice::None}})
        EXPECT_EQ(skinFor(c.style, c.kolor), c.skin) << c.style << "," << c.kolor;
}

}  // namespace master_panels_test
