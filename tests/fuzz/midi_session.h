#pragma once
// The editor as the MIDI input target meets it: its run state built once, brought back to its
// start before each input, and one of the waits in which a reply can arrive.
//
// A wait is what the editor has just asked the instrument, or armed for its answer: a program,
// layer, setup, zone or effect-chain request, a bank scan, a master section, an object-message
// transfer, a delete, a running send spool, or an armed continuation.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_object.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"

namespace fuzz {

class MidiSession {
public:
    // Installs the session's clock and message boxes; the state is at its start.
    MidiSession();
    ~MidiSession();
    MidiSession(const MidiSession&) = delete;
    MidiSession& operator=(const MidiSession&) = delete;

    // How many waits there are; a wait number is taken modulo this.
    static std::size_t waitCount();
    // The name of a wait, for seed file names.
    static std::string waitName(std::size_t wait);

    // Back to the start: transport, edit state, the programs in edit, the receive object, the
    // store cells an input filled, the master object and the recorded messages.
    void reset();
    // Puts the editor into wait `wait` with the two numbers a and b (channel, layer, zone, kind or
    // id, each folded into its range).
    void startWait(std::size_t wait, int a, int b);
    // One unit of bytes from the instrument input.
    static void deliver(const platform::ByteBuffer& packet);
    // Lets the answer time-outs run out.
    void runOutTime();

private:
    class Label : public StatusLabel {
    public:
        void SetText(const std::string&) override {}
    };
    class Bar : public ProgressBar {
    public:
        void SetMaximum(int) override {}
        void SetValue(int) override {}
    };

    platform::ManualClock clock_;
    platform::ScriptedDialogs dialogs_;
    Label label_;
    Bar bar_;
    std::unique_ptr<platform::Timer> done_;
    std::unique_ptr<ZR5Class> store_;
    std::unique_ptr<MasterClass> master_;
};

}  // namespace fuzz
