// The editor's side of the JACK setup pages test (see setup_pages_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) in setup mode opens the setup editor
// on the setup in edit the simulated instrument, in another process, holds, and edits through its
// controls, riff and switches pages. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers. Every wait is bounded and says what it waited for;
// the places pressed and turned are the ones the pages laid their controls at.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/core/instrument/midi_port_choices.h"
#include "editors/setup/frame/setup_editor_layout.h"
#include "editors/setup/pages/setup_controls_page.h"
#include "editors/setup/pages/setup_switches_page.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "jack_app_editor.h"
#include "jack_instrument_program.h"
#include "jack_sent_messages.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "setup_pages_jack_session.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/widget_events.h"

using namespace setup_pages_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::click;
using jack_app::SentMessages;
using jack_app::settles;

int stored(int n) { return New_SetupModule::SetupValue(kZone, n); }
StSVirPRGCont& control(int n) { return New_SetupModule::controlAt(n); }

// The controls count a turn toward the user (a negative angle) as positive, stepped by the
// wheel-direction preference: this turn steps a value up by one.
int stepUp() { return editState().Pref_Control[0] > 0 ? -120 : 120; }

// Inside a listed control near its right end, where its value is drawn.
QPoint valueOf(const StSVirPRGCont& d) { return {d.Left + d.width - 8, d.Top + d.Height / 2}; }

// A move over the place, then one wheel step up there.
void turnUp(QWidget& w, QPoint at) {
    widget_events::hover(w, at);
    (void)widget_events::wheel(w, at, stepUp());
}

// The parameter changes among the messages sent from `from` on, read as the instrument reads them:
// with the address parts that the messages before them left in force.
std::vector<sim::ParameterChange> changesSince(const SentMessages& sent, std::size_t from) {
    sim::SimulatedInstrument reader;
    std::size_t before = 0;
    for (std::size_t i = 0; i < sent.messages.size(); ++i) {
        if (i == from) before = reader.parameterChanges.size();
        const platform::ByteBuffer& m = sent.messages[i];
        if (m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0) reader.receive(m);
    }
    if (from >= sent.messages.size()) before = reader.parameterChanges.size();
    const auto first = reader.parameterChanges.begin() + static_cast<std::ptrdiff_t>(before);
    return {first, reader.parameterChanges.end()};
}

// Whether everything sent from `from` on is controller messages that make exactly `expected`.
bool sentExactly(const SentMessages& sent, std::size_t from, const std::vector<sim::ParameterChange>& expected) {
    bool onlyControllers = true;
    for (std::size_t i = from; i < sent.messages.size(); ++i) {
        const platform::ByteBuffer& m = sent.messages[i];
        onlyControllers = onlyControllers && m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0;
    }
    const std::vector<sim::ParameterChange> changes = changesSince(sent, from);
    for (const sim::ParameterChange& c : changes)
        std::printf("editor: sent change obj %d sub %d (%d, %d, %d) = %d\n", c.object, c.sub, c.first, c.second, c.third,
                    c.value);
    return onlyControllers && changes == expected;
}

// A request for the setup in edit's zone: F0 07 model device 0B 00 00 00 02 zone 00 ... (function 0).
bool asksForTheZone(const platform::ByteBuffer& m) {
    return m.size() >= 12 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(4) == 11 && m.u8(5) == 0 &&
           m.u8(6) == 0 && m.u8(7) == 0 && m.u8(8) == 2 && m.u8(9) == kZone && m.u8(10) == 0;
}

// The setup editor's page button of that caption and the page it shows (its index), from the
// editor's design table.
const SetupEditor::ButtonSpec* pageButton(const std::string& caption) {
    for (const SetupEditor::ButtonSpec& b : SetupEditor::kPageButtons)
        if (caption == b.caption) return &b;
    return nullptr;
}

// A click on the page button shows its page, and that page alone.
template <class Page>
Page* showsPage(const std::string& caption) {
    const SetupEditor::ButtonSpec* spec = pageButton(caption);
    Button_Class* button = spec != nullptr ? SetupWin().Butt(spec->index) : nullptr;
    if (!check(button != nullptr && button->isVisibleTo(&SetupWin()), "the editor shows the \"" + caption + "\" button"))
        return nullptr;
    click(*button);
    Page* page = nullptr;
    const bool shown = runUntil([&] {
        page = dynamic_cast<Page*>(SetupWin().model().pages().slot(spec->index));
        return page != nullptr && page->isVisible() && SetupWin().model().pages().shownPage() == spec->index;
    });
    return check(shown, "the \"" + caption + "\" button shows its page") ? page : nullptr;
}

// The mode bar's SETUP button and the Multi editor command open the setup editor, which asks for
// the setup's base and first zone and takes the zone's bend ranges.
bool opensTheSetupEditor(SentMessages& sent) {
    if (!jack_app::opensTheSetupEditorInSetupMode()) return false;
    const bool filled = runUntil([] {
        return editState().ZR5SET.NoOfZones == kZones && stored(kBendUp) == kOldBendUp &&
               stored(kBendUpCents) == kOldBendUpCents;
    });
    const bool passed = check(filled, "the editor takes the zone's bend ranges");
    return check(settles(sent), "the exchange of the setup's sections settles") && passed;
}

// One wheel step on the zone's "Bend Range Up ST" goes out as exactly its zone parameter change.
bool turnsTheBendRange(SentMessages& sent, SetupEditor::SetupControlsCon& page) {
    const StSVirPRGCont& bend = control(kBendUp);
    const QPoint at = valueOf(bend);
    if (!check(bend.Visible && page.FindControl(at.x(), at.y()) == kBendUp, "the page lays out the bend range"))
        return false;
    const std::size_t mark = sent.messages.size();
    turnUp(page, at);
    bool passed = check(stored(kBendUp) == kEditedBendUp && bend.mValue == kEditedBendUp,
                        "the step takes the zone's bend range up one, and the page shows it");
    passed = check(settles(sent), "the edit's exchange settles") && passed;
    return check(sentExactly(sent, mark, {zoneChange(kZoneSection, kBendUpThird, kEditedBendUp)}),
                 "exactly the bend range's zone parameter change goes out, with the new value") && passed;
}

// Someone sets the zone's "Bend Range Up CT" on the instrument's panel; the zone's button asks for
// the zone again and the shown page redraws both bend ranges as the instrument holds them.
bool showsTheZoneAgain(SentMessages& sent, SetupEditor::SetupControlsCon& page) {
    const std::size_t mark = sent.messages.size();
    transport().outport->send(sim::panelCue(kZone, kBendUpCentsByte, kPanelBendUpCents));
    click(*SetupWin().ButZ(kZone));
    const bool asked = runUntil([&] {
        for (std::size_t i = mark; i < sent.messages.size(); ++i)
            if (asksForTheZone(sent.messages[i])) return true;
        return false;
    });
    bool passed = check(asked, "the zone's button asks for the zone again");
    const bool shown = runUntil([&] {
        return stored(kBendUpCents) == kPanelBendUpCents && control(kBendUpCents).mValue == kPanelBendUpCents;
    });
    if (!shown) std::printf("editor: the page shows %d cents\n", control(kBendUpCents).mValue);
    passed = check(shown && page.isVisible(), "the controls page redraws the cents set on the panel") && passed;
    passed = check(stored(kBendUp) == kEditedBendUp && control(kBendUp).mValue == kEditedBendUp,
                   "and the edited bend range, as the instrument holds it") && passed;
    passed = check(settles(sent), "the zone's exchange settles") && passed;
    return check(changesSince(sent, mark).empty(), "showing the zone sends no parameter change") && passed;
}

// On the riff page: "Active" switched on by a click on its LED, "Tempo" stepped to BPM (120), the
// hundredths stepped to 1; then one step of the BPM field sends the riff tempo once.
bool editsTheRiffTempo(SentMessages& sent) {
    auto* page = showsPage<SetupEditor::SetupRiffCon>("Riff");
    if (page == nullptr) return false;
    const std::size_t mark = sent.messages.size();
    const StSVirPRGCont& active = control(kRiffActive);
    const QPoint led(active.Left + active.KnLeft + 10, active.Top + active.KnTop + 6);
    widget_events::press(*page, led);
    widget_events::release(*page, led);
    bool passed = check(stored(kRiffActive) == 1, "a click on the riff's Active LED switches it on");
    const StSVirPRGCont& tempo = control(kRiffTempo);
    if (!check(tempo.Visible, "the riff's Tempo shows")) return false;
    turnUp(*page, valueOf(tempo));
    Widgets::ParameterSTP& bpm = *page->ParW(1);
    Widgets::ParameterSTP& hundredths = *page->ParW(2);
    const bool fields = runUntil([&] { return bpm.isVisibleTo(page) && hundredths.isVisibleTo(page); });
    passed = check(stored(kRiffTempo) == kTempoIsBpm && fields && bpm.mValue == kStartBpm && hundredths.mValue == 0,
                   "a step of the Tempo to BPM shows 120 bpm and no hundredths") && passed;
    if (!fields) return false;
    turnUp(hundredths, {hundredths.width() / 2, hundredths.height() / 2});
    passed = check(stored(kRiffTempoFraction) == kEditedHundredths, "a step of the hundredths field keeps 1") && passed;
    passed = check(settles(sent), "the riff's exchange settles") && passed;
    passed = check(sentExactly(sent, mark,
                               {zoneChange(kRiffSection, kRiffActiveThird, 1),
                                zoneChange(kRiffSection, kRiffTempoThird, kStartBpm),
                                zoneChange(kRiffSection, kRiffFractionThird, 0),
                                zoneChange(kRiffSection, kRiffFractionThird, kEditedHundredths)}),
                   "Active, the tempo of 120 with no hundredths, then the hundredths go out") && passed;

    const std::size_t edit = sent.messages.size();
    turnUp(bpm, {bpm.width() / 2, bpm.height() / 2});
    passed = check(stored(kRiffTempoBpm) == kEditedBpm && bpm.mValue == kEditedBpm &&
                       hundredths.mValue == kEditedHundredths,
                   "a step of the BPM field takes it to 121, the hundredths kept") && passed;
    passed = check(settles(sent), "the BPM edit's exchange settles") && passed;
    // 121 x 100 + 1 is scaled back to whole beats per minute by the zone sender.
    return check(sentExactly(sent, edit, {zoneChange(kRiffSection, kRiffTempoThird, kEditedBpm)}),
                 "the BPM edit sends the riff tempo once, and not the hundredths") && passed;
}

// One wheel step on switch SW's "ON Value" changes the stored value, the page shows it, and
// nothing is sent.
bool stepsTheSwitchSendingNothing(SentMessages& sent, SetupEditor::SetupSwitchesSWCon& page) {
    const std::size_t mark = sent.messages.size();
    const StSVirPRGCont& onValue = control(kSwitchOnValue);
    const QPoint at = valueOf(onValue);
    if (!check(onValue.Visible && page.FindControl(at.x(), at.y()) == kSwitchOnValue,
               "the page lays out switch SW's ON Value"))
        return false;
    const int old = stored(kSwitchOnValue);
    turnUp(page, at);
    bool passed = check(stored(kSwitchOnValue) == old + 1 && onValue.mValue == old + 1,
                        "the step changes the stored ON Value, and the page shows it");
    passed = check(settles(sent), "nothing is under way") && passed;
    // Off line the program may go on asking who is there; the edit itself sends nothing.
    bool nothing = true;
    for (std::size_t i = mark; i < sent.messages.size(); ++i)
        nothing = nothing && sent.messages[i] == Identity_Module::kIdentityRequest;
    if (!nothing) std::printf("editor: %zu messages sent\n", sent.messages.size() - mark);
    return check(nothing, "the edit sends nothing") && passed;
}

// The editor off line: the switches page, shown by its button, takes an edit and sends nothing.
// Asked who is there, the instrument answers and the editor is on line again.
bool editsASwitchOffLine(SentMessages& sent) {
    editState().offline = false;  // the editor goes off line (the flag means on line)
    const std::size_t mark = sent.messages.size();
    auto* page = showsPage<SetupEditor::SetupSwitchesSWCon>("Switches");
    if (page == nullptr) return false;
    bool passed = check(sent.messages.size() == mark, "off line, showing the page sends nothing");
    passed = stepsTheSwitchSendingNothing(sent, *page) && passed;
    MidiPortChoices::AskInstrument();
    passed = check(runUntil([] { return editState().offline; }), "asked, the instrument answers: on line again") && passed;
    return check(settles(sent), "the exchange settles") && passed;
}

// The instrument's program ends and its ports go: the program closes its connections, lists the
// ports again and asks who is there, which leaves it off line; an edit on the switches page then
// sends nothing.
bool editsASwitchWithTheInstrumentGone(SentMessages& sent) {
    transport().outport->send(jack_instrument::kStop);
    const bool gone = runUntil([] {
        const Transport& t = transport();
        return !t.outport->connected() && !t.MIDIOSXPortIN->connected();
    });
    if (!check(gone, "the instrument's ports go and the program's connections close")) return false;
    if (!check(runUntil([] { return !editState().offline; }), "with the instrument gone the program goes off line"))
        return false;
    const SetupEditor::ButtonSpec& switches = *pageButton("Switches");
    auto* page = dynamic_cast<SetupEditor::SetupSwitchesSWCon*>(SetupWin().model().pages().slot(switches.index));
    if (!check(page != nullptr && page->isVisible(), "the switches page is still shown")) return false;
    return stepsTheSwitchSendingNothing(sent, *page);
}

bool editsThePages(SentMessages& sent) {
    if (!opensTheSetupEditor(sent)) return false;
    auto* controls = showsPage<SetupEditor::SetupControlsCon>("Controls");
    if (controls == nullptr) return false;
    bool passed = turnsTheBendRange(sent, *controls);
    passed = showsTheZoneAgain(sent, *controls) && passed;
    passed = editsTheRiffTempo(sent) && passed;
    if (!editsASwitchOffLine(sent)) return false;
    return editsASwitchWithTheInstrumentGone(sent) && passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runSetupEditorOnLine(argc, argv, kEditorClient, editsThePages);
}
