#pragma once
// The instrument in the same process on a loopback MIDI network, its messages carried by the Qt
// event loop so that they arrive inside modal loops: the program's MIDI client is made, the
// instrument's ports are the ones a former run chose, and MIDI starts on line.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_settings_file.h"
#include "model/objects/edit_state.h"
#include "platform/data/atomic_file.h"
#include "platform/midi/midi_client.h"
#include "platform/midi/loopback_midi.h"
#include "support/instrument_ports.h"

namespace app_test {

// Fills `client` (the instrument's side of the network) and `ports`; a failure to start MIDI is a
// fatal test failure.
inline void plugInLoopbackInstrument(std::unique_ptr<platform::LoopbackMidi>& client,
                                     std::unique_ptr<sim::InstrumentPorts>& ports) {
    auto program = std::make_unique<platform::LoopbackMidi>("ZR5N");
    client = program->peer(sim::kInstrumentClient);
    ports = std::make_unique<sim::InstrumentPorts>(*client);
    platform::setMidiClient(std::move(program));
    ASSERT_EQ(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), sim::instrumentPortChoice()), "");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    QApplication::processEvents();
    editState().offline = true;  // on line
}

}  // namespace app_test
