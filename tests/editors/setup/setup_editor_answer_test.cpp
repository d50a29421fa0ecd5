// The setup editor and its effect windows against the simulated instrument when it stops
// answering: a zone chosen shows that zone's own values at once, never the zone shown before under
// the new number, and an edit goes to it; a base, zone or effect section that stays unanswered is
// told in the window's status place after the answer time-out, and its late arrival takes the text
// back.

#include <QApplication>

#include <functional>
#include <optional>

#include "editing/setup/base/setup_display.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "protocol/protocol_fixture.h"
#include "setup_controls_fixture.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/widget_events.h"
#include "widgets/windows/answer_status_label.h"

namespace setup_editor_answer_test {
namespace {

// A zone on MIDI channel `channel` over keys low..high.
sim::Bytes keyZone(int channel, int low, int high) {
    sim::Bytes z = sim::SetupMemory::emptyZone();
    z.setU8(3, static_cast<std::uint8_t>(channel));
    z.setU8(18, static_cast<std::uint8_t>(low));
    z.setU8(19, static_cast<std::uint8_t>(high));
    return z;
}

// Zone z of the instrument: keys 40 z .. 40 z + 30 on channel z + 1; the editor's own copy of it
// keys 10 z .. 10 z + 5.
sim::Bytes instrumentZone(int z) { return keyZone(z + 1, 40 * z, 40 * z + 30); }
sim::Bytes editorZone(int z) { return keyZone(z + 1, 10 * z, 10 * z + 5); }

class SetupEditorAnswer : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        setup_controls_fixture::installSetupControls();  // the setup display among them
        MIDI_Module::Set_OnOffLine(true);
        sim::SetupParts parts;
        parts.name = "Trio";
        parts.zones = {instrumentZone(0), instrumentZone(1), instrumentZone(2)};
        instrument().store.editSetup = sim::SetupMemory(parts);
        setup_in_edit_fixture::fill(editState().ZR5SET, "Trio", {editorZone(0), editorZone(1), editorZone(2)});
    }
    void TearDown() override {
        releaseSetupAuxWindow();
        releaseSetupEqComp();
        releaseSetupWin();
        New_SetupModule::RemoveSetupPageHandlers();
        ProtocolTest::TearDown();
    }
    void run(int ms = 1) {
        deliver();
        clock.advance(ms);
        deliver();
    }
    void choose(SetupEditorWin& w, int zone) {
        widget_events::press(*w.ButZ(zone), {5, 5});
        widget_events::release(*w.ButZ(zone), {5, 5});
    }
    static std::pair<int, int> keysShown(SetupEditorWin& w) {
        const ZoneKeyClass& bar = *static_cast<SetupEditor::SetupZoneCon*>(w.ZonePanel())->ZoneKey();
        return {bar.mValueL, bar.mValueR};
    }
    static std::string shown(const AnswerStatusLabel& line) {
        return line.isVisibleTo(line.parentWidget()) ? line.text().toStdString() : "";
    }
    static std::string status(SetupEditorWin& w) { return shown(*w.AnswerStatusLine()); }
    void silence() { instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Delay, 2, -1, 0, -1}); }
};

TEST_F(SetupEditorAnswer, AZoneChosenWhileSilentShowsItsOwnValuesAndIsToldUntilItArrives) {
    SetupEditorWin& w = SetupWin();
    w.model().ActivateMe();
    run(100);
    choose(w, 2);
    run(100);
    ASSERT_EQ(keysShown(w), std::make_pair(80, 110)) << "zone 3 as the instrument holds it";

    silence();
    choose(w, 1);
    EXPECT_EQ(w.SwZones()->Value(), 1);
    EXPECT_EQ(keysShown(w), std::make_pair(10, 15)) << "zone 2 as the editor holds it, not zone 3";
    run(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_EQ(status(w), "");
    run(100);
    EXPECT_EQ(status(w), RequestTransaction::kNoAnswerText);

    instrument().faults.clear();
    instrument().releaseDelayed();
    run();
    EXPECT_EQ(keysShown(w), std::make_pair(40, 70)) << "zone 2 as the instrument holds it";
    EXPECT_EQ(status(w), "");
}

// The base and the zone asked for on activation: the text stays while either is unanswered.
TEST_F(SetupEditorAnswer, AnActivationUnansweredIsToldUntilBothBaseAndZoneArrive) {
    silence();
    SetupEditorWin& w = SetupWin();
    w.model().ActivateMe();
    run(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(status(w), RequestTransaction::kNoAnswerText);
    instrument().faults.clear();
    w.model().Display_Base();  // as if the base alone came
    EXPECT_EQ(status(w), RequestTransaction::kNoAnswerText) << "the zone is still unanswered";
    instrument().releaseDelayed();
    run();
    EXPECT_EQ(status(w), "");
    EXPECT_EQ(keysShown(w), std::make_pair(0, 30));
}

// A refused base or zone request ends the wait at once with the reason; the time-out adds nothing.
TEST_F(SetupEditorAnswer, ARefusedActivationIsToldAtOnceWithTheErrorStatus) {
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Refuse, 8, -1, 0, 1});
    SetupEditorWin& w = SetupWin();
    w.model().ActivateMe();
    run(100);
    EXPECT_EQ(status(w), "Error  ID#0 D: 11 M: 0 S: 0 I: 0 F: 8");
    run(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(status(w), "Error  ID#0 D: 11 M: 0 S: 0 I: 0 F: 8");
    const AnswerStatusLabel& line = *w.AnswerStatusLine();
    EXPECT_GE(line.width(), line.fontMetrics().horizontalAdvance(line.text())) << "the text shows whole";
    EXPECT_TRUE(w.rect().contains(line.geometry())) << "inside the window";
}

// Setup FX and the setup EQ and compressor window each ask for the effect section on activation.
TEST_F(SetupEditorAnswer, TheEffectWindowsTellAnUnansweredEffectSectionUntilItArrives) {
    const auto tells = [this](QWidget& w, const AnswerStatusLabel& line) {
        silence();
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(w.isActiveWindow()) << w.windowTitle().toStdString();
        run(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_EQ(shown(line), RequestTransaction::kNoAnswerText) << w.windowTitle().toStdString();
        instrument().faults.clear();
        instrument().releaseDelayed();
        run();
        EXPECT_EQ(shown(line), "") << w.windowTitle().toStdString();
        w.close();
        QApplication::processEvents();
    };
    tells(Setup_AFX(), *Setup_AFX().AnswerStatus());
    tells(SetupEQCOMP(), *SetupEQCOMP().AnswerStatus());
}

// A value edited while the section a window asked for on activation is on its way (the user is
// faster than the instrument's answer, which holds the value before the edit): the edit stays in
// the window and the editor's values, and the instrument holds it.
struct EditBeforeAnswer {
    const char* section;
    int control;  // its number in the setup control table
    int zone;     // the control's zone (0 for a base or effects value)
    int edited;   // the value the control is set to
    std::function<void()> activate;
    std::function<int(const sim::SetupMemory&)> held;  // the value as the instrument holds it
};

TEST_F(SetupEditorAnswer, AnEditMadeBeforeTheActivationsSectionArrivesIsKept) {
    const EditBeforeAnswer cases[] = {
        {"base", 1005, 0, 99, [] { SetupWin().model().ActivateMe(); },  // the ribbon's centre
         [](const sim::SetupMemory& s) { return sim::at(s.base(), 5); }},
        {"zone", 17, 0, 20, [] { SetupWin().model().ActivateMe(); },  // its lowest key
         [](const sim::SetupMemory& s) { return sim::at(s.zone(0), 18); }},
        {"effects", 3167, 0, 2,  // the aux 1 override
         [] {
             Setup_AFX().show();
             Setup_AFX().activateWindow();
             QApplication::processEvents();
         },
         [](const sim::SetupMemory& s) { return sim::at(s.effects(), 167); }},
    };
    for (const EditBeforeAnswer& c : cases) {
        SCOPED_TRACE(c.section);
        instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Delay, 2, -1, 0, -1});
        c.activate();
        deliver();
        ASSERT_GT(instrument().delayedCount(), 0U) << "the section is asked for, not yet answered";

        StSVirPRGCont& control = *New_SetupModule::setupControl(c.control);
        const std::optional<int> before = control.storedValue(0, c.zone);
        control.PutValue(0, c.zone, c.edited);
        const std::optional<int> edited = control.storedValue(0, c.zone);
        ASSERT_NE(edited, before) << "the edit changes the value";
        deliver();
        instrument().faults.clear();
        instrument().releaseDelayed();
        run();

        EXPECT_EQ(control.storedValue(0, c.zone), edited) << "the editor's value";
        EXPECT_EQ(control.mValue, c.edited) << "the window's control";
        EXPECT_EQ(c.held(instrument().store.editSetup), edited) << "the instrument's value";
        Setup_AFX().close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace setup_editor_answer_test
