#pragma once
// The MIDI set-up window's model on the loopback MIDI client with a manual clock: the world offers
// the instrument's ports ("Velmarin ZR5N:MIDI Out" and ":MIDI In") and a controller keyboard's
// source ("Keys:Out").

#include <memory>
#include <optional>
#include <string>

#include "midi/midi_ports_fixture.h"
#include "midi/ports/midi_osx_ports.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/midi_setup/midi_setup_model.h"

namespace midi_setup_test {

inline const platform::ByteBuffer kIdentityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

class MidiSetupTest : public midi_test::MidiTransportTest {
protected:
    void SetUp() override {
        MidiTransportTest::SetUp();
        platform::setTimerFactory(&clock);
        platform::setSpeech(&speech);
        instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
        keys = addSource("Keys", "Out");
        instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    }

    void TearDown() override {
        model.reset();
        Key_Piano_Module::reset();
        MidiTransportTest::TearDown();
        platform::setSpeech(nullptr);
        platform::setTimerFactory(nullptr);
    }

    MidiSetup::MIDI_IO_Model& open() {
        model.reset();  // one window at a time
        model = std::make_unique<MidiSetup::MIDI_IO_Model>();
        return *model;
    }

    // The row of a port list that shows the name.
    static std::optional<int> rowOf(const std::vector<MidiSetup::PortRow>& rows, const std::string& name) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].name == name) return static_cast<int>(r);
        return std::nullopt;
    }

    int identityRequests() const {
        int n = 0;
        for (const auto& m : atInstrument.messages) n += m == kIdentityRequest ? 1 : 0;
        return n;
    }

    platform::ManualClock clock;
    platform::RecordingSpeech speech;
    midi_test::Heard atInstrument;
    std::unique_ptr<platform::MidiVirtualSource> instrumentOut, keys;
    std::unique_ptr<platform::MidiVirtualDestination> instrumentIn;
    std::unique_ptr<MidiSetup::MIDI_IO_Model> model;
};

}  // namespace midi_setup_test
