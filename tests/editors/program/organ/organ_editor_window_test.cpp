// The organ-mode editor window offscreen: its frame (never shorter than its maximum height lets it
// be), its controls and panels at their places with the sets' gaps, a page button and the swap
// button reaching their handlers, the marks that follow the Globals switch, the accessor, the
// program of another organ-mode channel made current shown; a screenshot.

#include <gtest/gtest.h>

#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"

#include <QCoreApplication>
#include <QImage>

#include "editing/program/display/channel_selection.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/common/common_fx_panel.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/program/organ/organ_panel.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/inbound/incoming_controllers.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/parameter_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "organ_editor_fixture.h"
#include "platform/events/timer.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/punched_panel.h"
#include "widgets/widget_events.h"
#include "widgets/windows/answer_status_label.h"
#include "support/write_seam.h"

namespace organ_editor_window_test {
namespace {

using namespace QH7Edit;
using QH7Edit::Panel;  // other test files of the batch use LayerPage's Panel

class OrganEditorWindowTest : public organ_editor_fixture::OrganEditorFixture {
protected:
    static QRect inWindow(const QWidget& window, const QWidget& w) {
        return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
    }
    static void click(QWidget& w) {
        widget_events::press(w, QPoint(5, 5));
        widget_events::release(w, QPoint(5, 5));
    }
};

TEST_F(OrganEditorWindowTest, WideFormPlacesEveryControl) {
    QH7EditWin window(1600);
    EXPECT_EQ(window.windowTitle(), "QH7 Edit");
    EXPECT_EQ(window.size(), QSize(1420, 670));
    EXPECT_GE(window.maximumHeight(), window.height()) << "the drawbar panel, down to y 667, is never cut off";
    EXPECT_TRUE(window.isHidden());

    struct Expected {
        const QWidget* control;
        QRect place;
    };
    const Expected places[] = {
        {window.MoonC1(), {4, 2, 938, 56}},
        {window.ButCT(4), {672, 30, 79, 18}},
        {window.ButCT(5), {751, 30, 79, 18}},
        {window.ButCT(0), {514, 30, 79, 18}},
        {window.ButCT(1), {593, 30, 79, 18}},
        {window.ButCT(7), {435, 30, 79, 18}},
        {window.ButF(1), {29, 10, 48, 17}},
        {window.ButF(0), {77, 10, 48, 17}},
        {window.ButF(5), {125, 10, 48, 17}},
        {window.ButF(6), {29, 30, 48, 17}},
        {window.ButSG(2), {435, 10, 158, 17}},
        {window.LCD(), {196, 10, 222, 38}},
        {window.LRC_ASRP(), {945, 276, 467, 210}},
        {window.EnvASR(0), {967, 381, 205, 48}},
        {window.EnvASR(1), {1185, 381, 205, 48}},
        {window.GLASR(), {971, 331, 44, 15}},
        {window.ASRCap(1), {967, 306, 44, 15}},
        {window.ASRCap(2), {967, 331, 44, 15}},
        {window.LRC_LFO2(), {945, 169, 467, 103}},
        {window.GLLFO(), {966, 212, 55, 15}},
        {window.LRC_LFO1(), {945, 62, 467, 103}},
        {window.QHC_ToneWh(), {4, 62, 327, 210}},
        {window.CMN_FX(), {4, 276, 938, 107}},
        {window.QHC_EQ(), {331, 62, 611, 210}},
        {window.QHC_DrawBar(), {4, 387, 938, 280}},
    };
    for (const Expected& e : places) {
        ASSERT_NE(e.control, nullptr);
        EXPECT_EQ(inWindow(window, *e.control), e.place) << e.control->objectName().toStdString();
    }
    for (const int gap : {2, 3, 8}) EXPECT_EQ(window.ButCT(gap), nullptr);
    for (const int gap : {2, 3, 4}) EXPECT_EQ(window.ButF(gap), nullptr);
    EXPECT_EQ(window.ButSG(0), nullptr);
    EXPECT_EQ(window.ASRCap(0), nullptr);
    EXPECT_EQ(window.ButCT(6)->Caption, "LFO and ASR");
    EXPECT_TRUE(window.ButCT(6)->isHidden()) << "the wide form keeps the LFO and ASR panels in view";
    EXPECT_TRUE(window.GLASR()->isHidden());
    EXPECT_TRUE(window.GLLFO()->isHidden());
    EXPECT_TRUE(window.LRC_Fun()->isHidden());
    EXPECT_LT(window.QHC_Misc()->geometry().bottom(), 0);
    EXPECT_EQ(window.ButF(6)->toolTip(), "Info Page");

    // "Functions" brings the functions panel into the page area and takes the EQ out.
    click(*window.ButCT(1));
    EXPECT_EQ(window.LRC_Fun()->geometry(), QRect(331, 62, 611, 210));
    EXPECT_TRUE(window.LRC_Fun()->isVisibleTo(&window));
    EXPECT_EQ(window.QHC_EQ()->geometry(), QRect(-40, -400, 10, 210));
    EXPECT_FALSE(window.QHC_EQ()->isVisibleTo(&window));
    EXPECT_EQ(window.model().Fun_Win, 1);

    // "Pitch and Amp" shows its panel at the page's full width, made at that size.
    click(*window.ButCT(0));
    EXPECT_EQ(window.QHC_ModWin()->geometry(), QRect(331, 62, 611, 210));
    EXPECT_TRUE(window.QHC_ModWin()->isVisibleTo(&window));
    EXPECT_FALSE(window.LRC_Fun()->isVisibleTo(&window));
    EXPECT_EQ(window.model().Mod_Win, 1);
}

TEST_F(OrganEditorWindowTest, NarrowFormSwapsTheDrawbarsForTheColumn) {
    QH7EditWin window(1200);
    EXPECT_EQ(window.size(), QSize(945, 670));
    EXPECT_LE(window.maximumWidth(), 945);
    Button_Class& swap = *window.ButCT(6);
    EXPECT_FALSE(swap.isHidden());
    click(swap);
    EXPECT_EQ(swap.Caption, "Drawbars");
    EXPECT_EQ(window.QHC_DrawBar()->x(), -1500);
    EXPECT_EQ(window.LRC_ASRP()->pos(), QPoint(4, 276));
    EXPECT_EQ(window.LRC_LFO1()->pos(), QPoint(474, 276));
    EXPECT_EQ(window.LRC_LFO2()->pos(), QPoint(474, 383));
    const QWidget* over = window.childAt(200, 300);  // where the effects strip lies too
    EXPECT_TRUE(over == window.LRC_ASRP() || window.LRC_ASRP()->isAncestorOf(over)) << "the column lies above the strip";
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(shot.save("/tmp/organ_editor_narrow.png"));
    click(swap);
    EXPECT_EQ(swap.Caption, "LFO and ASR");
    EXPECT_EQ(window.QHC_DrawBar()->x(), 4);
    EXPECT_EQ(window.LRC_LFO2()->pos(), QPoint(945, 168));
}

// The Globals switch shows "GLB:" in the place of "ASR 2" and "GLOBAL" on LFO 2.
TEST_F(OrganEditorWindowTest, MarksFollowTheGlobalsSwitch) {
    QH7EditWin window(1600);
    setGlobals(true);
    New_ProgramModule::PRGGLB_SET_K();
    EXPECT_FALSE(window.GLASR()->isHidden());
    EXPECT_TRUE(window.ASRCap(2)->isHidden());
    EXPECT_FALSE(window.GLLFO()->isHidden());
    setGlobals(false);
    New_ProgramModule::PRGGLB_SET_K();
    EXPECT_TRUE(window.GLASR()->isHidden());
    EXPECT_FALSE(window.ASRCap(2)->isHidden());
    EXPECT_TRUE(window.GLLFO()->isHidden());
}

// One window at most; closing ends it and the next use makes a fresh one.
TEST_F(OrganEditorWindowTest, AccessorMakesOneWindowAndAFreshOneAfterClose) {
    QH7EditWin& first = QH7Win();
    EXPECT_EQ(&QH7Win(), &first);
    EXPECT_TRUE(QH7Win_win());
    EXPECT_TRUE(changeHub().isOpen<ProgramDisplay::OrganEditor>());
    first.model().MarkDirty(72);
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QH7Win_win());
    EXPECT_FALSE(changeHub().isOpen<ProgramDisplay::OrganEditor>());
    QH7EditWin& second = QH7Win();
    EXPECT_FALSE(second.model().Dirty[72]);
    EXPECT_EQ(second.QHC_EQ()->geometry(), QRect(331, 62, 611, 210));
}

// A drawbar controller received on the current channel raises the window's flag of that drawbar
// from the store's announcement of the organ key (the timer redraws it); one of another channel
// does not.
TEST_F(OrganEditorWindowTest, ADrawbarReceivedOnTheCurrentChannelIsFlaggedForRedraw) {
    QH7EditWin& window = QH7Win();
    const int channel = editState().CUR_CHANNEL;
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, organ_parameters::kSteps, 0);
    changeHub().notify({Subject::OrganParameter, channel + 1, 0, 73, 5});
    EXPECT_FALSE(window.model().Dirty[73]);
    ZR5_MIDI_Module::UpdateQH7DrawBar(73, 5);
    EXPECT_TRUE(window.model().Dirty[73]);
    EXPECT_EQ(window.model().TimCC().mode(), platform::Timer::Mode::Single);
    // An edit is redrawn by its own update at once, not a second time by the deferred redraw.
    const parameter_store::Key key = parameter_keys::organKey(channel, organ_parameters::kPreAmpResponse);
    const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(key);
    ASSERT_TRUE(range.has_value());
    ASSERT_EQ(parameter_store::parameterStore().set(key, range->max), parameter_store::Stored::Taken);
    EXPECT_FALSE(window.model().Dirty[organ_parameters::kPreAmpResponse]);
}

// On line the program an activation asks for is awaited: one not shown within the answer time-out
// is told in the window's status place, and the program shown takes it back.
TEST_F(OrganEditorWindowTest, AProgramThatStaysUnansweredIsToldUntilItIsShown) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    MIDI_Module::Set_OnOffLine(true);
    editState().ZR5EDIT[organ_editor_fixture::kOrganChannel]->QH7on.write(test_seam::key) = true;
    QH7EditWin& window = QH7Win();
    const AnswerStatusLabel& line = *window.AnswerStatus();
    ASSERT_TRUE(window.model().Event_Activate());
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_FALSE(line.isVisibleTo(&window));
    clock.advance(1);
    EXPECT_TRUE(line.isVisibleTo(&window));
    EXPECT_EQ(line.text().toStdString(), RequestTransaction::kNoAnswerText);
    changeHub().notify({Subject::ProgramShown, organ_editor_fixture::kOrganChannel});
    EXPECT_FALSE(line.isVisibleTo(&window));
    window.close();
    MIDI_Module::Set_OnOffLine(false);
    platform::setTimerFactory(nullptr);
}

// Another channel with an organ-mode program made current (the main window's channel bar) brings
// that program onto the open editor, from the values the editor holds: its name, and its drawbars
// hidden while its Mode is LIVE.
TEST_F(OrganEditorWindowTest, TheOpenEditorFollowsAChannelMadeCurrent) {
    constexpr int kOtherChannel = 4;
    constexpr int kDrawbar = organ_parameters::kFirstDrawbar + 1;
    const auto organProgram = [](int channel, const char* name, int mode) {
        ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(channel)];
        program.QH7on.write(test_seam::key) = true;
        program.Rename(test_seam::key, name);
        editState().QH7_MODE[static_cast<std::size_t>(channel)] = true;
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, organ_parameters::kMode, mode);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, kDrawbar, 5);
    };
    organProgram(organ_editor_fixture::kOrganChannel, "Jazz Organ", 0);
    organProgram(kOtherChannel, "Gospel", 1);
    QH7EditWin& window = QH7Win();
    window.ShowLcd(ProgramDisplay::ProgramLcd(organ_editor_fixture::kOrganChannel));
    window.model().DisplayKB();
    const auto& panel = static_cast<const OrganPanels::OrganPanelCanvas&>(*window.QHC_DrawBar());
    const StSVirPRGCont& d = *New_ProgramModule::organControl(kDrawbar);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    const auto drawbarHidden = [&] {
        (void)window.grab();
        const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
        return rgb(panel.buffer().copy(area)) == rgb(panel.skin().copy(area));  // the skin shows where it is
    };
    ASSERT_EQ(window.LCD()->nameCap, "Jazz Organ");
    ASSERT_FALSE(drawbarHidden());

    ZR5_Program_Setup_Module::Select_Prg_Channel(kOtherChannel);
    EXPECT_EQ(window.LCD()->nameCap, "Gospel");
    EXPECT_TRUE(drawbarHidden());
    window.close();
}

TEST_F(OrganEditorWindowTest, Screenshot) {
    QH7EditWin window(1600);
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save("/tmp/organ_editor.png"));
    EXPECT_EQ(shot.size(), QSize(1420, 670));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace
}  // namespace organ_editor_window_test
