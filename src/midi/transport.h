#pragma once
// The run state of the MIDI layer: the ports and the chosen endpoints, the settings-file switches,
// the receive object and the object-message engine, the send spool, the parameter-message
// registers and address tables, and the acknowledgement continuation. One object per run, reached
// through transport(); resetTransport() brings it back to its start-up state (ports closed, no spool,
// fresh receive and object-message engines) together with the shared formats' state.
//
// Members keep the names the modules gave them; the comments say which module reads them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/ports/incoming_notes.h"
#include "midi/ports/midi_input_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/protocol/object_messages.h"
#include "midi/protocol/receive_dispatcher.h"
#include "midi/transfer/layer_addresses.h"
#include "midi/transfer/organ_addresses.h"
#include "midi/protocol/pending_delete.h"
#include "midi/transfer/send_spool.h"
#include "platform/midi_client.h"
#include "platform/timer.h"

struct Transport {
    // MIDI_OSX_Module: the program's connections to the platform's MIDI services.
    platform::MidiClient* client = nullptr;                          // the platform's client; null before start-up
    std::unique_ptr<platform::MidiOutputPort> outport;                // "outport": every send goes here
    std::unique_ptr<MIDI_OSX_Module::MIDIInPortInClass> MIDIOSXPortIN;    // the instrument input
    std::unique_ptr<MIDI_OSX_Module::MIDIInPortKbdClass> MIDIOSXPortKbd;  // the controller-keyboard input
    std::unique_ptr<platform::MidiVirtualSource> CSourceVI;           // the virtual output
    std::unique_ptr<MIDI_OSX_Module::MIDIInVirtual> outportVIR;       // the virtual input
    std::optional<platform::MidiEndpoint> currentDest;                // the instrument destination
    std::optional<platform::MidiEndpoint> currentSource;              // the instrument source
    std::optional<platform::MidiEndpoint> currentSourceKBD;           // the keyboard source
    std::vector<platform::MidiEndpoint> realDestinations;             // entry k = destination k of the last listing
    std::vector<platform::MidiEndpoint> realSources;                  // entry k = source k of the last listing

    // MIDI_Module, port selection. The name tables are 1-based (cell k+1 names endpoint k of the
    // listing; cell 0 is not used); cells above the count may hold names of an earlier listing.
    int MIDIPORT_OUT_COUNT = 0;  // destinations at the last listing
    int MIDIPORT_IN_COUNT = 0;   // sources at the last listing
    MIDI_Module::PortNameTable MIDIPORT_OUT_NAME{};
    MIDI_Module::PortNameTable MIDIPORT_IN_NAME{};
    // Positions (from 0) of the chosen endpoints in the current listing; -1 = none.
    int MIDI_OUT_NUMBER = 0;  // the instrument destination
    int MIDI_IN_NUMBER = 0;   // the instrument source
    int MIDI_KBD_NUMBER = 0;  // the controller-keyboard source
    // Display names of the chosen endpoints as they were when activated; "" = none.
    std::string MIDI_OUT_STRING;
    std::string MIDI_IN_STRING;
    std::string MIDI_KBD_STRING;

    // MIDI_Module, the on/off switches of the MIDI settings file. Each starts the run off; only the
    // settings file sets them. Switches marked "kept" are read and written back, and nothing else
    // uses them.
    bool MI_ClockOn = false;    // pass system messages from the instrument input to the router (other platform's path)
    bool MI_Update = false;     // kept
    bool VF_SysexOn = false;    // SysEx from the virtual input to the instrument, and copies of sent SysEx to the virtual output
    bool VF_CCOn = false;       // controllers from the virtual input to the instrument
    bool VF_ClockOn = false;    // system messages F1..FF from the virtual input to the instrument
    bool VF_NoteOn = false;     // notes from the virtual input to the instrument
    bool VF_PRGOn = false;      // program changes from the virtual input to the instrument
    bool VFO_CCOn = false;      // copies of sent controllers and program changes to the virtual output
    bool VFO_ClockOn = false;   // copies of sent system messages to the virtual output
    bool VFO_NoteOn = false;    // copies of sent notes to the virtual output
    bool VFO_SysexOn = false;   // kept
    bool MC_CCOn = false;       // kept
    bool MC_PrgOn = false;      // kept
    bool MC_ClockOn = false;    // kept
    bool MC_NoteOn = false;     // kept
    bool MC_SysexOn = false;    // SysEx from the controller keyboard to the instrument
    bool VFO_MIDIINOn = false;  // kept
    bool VF_Update = false;     // kept

    // MIDI_Module: the last message handed to Send_sysex whose hand-over returned normally.
    platform::ByteBuffer SysexSend;

    // ZR5_MIDI_Module: the SysEx message being assembled (empty: none open) and the last one
    // completed; Accept_Note is greater than 0 while a window wants incoming notes shown.
    platform::ByteBuffer MIDImex;
    platform::ByteBuffer MINM;
    int Accept_Note = 0;
    // The queue of incoming note ons that the MIDI set-up window lights (ZR5_MIDI_Module::NoteLights).
    ColClass PRMC;
    // The last value of each controller (0..127) on each channel, and the bank (controller 32) and
    // program of the last program change on each channel.
    std::array<std::array<int, 128>, 16> CC_DATA{};
    std::array<int, 17> MIDI_bn{};
    std::array<int, 17> MIDI_Pr{};

    // ClockWin: kind and id of the object request repeated last.
    int nOb_Type = 0;
    int nOb_ID = 0;

    // ZR5_MIDI_Declarations_Module: the one receive object. It exists from start-up on; Reset_FIFO
    // replaces it.
    std::shared_ptr<FIFOClass> FIFO = std::make_shared<FIFOClass>();

    // ObjectModule: the single object-message engine, the object bytes per outgoing data message,
    // and the largest length one read asks for.
    IOClass I_O_I;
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

    // Write_Module: the current send spool (none until a sender makes one), and true from the start
    // of a spool until it ends.
    std::shared_ptr<SpoolClass> SendSpool;
    bool SendSpoolON = false;

    // NRPN_Module, last-sent registers: channel, object, sub-object and the three address parts of
    // the last parameter-change message. Writing 0 into NRPN_1 forces the next message to carry its
    // full address.
    int NRPN_0 = 0;
    int NRPN_1 = 0;
    int NRPN_2 = 0;
    int NRPN_3 = 0;
    int NRPN_4 = 0;
    int NRPN_5 = 0;

    // NRPN_Module, the organ and layer address tables: the three address parts of each parameter,
    // and a flag that is true once the table has been filled.
    NRPN_Module::OrganAddressTable NR_QH7_S{};
    NRPN_Module::OrganAddressTable NR_QH7_I{};
    NRPN_Module::OrganAddressTable NR_QH7_P{};
    bool QH7SetNRPN = false;
    NRPN_Module::LayerAddressTable NR_LAY_S{};  // controller 112
    NRPN_Module::LayerAddressTable NR_LAY_I{};  // controller 113
    NRPN_Module::LayerAddressTable NR_LAY_P{};  // controller 114
    bool LayerSetNRPN = false;

    // Opcode_Module: the command the armed code waits for (its header bytes from byte 4 on, and the
    // code it was armed with), and the time-out that disarms it.
    struct AwaitedCommand {
        int code = 0;
        std::vector<int> header;
    };
    std::optional<AwaitedCommand> expected;
    std::unique_ptr<platform::Timer> expiry;

    // ClockWin: the repeat timer of object requests, made on first use.
    std::unique_ptr<platform::Timer> repeatTimer;
    // ClockWin: the deferred-action timers, each made on first use; a layer or zone request is in
    // progress (further selections wait for their timer); a double click is recorded (1).
    std::unique_ptr<platform::Timer> prgCommTimer;
    std::vector<int> prgCommChannels;  // the channels PrgCOMM_snd sends, in edit order; none: the current one
    std::unique_ptr<platform::Timer> algTimer;
    std::unique_ptr<platform::Timer> layerTimer;
    std::unique_ptr<platform::Timer> zoneTimer;
    std::unique_ptr<platform::Timer> doubleClickTimer;
    bool A_CPL_ON = false;
    bool A_CSZ_ON = false;
    int Double_Click_ON = 0;

    // Identity_Module: runs while an identity request waits for its answer.
    std::unique_ptr<platform::Timer> answerTime;

    // MIDI_Module: true when the settings file could not be read at start; it is then left as it is
    // at shut-down.
    bool settingsFileUnreadable = false;

    // MIDI_OSX_Module: the timer of the connection checks while they run, and the status line
    // they told the listener last.
    std::unique_ptr<platform::Timer> connectionChecks;
    std::string lastMidiStatus;

    // PendingDelete: the delete sent and not yet answered, and the time-out that ends its wait.
    std::optional<PendingDelete::Awaited> pendingDelete;
    std::unique_ptr<platform::Timer> deleteTimer;
};

Transport& transport();
// Closes the ports, stops the connection checks and the transfer timers, and brings the transport
// and the shared formats' state back to their start-up values. Views and handlers are attached to
// the change hub, which resetChangeHub() clears.
void resetTransport();
