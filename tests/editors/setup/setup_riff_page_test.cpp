// The riff page: its tempo fields by cases, and the page offscreen: its slots and embedded controls
// at their places, the inactive riff's hidden controls, the bars, learn buttons, tempo and position
// fields reaching the setup values, the frame drawn and removed with "Active", the stop bar's range,
// and its place in the setup window; one screenshot.

#include "editors/setup/zone/setup_riff_page.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common_knob_pad_fixture.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/setup_editor_window.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/widget_events.h"

namespace setup_riff_page_test {

namespace rp = SetupEditor::RiffPage;
using SetupEditor::SetupRiffCon;

// TempoOf reads a positive stored tempo as hundredths of a beat per minute: 12345 divides by 100
// into 123 with 45 left over. Zero and the negative values hide both fields. A stored 1 is a
// special case and not 0.01 BPM: the two extra arguments, here 96 and 25, are returned unchanged.
TEST(RiffTempoFields, ASourceHidesThemAndATempoSplitsIntoBeatsAndHundredths) {
    struct Case {
        int stored;
        bool visible;
        int bpm, hundredths;
    };
    for (const Case& c : {Case{-2, false, 0, 0}, Case{-1, false, 0, 0}, Case{0, false, 0, 0}, Case{12000, true, 120, 0},
                          Case{12345, true, 123, 45}, Case{9950, true, 99, 50}, Case{1, true, 96, 25}}) {
        const rp::TempoShown t = rp::TempoOf(c.stored, 96, 25);
        EXPECT_EQ(t.visible, c.visible) << c.stored;
        // A hidden case compares nothing but its visibility, so the zeros in its row promise
        // nothing about what TempoOf returns there.
        if (c.visible) {
            EXPECT_EQ(t.bpm, c.bpm) << c.stored;
            EXPECT_EQ(t.hundredths, c.hundredths) << c.stored;
        }
    }
}

// Each test builds its own page, or takes the one in the setup window, after seeding the values it
// needs. The learn dialog outlives the page that opened it, so the destructor releases it and the
// next test starts without one.
class RiffPageTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    ~RiffPageTest() override {
        if (NoteCatchExists()) releaseNoteCatch();
    }
    // Brings a page up without a host. Update reads the current zone, so CUR_Zone and the stored
    // values must be set before this call; the final grab makes Qt lay out and paint the page even
    // though no screen shows it.
    static void shown(SetupRiffCon& page) {
        page.Update(editState().CUR_Zone);
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
    // Grabs anew on each call, so the pixel reflects the page's present state and not an earlier
    // painting.
    static QRgb bufferPixel(SetupRiffCon& page, QPoint at) { return pixelAt(page.grab().toImage(), at); }
};

TEST_F(RiffPageTest, OpensWithItsSlotsAndEmbeddedControlsAtTheirPlaces) {
    stored(0, rp::kActive) = 1;
    SetupRiffCon page;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(page.CntPCount(), 20);
    EXPECT_EQ(page.FindControl(110, 30), 257);
    EXPECT_EQ(page.FindControl(400, 30), 260);
    EXPECT_EQ(page.FindControl(700, 140), 275);
    for (const int n : {265, 266, 267, 268, 269}) {  // the bars alone show and edit them
        const StSVirPRGCont& d = control(n);
        EXPECT_FALSE(d.Visible) << n;
        // The probe lies 5 pixels inside the control's own rectangle, so a slot still answering
        // for it would be found there.
        EXPECT_NE(page.FindControl(d.Left + 5, d.Top + 5), n);
    }
    EXPECT_EQ(page.ParZT()->geometry(), QRect(159, 56, 336, 20));
    EXPECT_EQ(page.ParZR()->geometry(), QRect(159, 86, 336, 20));
    EXPECT_EQ(page.ParRN()->geometry(), QRect(159, 135, 336, 20));
    EXPECT_EQ(page.SetKZ(2)->geometry(), QRect(499, 136, 26, 13));
    EXPECT_EQ(page.STT(1)->text(), "Release:");
    EXPECT_EQ(page.ParW(1)->geometry(), QRect(350, 234, 361, 24));
    EXPECT_EQ(page.ParW(2)->geometry(), QRect(717, 234, 41, 24));
    // The tempo fields are numbered from 1: ParW(1) holds the beats and ParW(2) the hundredths.
    EXPECT_EQ(page.ParW(0), nullptr);
    EXPECT_EQ(page.ParSTART(1)->geometry(), QRect(270, 260, 40, 24));
    EXPECT_EQ(page.ParSTOP(2)->geometry(), QRect(315, 286, 40, 24));
    // HideMe parks the page instead of only hiding it: with its top at -1001 and a height of 10 it
    // lies wholly above the visible area.
    page.HideMe();
    EXPECT_EQ(page.geometry(), QRect(70, -1001, 20, 10));
}

TEST_F(RiffPageTest, AnInactiveRiffShowsActiveAndSongAndTheTempoByItselfWithNoFrame) {
    stored(0, rp::kActive) = 0;
    stored(0, rp::kTempo) = 12000;
    SetupRiffCon page;
    shown(page);
    EXPECT_FALSE(page.ParZT()->isVisibleTo(&page));
    EXPECT_FALSE(page.SetKZ(0)->isVisibleTo(&page));
    EXPECT_FALSE(page.ParSTART(0)->isVisibleTo(&page));
    EXPECT_TRUE(page.ParW(1)->isVisibleTo(&page));
    EXPECT_EQ(page.ParW(1)->mValue, 120);
    EXPECT_EQ(page.FindControl(200, 190), -1);  // "Loop" hidden
    EXPECT_EQ(page.FindControl(110, 30), 257);
    const QRgb frameColour = rp::kFrameColour;
    // The point (400, 170) lies on the frame's line, so this one pixel tells whether the frame is
    // drawn.
    EXPECT_NE(bufferPixel(page, {400, 170}), frameColour);
    // Switching the riff on through its LED shows the group and draws the frame.
    const QPoint led = valueOf(257);
    widget_events::press(page, led);
    widget_events::release(page, led);
    EXPECT_EQ(stored(0, rp::kActive), 1);
    EXPECT_TRUE(page.ParZT()->isVisibleTo(&page));
    EXPECT_EQ(page.FindControl(200, 190), 262);
    EXPECT_EQ(bufferPixel(page, {400, 170}), frameColour);
    // And off again: the frame and the hidden controls leave nothing behind.
    widget_events::press(page, led);
    widget_events::release(page, led);
    EXPECT_NE(bufferPixel(page, {400, 170}), frameColour);
    // The first point is in the row where "Loop" was drawn, the second is bare page. Equal colours
    // mean the background was painted over the control when it was hidden.
    EXPECT_EQ(bufferPixel(page, {250, 194}), bufferPixel(page, {700, 380}));
}

TEST_F(RiffPageTest, TheBarsEditTheirCellsAndShowBothEndsFromTheStoredValues) {
    stored(0, rp::kActive) = 1;
    stored(0, rp::kTriggerLow) = 30;
    stored(0, rp::kTriggerHigh) = 90;
    SetupRiffCon page;
    shown(page);
    EXPECT_EQ(page.ParZT()->mValueL, 30);
    // The bar's signal is emitted directly in place of a mouse drag. Only the high end is passed;
    // the page stores it and then sets the bar from both stored ends, giving 30 and 80.
    emit page.ParZT()->ValueChangedR(80);
    EXPECT_EQ(stored(0, rp::kTriggerHigh), 80);
    EXPECT_EQ(page.ParZT()->KeyL, 30);  // the low end from the stored value
    EXPECT_EQ(page.ParZT()->KeyR, 80);
    // The root note is a single key, so one signal from the low end moves both ends of its bar to
    // 64.
    emit page.ParRN()->ValueChangedL(64);
    EXPECT_EQ(stored(0, rp::kRootNote), 64);
    EXPECT_EQ(page.ParRN()->KeyL, 64);
    EXPECT_EQ(page.ParRN()->KeyR, 64);
    // A move signal makes the low release value the active parameter; the pointer comparison shows
    // that it is the very entry of the control table, not a copy.
    emit page.ParZR()->MoveL(1, 1);
    EXPECT_EQ(parameterState().STSACT, &control(rp::kReleaseLow));
    EXPECT_TRUE(parameterState().ACT_READY);
}

TEST_F(RiffPageTest, ALearnButtonOpensTheDialogOnItsBarsRangeForTheZoneGiven) {
    stored(1, rp::kActive) = 1;
    stored(1, rp::kReleaseLow) = 40;
    stored(1, rp::kReleaseHigh) = 50;
    editState().CUR_Zone = 1;
    SetupRiffCon page;
    // In the setup window the page host sets ZIndex; a page built by itself needs it set by hand,
    // to match CUR_Zone.
    page.ZIndex = 1;
    shown(page);
    QWidget& learn = *page.SetKZ(1);
    widget_events::press(learn, {5, 5});
    widget_events::release(learn, {60, 40});  // anywhere
    ASSERT_TRUE(NoteCatchExists());
    EXPECT_EQ(NoteCatch().model().TypeX, "S468");
    EXPECT_EQ(NoteCatch().model().Lindex, 1);
    EXPECT_EQ(NoteCatch().model().ValueL, 40);
    EXPECT_EQ(NoteCatch().model().ValueH, 50);
}

TEST_F(RiffPageTest, TheTempoAndPositionFieldsReachTheZonesValuesAndOffLineSendNothing) {
    // Recording starts before the page is made, so the final check covers its opening as well as
    // the edits. The offline flag is left alone here; it must be true for anything to be sent.
    test_support::SentMidi sent;
    stored(0, rp::kActive) = 1;
    stored(0, rp::kTempo) = 12000;
    stored(0, rp::kStartBar) = 5;
    SetupRiffCon page;
    shown(page);
    EXPECT_EQ(page.ParSTOP(0)->Min, 5);  // the stop admits bars from the start bar on
    EXPECT_EQ(page.ParSTART(0)->mValue, 5);
    // The two tempo fields store into separate values, beats and hundredths, which the last step
    // below reads back as 96 and 45.
    emit page.ParW(2)->ValueChanged(45);
    EXPECT_EQ(stored(0, rp::kTempoFraction), 45);
    emit page.ParW(1)->ValueChanged(96);
    EXPECT_EQ(stored(0, rp::kTempoBpm), 96);
    emit page.ParSTART(1)->ValueChanged(3);
    EXPECT_EQ(stored(0, 251), 3);
    emit page.ParSTOP(2)->ValueChanged(480);
    EXPECT_EQ(stored(0, 255), 480);
    // "BPM" just chosen (the tempo stored as 1) shows the zone's own BPM and hundredths.
    stored(0, rp::kTempo) = 1;
    // Writing a stored value gives no notice, so the page has to be told to read the tempo again.
    page.UpdateRF(0);
    EXPECT_EQ(page.ParW(1)->mValue, 96);
    EXPECT_EQ(page.ParW(2)->mValue, 45);
    EXPECT_TRUE(sent.messages.empty());
}

// The hundredths are one zone edit: kept, announced once, sent once under their row's address and
// held to their row's range; the field shows them as typed, not the stored tempo's own hundredths.
TEST_F(RiffPageTest, TheHundredthsAreOneZoneEditHeldToTheirRow) {
    namespace sp = setup_parameters;
    stored(0, rp::kActive) = 1;
    stored(0, rp::kTempo) = 12000;
    SetupRiffCon page;
    shown(page);
    int announced = 0;
    // The filter admits only this parameter in zone 0, so other notices are not counted. The
    // subscription must stay in scope while counting, and the counter is declared first so that it
    // outlives it.
    const Subscription counting = changeHub().subscribe(
        {Subject::SetupInEditZoneValue, kAny, 0, rp::kTempoFraction}, [&announced](const Change&) { ++announced; });
    test_support::SentMidi sent;
    editState().offline = true;  // on line
    // Address and range come from the parameter table, so the cases follow the row if its limits
    // change.
    const sp::Address& a = sp::at(rp::kTempoFraction).address;
    const parameter_facts::Range& range = sp::at(rp::kTempoFraction).range;
    struct Case {
        int typed, kept;
    };
    std::size_t sentSoFar = 0;
    // The middle case is one past the top and must be held to the maximum; the last shows that the
    // lower limit itself is accepted.
    for (const Case& c : {Case{45, 45}, Case{range.max + 1, range.max}, Case{range.min, range.min}}) {
        // Both are reset for each case, so a 1 afterwards belongs to this edit alone.
        announced = 0;
        editState().SetupHasChanged = 0;
        emit page.ParW(2)->ValueChanged(c.typed);
        EXPECT_EQ(stored(0, rp::kTempoFraction), c.kept) << c.typed;
        EXPECT_EQ(page.ParW(2)->mValue, c.kept) << c.typed;
        EXPECT_EQ(announced, 1) << c.typed;
        EXPECT_EQ(editState().SetupHasChanged, 1) << c.typed;
        // Read from the first message on: a message leaves out the address parts it shares with the last.
        const std::vector<test_support::SentNrpn> messages = test_support::readNrpn(sent.messages);
        // The whole recording is read again each time, so the expected count grows 1, 2, 3 and the
        // last message is the one this case sent.
        ASSERT_EQ(messages.size(), ++sentSoFar) << c.typed;
        const test_support::SentNrpn& m = messages.back();
        EXPECT_EQ(m.object, 5);
        EXPECT_EQ(m.sub, 0);
        EXPECT_EQ((sp::Address{m.first, m.second, m.third}), a);
        EXPECT_EQ(m.value(), c.kept);
    }
    EXPECT_EQ(page.ParW(1)->mValue, 120);  // the tempo's own field stays
}

TEST_F(RiffPageTest, IsTheSetupWindowsPage7) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(7);
    auto* page = dynamic_cast<SetupRiffCon*>(w.model().pages().slot(7));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(110, 250, 786, 420));
    releaseSetupWin();
}

// All pages keep their controls' places in one shared table, so a page that lays out its own could
// shift another's and break its drawing and hit testing.
TEST_F(RiffPageTest, OpeningTheRiffOrDrumPadPageMovesNoOtherPagesControls) {
    auto place = [](int n) {
        const StSVirPRGCont& d = control(n);
        return QRect(d.Left, d.Top, d.width, d.Height);
    };
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(0);
    w.model().pages().DisplayCon(22);
    // Places are copied once their pages have been shown. These three are taken before page 20
    // opens and so cover both openings; the pad's place is taken after it and covers only the riff
    // page's.
    const QRect zoneKey = place(17), knob = place(440), common = place(1003);
    w.model().pages().DisplayCon(20);
    const QRect pad = place(4000);
    w.model().pages().DisplayCon(7);
    EXPECT_EQ(place(17), zoneKey);
    EXPECT_EQ(place(440), knob);
    EXPECT_EQ(place(1003), common);
    EXPECT_EQ(place(4000), pad);
    releaseSetupWin();
}

TEST_F(RiffPageTest, Screenshot) {
    stored(0, rp::kActive) = 1;
    // Shown as 125 beats and 50 hundredths, so both tempo fields have something to draw.
    stored(0, rp::kTempo) = 12550;
    stored(0, rp::kTriggerLow) = 36;
    stored(0, rp::kTriggerHigh) = 59;
    stored(0, rp::kRootNote) = 48;
    stored(0, rp::kStartBar) = 1;
    stored(0, 251) = 1;
    stored(0, rp::kStopBar) = 9;
    stored(0, 254) = 1;
    SetupRiffCon page;
    shown(page);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_riff_page.png")));
    // The picture is not compared with a reference; more than 8 colours only proves that the page
    // is not blank.
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_riff_page_test
