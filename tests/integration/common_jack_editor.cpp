// The editor's side of the JACK program-common edit test (see common_jack_session.h): a common
// parameter edited through the program-common value handler, against the simulated instrument in
// another process. Exits 0 when every step passed. With --probe it only tells, by its exit status,
// whether a JACK server answers.

#include <chrono>
#include <vector>

#include "app/main_window/composition_root.h"
#include "common_jack_session.h"
#include "editing/program/display/program_common_dispatch.h"
#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/data/byte_buffer.h"
#include "support/sent_midi.h"

using namespace common_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

ZR5ProgClass& editProgram() { return *editState().ZR5EDIT[static_cast<std::size_t>(kChannel)]; }

bool readProgram(jack_editor::ManualLoopSession& session) {
    const bool complete = jack_editor::readWholeProgram(session, kChannel);
    return check(complete && editProgram().CMN_E[kBendUp] == kBendUpBefore,
                 "the program in edit arrives with its pitch-bend range");
}

bool editOnLine(jack_editor::ManualLoopSession& session, test_support::SentMidi& sent) {
    sent.messages.clear();
    New_ProgramModule::PCMN_ValueChanged(kChannel, kBendUp, kBendUpAfter);
    // Object 1, sub-object 0, address (1, 0, 3), value 7 + 8192, on channel 2's status byte.
    const std::vector<platform::ByteBuffer> expected{
        {0xB1, 110, 1}, {0xB1, 111, 0}, {0xB1, 112, 1}, {0xB1, 113, 0},
        {0xB1, 114, 3}, {0xB1, 118, 64}, {0xB1, 119, 7},
    };
    bool passed = check(sent.messages == expected, "the edit sends exactly its parameter change");
    jack_editor::runFor(session, std::chrono::milliseconds(500));  // no whole-block send follows a mapped edit
    passed = check(sent.messages.size() == expected.size(), "nothing else goes out") && passed;
    Program_Banks_Module::MakeEditPrograms();  // the editor forgets its copy
    const bool complete = jack_editor::readWholeProgram(session, kChannel);
    return check(complete && editProgram().CMN_E[kBendUp] == kBendUpAfter,
                 "the program read back from the instrument holds the edit") && passed;
}

bool editOffLine(jack_editor::ManualLoopSession& session, test_support::SentMidi& sent) {
    editState().offline = false;  // off line
    sent.messages.clear();
    New_ProgramModule::PCMN_ValueChanged(kChannel, kPortamentoRate, kPortamentoOffLine);
    New_ProgramModule::PCMN_ValueChanged(kChannel, kUnmapped, 3);
    jack_editor::runFor(session, std::chrono::milliseconds(500));  // past the deferred whole-block send
    const bool passed = check(sent.messages.empty(), "an off-line edit sends nothing");
    editState().offline = true;
    return check(editProgram().CMN_E[kPortamentoRate] == kPortamentoOffLine &&
                     editProgram().CMN_E[kUnmapped] == 3,
                 "the off-line edit changes the local copy") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    jack_editor::ManualLoopSession session(kPatience);
    if (!jack_editor::openJackClient(kEditorClient)) return 1;
    jack_editor::resetEditor();
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    New_ProgramModule::Initialize_STSCOM_zr5();
    New_ProgramModule::InstallProgramCommonDispatch();
    app::bindParameterDomains();  // as the start-up binds them
    editState().CUR_CHANNEL = kChannel;

    test_support::SentMidi sent;
    bool passed = jack_editor::startMidi(session);
    passed = passed && jack_editor::identify(session);
    passed = passed && readProgram(session);
    passed = passed && editOnLine(session, sent);
    passed = passed && editOffLine(session, sent);

    jack_editor::stopInstrument(session);
    return jack_editor::report(session, passed);
}
