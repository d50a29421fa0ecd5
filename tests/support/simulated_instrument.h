#pragma once
// A simulated instrument of the family, for end-to-end tests of the editor's protocol code: it
// sends and answers what the instrument does. It is test equipment, and it never borrows the
// editor's code, so that the two can disagree; it reads only the program's description of where a
// layer's values lie in the layer (model/parameters/layer_parameter_description.h), facts of the
// instrument that a second copy here could only repeat.
//
// It takes one whole MIDI message at a time (receive) and answers through its output:
// - the universal identity request F0 7E <7F or its device> 06 01 F7, with the identity reply of
//   the model it is set to be (a ZR5N unless a test says otherwise);
// - dump frames F0 07 18 <device> domain bank number mode segment instance function payload F7:
//   requests (function 0) are answered with the section as data (status 1) or an error status; a
//   setup's summary (domain 11, segment 3), unless a test keeps one of its own, is made from the
//   setup: its zone count, then for each zone its program id (high byte first), lowest key, highest
//   key and MIDI channel, packed 7-in-8; a program's layer summary (domain 2, segment 3) likewise
//   from the program, stored or in edit: its layer count, then for each layer a 52-byte record
//   copied from the layer's bytes (instrument_program_summary.cpp), packed 7-in-8;
//   sections sent to it (functions 1, 3, 5) go into its store and are acknowledged (the header
//   again, status 0); function 17 stores the program in edit of the channel in byte 7 (the setup
//   in edit, the effect chain in edit named by byte 9) under the id with the name it carries;
//   the effect chains in edit and their box commands are described in instrument_effect_chains.h;
//   function 0x12 deletes a stored object by its type byte;
// - short commands F0 07 18 <device> command data F7: 33 (it answers its current channel in the
//   status position of a frame), 40 channel, 20 channel bank number (the stored program goes into
//   the channel's program in edit), 11 bank number (the stored setup into the setup in edit);
// - object messages F0 07 18 <device> 5A op 00 ...: open (answered with the object's info), read
//   (answered with data in the asked stretch), prepare, data, save, save as and delete (each
//   answered with a data acknowledge), and a refusal 5A 03 00 <reason> F7 for what it cannot serve;
// - parameter changes: controllers 110 object, 111 sub-object, 112..114 the address parts, 118 the
//   value's high part and 119 its low part, which completes one change (value = 128 high + low
//   - 8192); parts a change leaves out keep their last value on that channel. Every change is
//   logged; a program-common change (object 1, sub-object 0) of the parameters it models goes into
//   the common block of the channel's program in edit, a change of a parameter-table entry's value
//   (object 1, address 9, entry, 1) into that entry of the table, and for an entry that plays a
//   drawbar into the organ block too, an organ-mode change (object 3) of the ones it models into
//   the organ block, a layer change (object 2, the layer as sub-object) into that layer of it, at
//   the place the layer's description gives the one parameter its address names (an address of a
//   folded group of parameters, or of a value the layer codes otherwise, goes nowhere), a setup
//   base or effects change (object 4, 6) of the ones it models into that block of the setup in
//   edit, and a zone change (object 5, the zone
//   as sub-object) of its MIDI Bank, MIDI Program, program, key range or up bend ranges into that
//   zone of the setup in edit (the MIDI Program one higher than it comes, and none, 255, as 0: the
//   zone record counts it from 1); every zone change's value is also kept by zone and address
//   (zoneParameters), so that the ones it places nowhere in the zone (the riff's) are held too; a
//   master effects change (object 15) is kept by address (masterEffectsParameters), and one of the
//   EQ (3, 0, k: the field at 183 + 2k) or the compressor (5, 0, k: the field at 225 + 2k) goes into
//   the master effects block as a signed pair, its high byte before the field;
// - a test's keyboard cue F0 7D 01 <keys...> F7 (7D: the maker id for tests): someone plays those
//   keys on its keyboard, one after another, and each is struck and let go on its output as a
//   note-on of velocity kPlayedVelocity and a note-on of velocity 0, on its current channel;
// - a test's panel cue F0 7D 02 zone byte-high byte-low value-high value-low F7 (7-bit halves):
//   someone sets that byte of that zone of the setup in edit on its own panel; it sends nothing;
// - a test's master panel cue F0 7D 03 byte-high byte-low value-high value-low F7: the same for a
//   byte of the master effects block.
// Everything it receives and sends is logged, and a FaultPlan makes it misbehave on purpose.

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/timer.h"
#include "support/instrument_effect_chains.h"
#include "support/instrument_faults.h"
#include "support/instrument_store.h"

namespace sim {

constexpr int kMaker = 0x07;
constexpr int kFrameModel = 24;  // the model byte of the frames and messages of this edition

constexpr int kTestMaker = 0x7D;
constexpr int kKeyboardCue = 0x01;
constexpr int kPlayedVelocity = 100;

// The cue that has the instrument's keyboard play `keys`, in order.
Bytes keyboardCue(const std::vector<int>& keys);

constexpr int kPanelCue = 0x02;
// The cue that has someone set byte `byte` of zone `zone` of the setup in edit to `value` (0..255)
// on the instrument's panel.
Bytes panelCue(int zone, int byte, int value);

constexpr int kMasterPanelCue = 0x03;
// The cue that has someone set byte `byte` of the master effects block to `value` (0..255) on the
// instrument's panel.
Bytes masterPanelCue(int byte, int value);

// Model codes of the identity reply (its byte 9).
constexpr int kModelZR5 = 0x40;
constexpr int kModelZR5V = 0x0F;
constexpr int kModelZR5N = 0x18;
constexpr int kModelCorva = 0x13;
constexpr int kModelCorvaVT = 0x17;
constexpr int kModelZR5MS = 0x0A;
constexpr int kModelHV4 = 0x0B;
constexpr int kModelHV5 = 0x10;

// Error statuses of dump-frame answers.
constexpr int kErrorNoObject = 2;     // no such object, edit buffer, layer or zone
constexpr int kErrorBadSection = 3;   // a section of the wrong size or form
constexpr int kErrorNotServed = 4;    // a section or command the instrument does not serve

// Refusal reasons of object messages.
constexpr int kNackBadChecksum = 2;
constexpr int kNackBadTypeOrId = 3;
constexpr int kNackObjectNotFound = 4;
constexpr int kNackObjectNotPrepared = 6;
constexpr int kNackSizeOrOffsetBad = 7;
constexpr int kNackNoMemToProcess = 8;
constexpr int kNackObjectBeingEdited = 9;
constexpr int kNackMismatchedTypeId = 10;

// Object-message operation codes.
constexpr int kOpRead = 0x00;
constexpr int kOpData = 0x01;
constexpr int kOpDataAck = 0x02;
constexpr int kOpRefusal = 0x03;
constexpr int kOpInfo = 0x05;
constexpr int kOpPrepare = 0x06;
constexpr int kOpDelete = 0x07;
constexpr int kOpOpen = 0x20;
constexpr int kOpSave = 0x21;
constexpr int kOpSaveAs = 0x22;

// What the identity reply says.
struct Identity {
    int device = 0x00;       // the device byte of the reply
    int model = kModelZR5N;  // byte 9
    std::string version = "1002";  // bytes 10 to 13
};

// One parameter change as the instrument read it.
struct ParameterChange {
    int channel = 0;
    int object = 0;
    int sub = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    int value = 0;
    bool operator==(const ParameterChange&) const = default;
};

// A zone parameter of the setup in edit: the zone and the address its changes carry.
struct ZoneParameter {
    int zone = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    auto operator<=>(const ZoneParameter&) const = default;
};

// The address a parameter change carries (its three address parts).
struct ParameterAddress {
    int first = 0;
    int second = 0;
    int third = 0;
    auto operator<=>(const ParameterAddress&) const = default;
};

// The header fields of a dump frame.
struct FrameHeader {
    int domain = 0;
    int id = 0;
    int mode = 0;
    int segment = 0;
    int instance = 0;
    int function = 0;
    SectionKey key() const { return {domain, id, mode, segment, instance}; }
};

class SimulatedInstrument {
public:
    using Output = std::function<void(const Bytes& message)>;

    explicit SimulatedInstrument(Output output = {});
    void setOutput(Output output) { output_ = std::move(output); }

    // One whole message from the editor (F0 ... F7).
    void receive(const Bytes& message);

    // Sends a message of its own accord, unlogged: a test makes the instrument babble.
    void sendUnasked(const Bytes& message) const {
        if (output_) output_(message);
    }

    // Answers held back by FaultAction::Delay go out, in order.
    void releaseDelayed();
    std::size_t delayedCount() const { return delayed_.size(); }

    // Once a FaultAction::GoAway has applied it takes no more notice of anything and answers
    // nothing, not even what was held back; whenGone runs then, once (its ports may close).
    bool gone() const { return gone_; }
    // It is there again (switched on anew), with the faults a test plans from now on.
    void comeBack() { gone_ = false; }
    std::function<void()> whenGone;

    InstrumentStore store;
    // The reason it refuses an open or a read of an object it does not hold (an empty slot).
    int absentReason = kNackObjectNotFound;
    // The route to the editor delivers every message it sends twice (a MIDI loop, a merger, a port
    // connected twice), whatever the faults: the copy right after its first, or copyLagMs later on
    // the timers' clock (a second route of another latency), when the editor may have sent its next
    // request. Where `doubles` is set, only the messages it picks are doubled. With more routes
    // (`copies` above 1) each picked message comes copies + 1 times, the k-th copy k * copyLagMs
    // after its first.
    bool doubledRoute = false;
    // Every answer leaves this long after the message it answers, on the timers' clock (a wire
    // and a server between), refusals and copies alike; 0: at once.
    int answerLagMs = 0;
    int copyLagMs = 0;
    int copies = 1;
    std::function<bool(const Bytes& message)> doubles;
    // Each copy comes up to this much later again, drawn from `jitterSeed` message by message (a
    // real route's distances vary); each route still delivers in the order the instrument sent.
    int copyJitterMs = 0;
    unsigned jitterSeed = 1;
    // What bytes 11 to 16 of a save's acknowledgement hold: nothing (offset and size 0), the last
    // data piece's offset and size, or the prepare's (offset 0 and the object's size).
    enum class SaveAcknowledgement { IdOnly, LastPiece, Prepare };
    SaveAcknowledgement saveAcknowledgement = SaveAcknowledgement::IdOnly;
    FaultPlan faults;
    Identity identity;
    int deviceId = 0;       // the device byte frames must carry
    int currentChannel = 0; // as the channel commands set it
    std::vector<Bytes> received;  // everything received, in order
    std::vector<Bytes> answers;   // everything answered (as sent, after faults), in order
    std::vector<ParameterChange> parameterChanges;  // every parameter change, in order
    std::map<ZoneParameter, int> zoneParameters;    // the last value of each zone change to a zone it has
    BoxCommandLog boxCommands;                      // what the effect box commands noted
    std::map<BoxParameter, int> boxParameters;      // the last value of each effect box parameter change
    // Where a box's parameter word lies: the byte of parameter `index` in the box's bytes, which
    // depends on the box's effect (a test that installs the effects says it); nothing for none.
    // With it a box parameter change also goes into the box, high byte first, as a 16-bit word.
    std::function<std::optional<std::size_t>(const Bytes& box, int index)> boxParameterByte;
    std::map<ParameterAddress, int> masterEffectsParameters;  // the last value of each master effects change

private:
    struct Prepared {
        int kind = 0;
        int id = 0;
        int size = 0;
        std::string name;
        Bytes body;
        int lastOffset = 0;  // the last data piece taken
        int lastSize = 0;
    };

    std::optional<MessageKind> classify(const Bytes& message) const;
    void playKeys(const Bytes& cue) const;
    void handle(const Bytes& message, MessageKind kind);
    void refuse(const Bytes& message, MessageKind kind, int code);
    void answer(Bytes message);

    // How faults change and time the answers (instrument_fault_answers.cpp).
    Bytes misshapen(Bytes message) const;
    Bytes namingAnother(Bytes message) const;
    void sendOut(const Bytes& message);
    void sendNow(const Bytes& message);
    void sendUnaskedObject(const Bytes& message, MessageKind kind);
    void sendLate(int milliseconds);
    void sendCopy(const Bytes& message);
    void goAway();

    // Dump frames and commands (instrument_sections.cpp).
    void handleFrame(const Bytes& message);
    void handleCommand(const Bytes& message);
    Bytes frame(const FrameHeader& header, int status, const Bytes& payload = Bytes{0xF7}) const;
    std::optional<Bytes> sectionFor(const FrameHeader& header) const;
    int takeSection(const FrameHeader& header, const Bytes& payload);
    int storeCommand(const FrameHeader& header, const Bytes& payload);
    int deleteCommand(const FrameHeader& header);
    // An effect box command changes the chain in edit; false for any other command
    // (instrument_effect_chains.cpp).
    bool takeBoxCommand(const Bytes& message);
    // An effect box parameter change of a program chain, kept in boxParameters (and put into the
    // box where boxParameterByte places it); false for any other.
    bool applyBoxParameterChange(const ParameterChange& change);

    // Parameter changes (instrument_parameters.cpp).
    static bool isController(const Bytes& message);
    void takeController(const Bytes& message);
    void applyParameterChange(const ParameterChange& change);

    // The stored program (mode 32) or the channel's program in edit (id 0, mode the channel) a
    // program frame names; nothing for one it does not hold.
    std::optional<ProgramMemory> programFor(const FrameHeader& header) const;
    // A program's layer summary (instrument_program_summary.cpp).
    std::optional<Bytes> programSummary(const FrameHeader& header) const;
    // The setup's summary and its zone changes (instrument_setup.cpp).
    std::optional<Bytes> setupSummary(const FrameHeader& header) const;
    void applyZoneChange(const ParameterChange& change);
    // A panel cue changes its zone; false for any other message.
    bool takePanelCue(const Bytes& message);

    // The master effects changes and the master panel cue (instrument_master.cpp).
    void applyMasterEffectsChange(const ParameterChange& change);
    bool takeMasterPanelCue(const Bytes& message);

    // Object messages (instrument_object_messages.cpp).
    void handleObjectMessage(const Bytes& message);
    Bytes objectHead(int op) const;
    void acknowledgeObject(int kind, int id, int offset, int size);
    void refuseObject(int reason);
    void openObject(int kind, int id);
    void readObject(int kind, int id, int offset, int length);
    void prepareObject(const Bytes& message);
    void takeObjectData(const Bytes& message);
    void saveObject(int kind, int id, const std::optional<std::string>& newName);
    void deleteObject(int kind, int id);

    Output output_;
    const Fault* fault_ = nullptr;  // the fault applying to the message being handled
    std::vector<Bytes> delayed_;
    std::vector<Bytes> late_;  // the answers of the message being handled, under FaultAction::Late
    std::vector<std::unique_ptr<platform::Timer>> lateTimers_;
    std::vector<std::unique_ptr<platform::Timer>> copyTimers_;  // the copies on their way
    std::vector<std::int64_t> routeDue_;  // when each route's last copy is due
    bool gone_ = false;
    std::optional<Prepared> prepared_;
    std::array<ParameterChange, kChannels> pendingChange_{};  // the parts received so far, by channel
    std::array<int, kChannels> pendingHigh_{};
};

}  // namespace sim
