/*
 * Brings the editor's shared transport, edit state, change hub and receive object to a known
 * start, then puts them into one of a table of waits so that delivered bytes meet a pending
 * exchange. One input runs as startWait, any number of deliver calls, runOutTime, then reset. The
 * session owns the clock, the dialogs, the store and the master object, while the editor reaches
 * them through pointers, so construction installs them and destruction takes the editor's state
 * down before they go. Time moves only when runOutTime advances the manual clock.
 */
#include "midi_session.h"

#include <array>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "store_cleaning.h"

namespace fuzz {

namespace {

using namespace RequestTransaction;

// Picked by position from the first number, for transfers and for deletes: a = 70 gives 70 % 11 =
// 4, the sample kind. Reordering the entries changes which kind an existing input reaches.
constexpr std::array<int, 11> kObjectKinds = {
    ObjectKinds::kKindProgram,  ObjectKinds::kKindSetup,           ObjectKinds::kKindEffectChain,
    ObjectKinds::kKindSong,     ObjectKinds::kKindSample,          ObjectKinds::kKindKeyMap,
    ObjectKinds::kKindAlgorithm, ObjectKinds::kKindVelocityPattern, ObjectKinds::kKindShiftPattern,
    ObjectKinds::kKindIntonation, ObjectKinds::kKindEffectPreset};

// Dump-frame types of the objects a delete reads back (programs, setups, effect chains).
constexpr std::array<int, 3> kDeletedTypes = {DumpFrame::kDomainProgram, DumpFrame::kDomainSetup,
                                              DumpFrame::kDomainEffectChain};

// Brings a number into 0..count-1, negative ones included: fold(-1, 16) is (-1 + 16) % 16 = 15,
// where a plain remainder would give an index of -1. The count must be above zero.
int fold(int value, int count) { return ((value % count) + count) % count; }

// The 12-byte delete command of a stored object, as the continuation matches it.
platform::ByteBuffer deleteCommand(int type, int id) {
    // The payload is the single byte 0xF7, the MIDI end-of-exclusive mark, so the command carries
    // no object data.
    return Model_Module::Dump_Print(id, type, DumpFrame::kModeStored, 0, 0, platform::ByteBuffer{0xF7}, 0x12);
}

// A stored section frame for the spool.
platform::ByteBuffer sectionFrame(int id, int segment) {
    // The segment number is also the one data byte before the end mark, so the frames of one
    // object differ in content as well as in segment.
    return Model_Module::Dump_Print(id, DumpFrame::kDomainSetup, DumpFrame::kModeStored, segment, 0,
                                    platform::ByteBuffer{static_cast<std::uint8_t>(segment), 0xF7}, 1);
}

struct Wait {
    const char* name;
    void (*start)(FIFOClass& fifo, int a, int b, StatusLabel* label, ProgressBar* bar, platform::Timer* done);
};

void request(FIFOClass& fifo, int type, int a, int b, StatusLabel* label, ProgressBar* bar, platform::Timer* done) {
    fifo.StartRec(type, a, b, label, bar, done);
}

// The wait number is an index into this table, so inserting, removing or moving an entry changes
// what stored inputs exercise. Each entry folds the two numbers itself and leaves a parameter
// unnamed where it has no use for it.
const Wait kWaits[] = {
    {"program", [](FIFOClass& f, int, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kWholeProgram, 0, fold(b, ObjectKinds::kChannels), l, p, t);
     }},
    {"layer", [](FIFOClass& f, int a, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         // Here the first number is the channel and the second the layer, whereas the
         // whole-program request above passes its channel as the second.
         request(f, kProgramLayer, fold(a, ObjectKinds::kChannels), fold(b, ObjectKinds::kLayers), l, p, t);
     }},
    {"setup", [](FIFOClass& f, int, int, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kWholeSetup, 0, 0, l, p, t);
     }},
    {"stored-setup", [](FIFOClass& f, int a, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kStoredSetupBase, fold(a, 20), fold(b, 128), l, p, t);
     }},
    {"zone", [](FIFOClass& f, int, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kSetupZone, 0, fold(b, ObjectKinds::kZones), l, p, t);
     }},
    {"stored-chain", [](FIFOClass& f, int a, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kStoredChainBase, fold(a, 20), fold(b, 128), l, p, t);
     }},
    {"chain", [](FIFOClass& f, int, int, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kEditChainBase, 0, 0, l, p, t);
     }},
    {"chain-box", [](FIFOClass& f, int, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         request(f, kEditChainBox, 0, fold(b, ObjectKinds::kEffectBoxes), l, p, t);
     }},
    {"scan", [](FIFOClass& f, int a, int, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         constexpr std::array<int, 3> scans = {kSetupScan, kChainScan, kAlgorithmScan};
         request(f, scans[static_cast<std::size_t>(fold(a, 3))], 0, 0, l, p, t);
     }},
    {"algorithm", [](FIFOClass& f, int a, int, StatusLabel*, ProgressBar*, platform::Timer*) {
         f.RequestOne(kStoredAlgorithm, 1 + fold(a, 2560));
     }},
    {"master", [](FIFOClass&, int a, int, StatusLabel*, ProgressBar*, platform::Timer*) {
         switch (fold(a, 3)) {
         case 0: DumpReq_Module::ASK_MASTER_MIDI(); break;
         case 1: DumpReq_Module::ASK_MASTER_FX(); break;
         default: DumpReq_Module::ASK_MASTER_VOLP(); break;
         }
     }},
    {"object-transfer", [](FIFOClass&, int a, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         IOClass& io = transport().I_O_I;
         io.PREPARE_CONTROLS(p, l, t);
         const int kind = kObjectKinds[static_cast<std::size_t>(fold(a, static_cast<int>(kObjectKinds.size())))];
         const int first = 1 + fold(b, 2560);
         // Bit 0x40 of the first number picks a single object over a run of three ids. The same
         // number also gives the kind, so the two choices are linked, but the 64 consecutive
         // values with the bit set still reach all eleven kinds.
         if (a & 0x40) {
             io.REQUEST_ROM_ONE(kind, first, first, 0, 0);
         } else {
             io.REQUEST_ROM_BANK(kind, first, first + 2, 0, 0);
         }
     }},
    {"delete", [](FIFOClass&, int a, int b, StatusLabel* l, ProgressBar* p, platform::Timer* t) {
         const int id = 1 + fold(b, 2560);
         if (a & 0x40) {
             IOClass& io = transport().I_O_I;
             io.PREPARE_CONTROLS(p, l, t);
             io.DELETE_OBJECT(kObjectKinds[static_cast<std::size_t>(fold(a, static_cast<int>(kObjectKinds.size())))], id);
             return;
         }
         const int type = kDeletedTypes[static_cast<std::size_t>(fold(a, 3))];
         // This branch arms the continuation directly instead of going through DELETE_OBJECT. The
         // type goes into both the opcode and the command, and the two must agree.
         Opcode_Module::Arm(Opcode_Module::kReadDeleted + type, deleteCommand(type, id));
     }},
    {"spool", [](FIFOClass&, int a, int b, StatusLabel*, ProgressBar*, platform::Timer*) {
         SpoolClass& spool = Write_Module::CurrentSpool();
         const int id = 1 + fold(b, 2560);
         if (a & 0x40) {
             // The body is 1 to 40 bytes long, never empty: a = 64 gives 1 + 64 % 40 = 25 bytes.
             const platform::ByteBuffer body(std::vector<std::uint8_t>(static_cast<std::size_t>(1 + fold(a, 40)), 0x11));
             transport().I_O_I.SPOOL_OBJECT(body, "Spooled",
                                            ObjectKinds::kKindSong, id, "object");
         } else {
             // Three frames of the same id, segments 0 to 2, are queued before the spool starts,
             // so frames are still waiting behind the first.
             for (int segment = 0; segment < 3; ++segment) spool.Add(sectionFrame(id, segment), "section", -1);
         }
         spool.Start(SpoolClass::kStartLarge);
     }},
    {"continuation", [](FIFOClass&, int a, int b, StatusLabel*, ProgressBar*, platform::Timer*) {
         if (a & 0x40) {
             // The armed state is written straight into the transport's fields, the zone in the
             // first value and a number from 0 to 15 in the second; the other branch gets its
             // state by issuing an effect-box command.
             transport().ACK_OPCODE = Opcode_Module::kZoneChannel;
             transport().ACK_VALUE[0] = fold(b, ObjectKinds::kZones);
             transport().ACK_VALUE[1] = fold(a, 16);
             return;
         }
         Master_Module::COM_FXBOXInsert(fold(a, 3), fold(b, ObjectKinds::kEffectBoxes));
     }},
};

}  // namespace

MidiSession::MidiSession() : store_(std::make_unique<ZR5Class>()), master_(std::make_unique<MasterClass>()) {
    // The clock has to be installed before makeTimer, so that the done timer runs on manual time.
    platform::setTimerFactory(&clock_);
    platform::setDialogs(&dialogs_);
    done_ = platform::makeTimer();
    done_->setPeriod(1);
    done_->setAction([] {});
    reset();
}

MidiSession::~MidiSession() {
    // The editor's state is reset while the store, master object, clock and dialogs still exist,
    // since members are destroyed only after this body. The done timer goes before the factory
    // that made it is removed.
    resetTransport();
    resetEditState();
    resetChangeHub();
    done_.reset();
    platform::setDialogs(nullptr);
    platform::setTimerFactory(nullptr);
}

std::size_t MidiSession::waitCount() { return std::size(kWaits); }
std::string MidiSession::waitName(std::size_t wait) { return kWaits[wait % waitCount()].name; }

void MidiSession::reset() {
    resetTransport();
    // The programs in edit outlive the edit state's reset and are emptied in place: making them
    // anew (16 programs of 33 layer objects) was most of an execution.
    auto programs = std::move(editState().ZR5EDIT);
    resetEditState();
    editState().ZR5EDIT = std::move(programs);
    resetChangeHub();
    clearStore(*store_);
    *master_ = MasterClass();
    // These are plain pointers to objects the session keeps owning, set again after each edit
    // state reset.
    editState().ZR5OBJ = store_.get();
    editState().ZR5MASTER = master_.get();
    // The session stands for an instrument on line: off line a transfer ends at once, sending
    // nothing that an answer could follow.
    editState().offline = true;
    Program_Banks_Module::MakeEditPrograms();
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    // The same timer is handed to the next wait, so it must not still be running from this one.
    done_->setMode(platform::Timer::Mode::Off);
    dialogs_.messages.clear();
    dialogs_.questions.clear();
    dialogs_.menus.clear();
}

void MidiSession::startWait(std::size_t wait, int a, int b) {
    // Any wait number is valid: 17 with fifteen entries selects index 2, the setup request.
    kWaits[wait % waitCount()].start(*transport().FIFO, a, b, &label_, &bar_, done_.get());
}

void MidiSession::deliver(const platform::ByteBuffer& packet) { ZR5_MIDI_Module::SysexFilter(packet); }

void MidiSession::runOutTime() {
    // Separate steps of one time-out each let a wait that is renewed when the first expires run
    // out as well.
    for (int i = 0; i < 3; ++i) clock_.advance(RequestTransaction::kAnswerTimeoutMs);
}

}  // namespace fuzz
