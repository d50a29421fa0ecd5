// The editor's side of the JACK master EQ test (see master_eq_jack_session.h): the real application
// (start-up, main window offscreen, MIDI on JACK) opens the master EQ and compressor window on the
// master effects block the simulated instrument, in another process, holds, and turns its knobs on
// line and off line. Exits 0 when every step passed. With --probe it only tells, by its exit status,
// whether a JACK server answers. Every wait is bounded and says what it waited for; the places
// turned are the ones the panels laid their controls at.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/bars/main_bar_actions.h"
#include "app/bars/mode_bar.h"
#include "app/main_window/main_window.h"
#include "editors/master/master_eq_window.h"
#include "editors/master/master_panels.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "master_eq_jack_session.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "platform/notices/notices.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

using namespace master_eq_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::click;
using jack_app::SentMessages;
using jack_app::settles;

// The master value of a field and the value its control shows.
long long stored(int n) { return New_MasterModule::masterValue(n).value_or(-9999); }
int shown(int n) { return New_MasterModule::masterControl(n)->mValue; }
bool holds(int n, int value) { return stored(n) == value && shown(n) == value; }

// The controls count a turn toward the user (a negative angle) as positive, stepped by the
// wheel-direction preference: this turn steps a value up by one.
int stepUp() { return editState().Pref_Control[0] > 0 ? -120 : 120; }

bool isController(const platform::ByteBuffer& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

// The parameter changes among the messages sent from `from` on, read as the instrument reads them:
// with the address parts that the messages before them left in force.
std::vector<sim::ParameterChange> changesSince(const SentMessages& sent, std::size_t from) {
    sim::SimulatedInstrument reader;
    std::size_t before = reader.parameterChanges.size();
    for (std::size_t i = 0; i < sent.messages.size(); ++i) {
        if (i == from) before = reader.parameterChanges.size();
        if (isController(sent.messages[i])) reader.receive(sent.messages[i]);
    }
    if (from >= sent.messages.size()) before = reader.parameterChanges.size();
    return {reader.parameterChanges.begin() + static_cast<std::ptrdiff_t>(before), reader.parameterChanges.end()};
}

// Whether everything sent from `from` on is controller messages that make exactly `expected`.
bool sentExactly(const SentMessages& sent, std::size_t from, const std::vector<sim::ParameterChange>& expected) {
    bool onlyControllers = true;
    for (std::size_t i = from; i < sent.messages.size(); ++i) onlyControllers = onlyControllers && isController(sent.messages[i]);
    const std::vector<sim::ParameterChange> changes = changesSince(sent, from);
    for (const sim::ParameterChange& c : changes)
        std::printf("editor: sent change obj %d sub %d (%d, %d, %d) = %d\n", c.object, c.sub, c.first, c.second, c.third,
                    c.value);
    return onlyControllers && changes == expected;
}

bool askedSince(const SentMessages& sent, std::size_t from) {
    for (std::size_t i = from; i < sent.messages.size(); ++i)
        if (asksForMasterEffects(sent.messages[i])) return true;
    return false;
}

bool windowActive() { return MasterEQCOMP_Win() && MasterEQCOMP().isVisible() && MasterEQCOMP().isActiveWindow(); }

// The mode bar's "EQ + COMP" button opens the window, active; it asks for the master effects
// section and shows what comes: the values `expected` gives, by field.
bool opensTheWindow(SentMessages& sent, const std::vector<std::pair<int, int>>& expected, const std::string& when) {
    const std::size_t mark = sent.messages.size();
    click(*app::VMAIN().MainBar()->ButM(app::MainBarActions::kModeEqComp));
    if (!check(runUntil(windowActive), "the \"EQ + COMP\" button opens the window, active" + when)) return false;
    bool passed = check(MasterEQCOMP().windowTitle() == "Master  EQ and Compressor", "the window is the master's");
    passed = check(runUntil([&] { return askedSince(sent, mark); }), "it asks for the master effects section" + when) &&
             passed;
    const bool filled = runUntil([&] {
        for (const auto& [n, value] : expected)
            if (!holds(n, value)) return false;
        return true;
    });
    if (!filled) {
        for (const auto& [n, value] : expected)
            std::printf("editor: field %d holds %lld and shows %d, not %d\n", n, stored(n), shown(n), value);
    }
    passed = check(filled, "the window shows the section's values" + when) && passed;
    return check(settles(sent), "the section's exchange settles") && passed;
}

// A move over the knob of field n on the panel, then one wheel step up there: the field takes
// `value` and its control shows it.
bool turnsUp(MasterPanels::MasterPanelCanvas& panel, int n, int value) {
    const StSVirPRGCont& d = *New_MasterModule::masterControl(n);
    const QPoint at(d.Left + d.width / 2, d.Top + d.Height / 2);
    if (!check(d.Visible && panel.FindControl(at.x(), at.y()) == n, "the panel lays out field " + std::to_string(n)))
        return false;
    widget_events::hover(panel, at);
    (void)widget_events::wheel(panel, at, stepUp());
    const bool taken = holds(n, value);
    if (!taken) std::printf("editor: field %d holds %lld and shows %d\n", n, stored(n), shown(n));
    return check(taken, "a wheel step takes field " + std::to_string(n) + " to " + std::to_string(value));
}

// One step on the Bass "Gain" and one on the Low Band "Ratio" send exactly their master parameter
// changes, in order.
bool turnsTheKnobs(SentMessages& sent) {
    const std::size_t mark = sent.messages.size();
    MasterEqCompWindow& w = MasterEQCOMP();
    bool passed = turnsUp(*w.CMN_MSTeq(), kBassGain.number, kEditedBassGain);
    passed = turnsUp(*w.CMN_MSTcomp(), kLowRatio.number, kEditedLowRatio) && passed;
    passed = check(settles(sent), "the edits' exchange settles") && passed;
    return check(sentExactly(sent, mark, expectedChanges()),
                 "exactly the gain's and then the ratio's master parameter change go out") && passed;
}

// Someone sets the Low Band "Attack" on the instrument's panel; the close button closes the window,
// and opened again it shows the section as the instrument now holds it.
bool reopensOnTheHeldSection(SentMessages& sent) {
    transport().outport->send(sim::masterPanelCue(kLowAttack, kPanelLowAttack));
    click(*MasterEQCOMP().ExitC());
    if (!check(runUntil([] { return !MasterEQCOMP_Win(); }), "the close button closes the window")) return false;
    return opensTheWindow(sent,
                          {{kBassGain.number, kEditedBassGain},
                           {kLowRatio.number, kEditedLowRatio},
                           {kLowAttack, kPanelLowAttack}},
                          " again");
}

// Off line a step on the Bass "Gain" changes the shown value and sends nothing.
bool editsOffLine(SentMessages& sent) {
    editState().offline = false;  // the editor goes off line (the flag means on line)
    const std::size_t mark = sent.messages.size();
    bool passed = turnsUp(*MasterEQCOMP().CMN_MSTeq(), kBassGain.number, kOffLineBassGain);
    passed = check(settles(sent), "nothing is under way") && passed;
    // Off line the program may go on asking who is there; the edit itself sends nothing.
    bool nothing = true;
    for (std::size_t i = mark; i < sent.messages.size(); ++i)
        nothing = nothing && sent.messages[i] == Identity_Module::kIdentityRequest;
    if (!nothing) std::printf("editor: %zu messages sent\n", sent.messages.size() - mark);
    return check(nothing, "off line, the edit sends nothing") && passed;
}

bool editsTheMasterEq(SentMessages& sent) {
    // A notice would take the focus from the window.
    platform::StderrNotices printed;
    platform::setNotices(&printed);
    bool passed = opensTheWindow(
        sent, {{kBassGain.number, kOldBassGain}, {kLowRatio.number, kOldLowRatio}, {kLowAttack, kOldLowAttack}}, "");
    passed = passed && turnsTheKnobs(sent);
    passed = passed && reopensOnTheHeldSection(sent);
    passed = passed && editsOffLine(sent);
    platform::setNotices(nullptr);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, editsTheMasterEq, releaseMasterEqComp);
}
