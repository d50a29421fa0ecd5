#pragma once
// The protocol's part of the MIDI layer's run state (midi/transport.h): the incoming message being
// assembled and the values played, the receive object and the object-message engine, the
// acknowledgement continuation, the parameter-message registers, the answers awaited and their
// timers. The files of midi/protocol reach it through protocolState(); the rest of the program
// through transport(), which holds it.
//
// Members keep the names the modules gave them; the comments say which module reads them.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/arrival_reading.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/spool_reply_entries.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/held_part.h"
#include "platform/midi/midi_moments.h"

namespace StoreAnswer {
class StoreWait;
}

struct ProtocolState {
    // ZR5_MIDI_Module: the SysEx message being assembled (empty: none open) and the last one
    // completed; Accept_Note is greater than 0 while a window wants incoming notes shown.
    platform::ByteBuffer MIDImex;
    platform::ByteBuffer MINM;
    int Accept_Note = 0;
    // The last value of each controller (0..127) on each channel, and the bank (controller 32) and
    // program of the last program change on each channel.
    std::array<std::array<int, 128>, 16> CC_DATA{};
    std::array<int, 17> MIDI_bn{};
    std::array<int, 17> MIDI_Pr{};

    // ClockWin: kind and id of the object request repeated last.
    int nOb_Type = 0;
    int nOb_ID = 0;

    // ZR5_MIDI_Declarations_Module: the one receive object. It exists from start-up on; Reset_FIFO
    // replaces it with one that makeFIFO makes. The transport, above the receivers that fill the
    // object in (midi/protocol/receivers/fifo_receivers.h), sets both when it is made.
    std::shared_ptr<FIFOClass> FIFO;
    std::shared_ptr<FIFOClass> (*makeFIFO)() = nullptr;

    // ObjectModule: the single object-message engine, the object bytes per outgoing data message,
    // and the largest length one read asks for.
    IOClass I_O_I;
    // What each message from the instrument means, and the answers and copies owed
    // (arrival_reading.h): kept when the engine is replaced, so that the late answers of a transfer
    // are never taken for the next one's.
    ArrivalReading arrivals;
    int Chunk_Size_OUT = ObjectModule::kDefaultChunkSizeOut;
    int Chunk_Size_IN = ObjectModule::kDefaultChunkSizeIn;

    // Opcode_Module: code of the armed continuation (0 = none), the chain selector of code 1301, and
    // the zone (element 0) and MIDI channel (element 1) of code 2000.
    int ACK_OPCODE = 0;
    int ACK_LayerPlus = 0;
    std::array<int, 11> ACK_VALUE{};

    // Debug_Module: while true, every parameter-change message sent is also listed in the
    // developer's message window. The Debug menu's "NRPN Status ON/OFF" toggles it.
    bool DEBUGNRPN_WIN = false;

    // Write_Module: true from the start of a send spool until it ends; while true the receive side
    // hands the spool its replies (spool_reply_entries.h).
    bool SendSpoolON = false;
    Write_Module::SpoolReplyEntries spoolReplies;  // the running spool's entries, set by the transport

    // NRPN_Module, last-sent registers: channel, object, sub-object and the three address parts of
    // the last parameter-change message. Writing 0 into NRPN_1 forces the next message to carry its
    // full address.
    int NRPN_0 = 0;
    int NRPN_1 = 0;
    int NRPN_2 = 0;
    int NRPN_3 = 0;
    int NRPN_4 = 0;
    int NRPN_5 = 0;

    // Opcode_Module: the command the armed code waits for (its header bytes from byte 4 on, and the
    // code it was armed with), and the time-out that disarms it.
    struct AwaitedCommand {
        int code = 0;
        std::vector<int> header;
    };
    std::optional<AwaitedCommand> expected;
    std::unique_ptr<platform::Timer> expiry;

    // ClockWin: the repeat timer of object requests, made on first use, and the question whether to
    // ask again while it stands (request_repeat.h).
    std::unique_ptr<platform::Timer> repeatTimer;
    std::unique_ptr<platform::StandingQuestion> repeatQuestion;
    // ObjectModule: the wait of a receive transfer for the copies still on their way once the route
    // was learnt to deliver every message more than once (IOClass::RouteLearnt).
    std::unique_ptr<platform::Timer> copiesTimer;
    // ObjectModule: how long the copies of a refusal are counted while the transfer asks on.
    std::unique_ptr<platform::Timer> countedCopiesTimer;

    // Identity_Module: runs while an identity request waits for its answer.
    std::unique_ptr<platform::Timer> answerTime;

    // PendingDelete: the delete sent and not yet answered, and the time-out that ends its wait.
    std::optional<PendingDelete::Awaited> pendingDelete;
    std::unique_ptr<platform::Timer> deleteTimer;

    // DumpReq_Module: the sections of edit copies asked for by a window and not yet answered, each
    // with whether an edit of it went out after the request (dump_requests.h).
    std::map<DumpReq_Module::EditedSection, bool> sectionsAsked;

    // StoreAnswer: the store waits under way, the latest last; a frame of the instrument goes to
    // the latest (StoreAnswer::FrameAnswer).
    std::vector<StoreAnswer::StoreWait*> storeWaits;
};

// The protocol's part of transport(), which hands it over (platform/held_part.h).
ProtocolState& protocolState();
platform::HeldPart<ProtocolState>& heldProtocolState();
