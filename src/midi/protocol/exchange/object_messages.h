#pragma once
// The object messages: the SysEx family (byte 4 = 5A) in which whole objects travel. Sending an
// object is a prepare message (kind, id, size, name), the object's bytes in data messages of
// fixed-size chunks, each packed 7 in 8 with a checksum, and a save message.
//
//   F0 07 model device 5A op 00 ...fields... F7
//
// Numbers travel in groups of 7 bits, least significant group first: kinds and ids in two groups,
// offsets, lengths and sizes in three. Every byte built here is 0..127 (F0 and F7 aside): a number
// too large for its groups keeps only the bits the groups can carry, and a name goes out as
// printable ASCII.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/views/debug_object_view.h"
#include "platform/data/byte_buffer.h"

class ProgressBar;
class StatusLabel;
class TransactionResult;
namespace platform {
class Timer;
}

namespace ObjectMessages {

// Operation codes (byte 5).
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

// Byte positions of received messages: the op, a refusal's reason, the fields of data and info
// replies, the name of an info reply (20 bytes).
constexpr std::size_t kOpByte = 5;
constexpr std::size_t kReasonByte = 7;
constexpr std::size_t kKindByte = 7;
constexpr std::size_t kIdByte = 9;
constexpr std::size_t kOffsetByte = 11;
constexpr std::size_t kLengthByte = 14;
constexpr std::size_t kPackedByte = 17;
constexpr std::size_t kDataOverhead = 20;  // a data message without its packed chunk
constexpr std::size_t kInfoNameByte = 15;
constexpr std::size_t kInfoLength = kInfoNameByte + ObjectKinds::kNameLength + 1;  // a whole info reply

// Refusal reasons.
constexpr int kNackBadChecksum = 2;
constexpr int kNackBadTypeOrId = 3;
constexpr int kNackObjectNotFound = 4;
constexpr int kNackObjectNotPrepared = 6;
constexpr int kNackSizeOrOffsetBad = 7;
constexpr int kNackNoMemToProcess = 8;
constexpr int kNackObjectBeingEdited = 9;
constexpr int kNackMismatchedTypeId = 10;
struct NackReason {
    int code;
    const char* name;       // the reason's own name
    const char* words;      // what it means of a request for an object (open, read, delete)
    const char* sentWords;  // what it means of a message that sends one (prepare, data, save)
};
// Every refusal reason, with its name and what it says.
inline constexpr std::array<NackReason, 8> kNackReasons{{
    {kNackBadChecksum, "Nack_bad_checksum", "the instrument found a bad checksum in the data it was sent",
     "the instrument found a bad checksum in the data it was sent"},
    {kNackBadTypeOrId, "Nack_bad_type_or_id", "the instrument has no object of that kind under that ID#",
     "the instrument takes no object of that kind under that ID#"},
    {kNackObjectNotFound, "Nack_object_not_found", "the instrument holds no such object", "the instrument holds no such object"},
    {kNackObjectNotPrepared, "Nack_object_not_prepared", "the instrument was not prepared for the object's data",
     "the instrument was not prepared for the object's data"},
    {kNackSizeOrOffsetBad, "Nack_size_or_offset_bad", "the instrument refused the size or the offset asked for",
     "the instrument refused the size or the offset sent"},
    {kNackNoMemToProcess, "Nack_no_mem_to_process", "the instrument has no memory free for it",
     "the instrument has no memory free for it"},
    {kNackObjectBeingEdited, "Nack_object_being_edited", "the object is being edited on the instrument",
     "the object is being edited on the instrument"},
    {kNackMismatchedTypeId, "Nack_mismatched_type_id", "the data named another object than the one prepared",
     "the data named another object than the one prepared"},
}};
// The name of a refusal reason ("Nack_object_not_found" ...); "Nack_" and the number when unknown.
std::string NackName(int reason);
// What a refusal reason means, in words ("the instrument holds no such object" ...); for an
// unknown one, that the instrument refused with its code.
std::string NackWords(int reason);
// The same, of a refusal of a message that sends an object.
std::string NackWordsOfSend(int reason);

// What a receive transfer is for (IOClass::Action_Type).
constexpr int kActionDelete = 783;
constexpr int kActionListNames = 784;
constexpr int kActionReadRange = 786;
constexpr int kActionReadOne = 787;

// Object kind codes of the family, from the object kinds table.
using ObjectKinds::kKindAlgorithm;
using ObjectKinds::kKindEffectChain;
using ObjectKinds::kKindEffectPreset;
using ObjectKinds::kKindIntonation;
using ObjectKinds::kKindKeyMap;
using ObjectKinds::kKindProgram;
using ObjectKinds::kKindSample;
using ObjectKinds::kKindSetup;
using ObjectKinds::kKindShiftPattern;
using ObjectKinds::kKindSong;
using ObjectKinds::kKindVelocityPattern;

// Item type of the follow-on messages of a whole object on the spool.
constexpr int kFollowOnItem = -1;
// The object bytes per outgoing data message: ObjectModule::Chunk_Size_OUT, or its default when
// that is not positive.
int ChunkSizeOut();

// F0 07 model device 5A op 00, kind and id (2 groups each).
platform::ByteBuffer head(int op, int kind, int id);
void appendTwoGroups(platform::ByteBuffer& message, long value);
void appendThreeGroups(platform::ByteBuffer& message, long value);
// The number in `count` 7-bit groups from `position` on, low group first (throws
// platform::ByteBufferRangeError past the end).
long readGroups(const platform::ByteBuffer& message, std::size_t position, int count);

}  // namespace ObjectMessages

// The object-message engine: the message builders, the queuing of a whole object on the send
// spool, and the receiving side.
//
// Receiving: a range request opens each object of an id range in turn; the instrument answers an
// open with the object's info (size and name), the engine reads the object in stretches of
// ObjectModule::Chunk_Size_IN bytes, assembles the data replies and, once the object is whole,
// puts it into the object store (editState().ZR5OBJ). Every data reply is checked before
// it is taken: it must name the object being read, carry the offset of the next byte expected and
// a correct checksum, and not overshoot the object's size; a reply of a stretch already taken is a
// repeat (or a copy) and is dropped. A damaged object is refused with a message and the store keeps
// what it had; an id the instrument says it holds nothing under is emptied when the transfer ends. Every request sent arms the repeat time-out (ClockWin::TimerRR); a request left unanswered
// is sent again, and after a second time-out the user is asked, until its answer comes, whether to
// ask once more; declining ends the transfer with "No answer from the instrument", or with
// RequestTransaction::kDamagedAnswerText when the answer awaited came cut off (AnswerCutOff).
struct Arrival;

class IOClass {
public:
    // --- the receive transfer ------------------------------------------------------------------
    int Ob_ID = 0;
    int Ob_Type = 0;
    long Ob_Len = 0;
    long Ob_Offs = 0;
    int Range_Hi = 0;
    int Range_Lo = 0;
    int Action_Type = 0;
    long RQ_Len = 0;
    std::map<int, std::string> oName;  // names from info replies, by object id, cleaned for the status line
    // The name fields of info replies as their bytes came, by object id: what the store keeps, so
    // that a received name is written back as it came (a blank, a NUL and a control byte inside it
    // are bytes of the name).
    std::map<int, std::string> oNameBytes;
    bool Receive_ON = false;
    ProgressBar* PBar = nullptr;
    StatusLabel* StatLab = nullptr;
    platform::Timer* TimerTM = nullptr;
    bool Controls_ON = false;
    long Expected_Size = 0;
    platform::ByteBuffer RecBlock;
    std::string MES;
    int mOb_Type = 0;
    int mOb_ID = 0;
    bool RepeatReq = false;
    bool RepeatReqCancel = false;
    // The caller waiting for the end of the transfer, told once whether an object was taken
    // (TransactionResult); and why the last object of the transfer was not taken.
    TransactionResult* Result = nullptr;
    std::string EndProblem;
    // The repeat time-outs of the running transfer: one that ends at its last object after any
    // says once, on the notice channel, that the instrument answered slowly.
    int SlowAnswers = 0;

    // Why the request waiting now is given up: no answer, a damaged answer, or answers only for
    // another object.
    std::string UnansweredText() const;
    // A message that began with F0 and was cut off before its F7 by a status byte (the inbound
    // router drops it). When what it names as far as it goes is an answer to the request waiting
    // now (the object-message family, an answer's op, the kind and id being asked for; a message
    // too short to name them counts while a request waits), that request's answer came damaged, and
    // giving it up says so. None of its bytes is taken.
    void AnswerCutOff(const platform::ByteBuffer& cut);
    // What the last receive transfer took, in the order it came: the ids it put into the store,
    // and the ids the instrument said it holds no object under.
    const std::vector<int>& TakenIds() const { return takenIds_; }
    const std::vector<int>& EmptyIds() const { return emptyIds_; }

    // The name kept for an id ("" when none came).
    std::string Name(int id) const;
    // The name field of the id's info reply as it came ("" when none came).
    std::string NameBytes(int id) const;

    // One complete received object message (byte 4 = 5A or 5B), routed by its op.
    void Receive(const platform::ByteBuffer& message);
    // Sends the open message of an object while a receive transfer runs; past Range_Hi it ends
    // the transfer and answers "Done". Answers "" otherwise.
    std::string Open_Object(int kind, int id);
    // Sends the open message without any check; answers its bytes as hex text.
    std::string Open_Object_Test(int kind, int id) const;
    // Sends a read of `length` bytes of the current object from `offset`. Answers "".
    std::string Get_Opened_Obj(long offset, long length);
    // Receive every object of a range, list their names, or receive one object.
    void REQUEST_ROM_BANK(int kind, int first, int last, long offset, long length);
    void REQUEST_ROM_BANK_NAME(int kind, int first, int last, long offset, long length);
    void REQUEST_ROM_ONE(int kind, int first, int last, long offset, long length);
    // Ends a receive transfer; the attached timer runs once when controls are attached, and the
    // waiting caller is told whether an object was taken.
    void STOP_RECEIVE();
    // Ends the receive transfer under way at once for `why` (the instrument's port went away): the
    // status label and the waiting caller say why, what had arrived is kept, nothing is asked.
    void Cut(const std::string& why);
    void PREPARE_CONTROLS(ProgressBar* bar, StatusLabel* label, platform::Timer* timer);
    // The delete message (not sent here); Action_Type becomes 783.
    platform::ByteBuffer DELETE_OBJECT(int kind, int id);
    // Puts a new empty object of the kind at `id` of the object store (other kinds, and ids
    // outside the kind's array: nothing).
    void Clean_Object(int kind, int id) const;
    // Whether the editor's store holds an object of the kind at `id`.
    bool Holds(int kind, int id) const;
    // Arms the repeat time-out (unless vetoed by RepeatReqCancel); disarms it.
    void RepeatReqest();
    void RepeatReqestCancel();
    // The route was learnt to deliver every message more than once (route_copies.h) while a
    // receive transfer runs: what it decided on an answer that names nothing (an id told empty, an
    // object given up) may have been a copy's doing. It takes nothing for the answer time-out, while
    // the copies still on their way come, then asks again for the object it waited for and, before
    // it ends, for every object it told empty or gave up so far. An id told empty is emptied in the
    // store only when the transfer ends.
    void RouteLearnt();
    // The wait for the copies is over: the transfer asks again (the copies' timer calls it).
    void ResumeAfterCopies();
    // The copies of the refusal last taken did not come within the answer time-out: the transfer
    // goes on (the copies' timer calls it).
    void RefusalCopiesMissed();
    // The copies of a refusal counted while the transfer asked on did not all come within the copy
    // wait (the counted copies' timer calls it).
    void CountedCopiesMissed();

    // --- sending -------------------------------------------------------------------------------
    // The data message of one chunk of an object: kind, id, the chunk's offset in the object and
    // its length before packing, the chunk packed 7 in 8 (no F7 of its own), the checksum, F7.
    platform::ByteBuffer Format_Object(const platform::ByteBuffer& chunk, int offset, int kind, int id) const;
    // Adds one whole object to the current send spool (made when there is none): the prepare
    // message (empty caption, item type = kind), the body in data messages of
    // ObjectModule::Chunk_Size_OUT bytes (the last one shorter; one empty data message for an empty
    // body), then the save message, these two with the caption and item type -1. Sends nothing.
    // Answers the spool index of the save message.
    int SPOOL_OBJECT(const platform::ByteBuffer& body, const std::string& name, int kind, int id,
                     const std::string& caption) const;
    // The prepare message: kind, id, the object's size, the 18-byte name field. An algorithm's
    // name field always holds "Alg".
    platform::ByteBuffer PPREPARE_OBJECT(int kind, int id, int size, const std::string& name) const;
    // The save message: kind and id.
    platform::ByteBuffer SAVE_OBJECT(int kind, int id) const;
    // The save-as message: kind, id and the 18-byte name field the object is saved under.
    platform::ByteBuffer SAVE_OBJECT_AS(int kind, int id, const std::string& name) const;
    // The checksum of packed bytes: their sum modulo 16384.
    static int MakeCheckSum(const platform::ByteBuffer& packed);

private:
    void Resp_Dack(const platform::ByteBuffer& message);
    void Resp_Nack(int reason);
    void Resp_Info(const platform::ByteBuffer& message);
    void refused(const platform::ByteBuffer& message, const Arrival& arrival);
    void noteAnotherObject(const platform::ByteBuffer& message);
    // Runs the copies' timer for as long as the route's copies take, then `action`.
    static void armCopiesTimer(void (*action)());
    // A request has gone out: owed an answer, as a new request or as the current one sent again.
    void owe(int op, int kind, int id, bool again, long offset = -1);
    void Receive_Load(const platform::ByteBuffer& message);

    void startRange(int action, int kind, int first, int last, long offset, long length);
    bool answersReceive(const platform::ByteBuffer& message) const;
    void openNext(int id);
    void readNextStretch();
    void objectComplete(const platform::ByteBuffer& data, long shortfall);
    void refuseObject(const std::string& why);
    void continueTransfer();
    void endAtLastObject();
    bool storeObject(const platform::ByteBuffer& data, long shortfall);
    void showInDebugWindow(const platform::ByteBuffer& received, bool stored) const;
    void showStatus(const std::string& text);
    // A problem of a received object message, posted to the notice channel: the instrument may
    // send many, and none opens a box.
    static void reportProblem(const std::string& text);
    void reportRefusal(const std::string& text) const;
    void tellNotRead();

    int openedId_ = -1;        // the id of the last open sent
    int openedKind_ = -1;      // and its kind
    std::uint64_t requestSerial_ = 0;  // the request waiting now (OwedAnswers' serial)
    bool openUnanswered_ = false;  // that open's info reply has not come yet
    int deletedKind_ = -1;     // the object of the last delete message built, whose info reply
    int deletedId_ = -1;       // has it read again
    std::string statusText_;   // the text last shown in the attached status label
    std::vector<int> takenIds_;  // the objects the running transfer put into the store
    std::vector<int> emptyIds_;  // the ids it found empty on the instrument
    bool cut_ = false;         // the running transfer was cut off before its end
    int otherAnswered_ = -1;   // an object answered for that no request of the transfer named
    bool answerDamaged_ = false;  // the request waiting now had an answer cut off (AnswerCutOff)
    bool namesAwaited(const platform::ByteBuffer& cut) const;
    // The kind the transfer moves, the ids it gave up (refused for another reason than an empty
    // slot, or damaged), and, once the route was learnt meanwhile, the ids to ask again before the
    // end (and whether it is asking them now). While waitingForCopies_ it takes no answer.
    int rangeKind_ = 0;
    std::vector<int> givenUpIds_;
    std::deque<int> revisit_;
    bool revisiting_ = false;
    bool waitingForCopies_ = false;
    bool refusalsTaken_ = false;  // a refusal that may have been an earlier one's copy came while the transfer ran
    int sendsOfRequest_ = 0;  // how often the request waiting now went out
    // The ids a refusal decided (told empty or given up) and not asked again since: a named answer
    // of one of them contradicts that refusal.
    std::vector<int> refusedIds_;
    // Those decided by a refusal that came with no other before it within a copy's reach: no copy
    // decided them, and learning the route asks none of them again.
    std::vector<int> surelyRefusedIds_;
    bool surelyRefused(int id) const;
    std::int64_t firstRefusedAt_ = 0;  // when the first of them was decided
    // Why the ids refused for another reason than an empty slot were not read: told at the end,
    // for the ids not taken by then (a refusal may have been another request's copy).
    std::vector<std::pair<int, std::string>> notRead_;
    // The id the last answer told empty (-1: the last answer was another): before the end, when the
    // editor holds it, it is asked again, twice at most (confirmRound_ counts it), so that the
    // editor's copy is emptied only on a refusal that is surely its own.
    int lastRefused_ = -1;
    int confirmRound_ = 0;
    // The requests the transfer sent (each repeat counted) and the answers that came to it: more
    // answers than requests, or a request sent again over a route that passes answers more than
    // once, show that an answer may have come twice. Then, before the end, the answers still on
    // their way are waited for and the ids told empty that the editor holds are asked again, once
    // (settled_; settling_ while it waits).
    int askedCount_ = 0;
    int answerCount_ = 0;
    bool settled_ = false;
    bool settling_ = false;
    bool refusalCopyMissed_ = false;  // a refusal's copies were awaited in vain in this transfer
    bool settleBeforeTheEnd();
    // The read of the object being read, whose info came, was refused once and is asked again (and
    // goes out once the refusal's copies came).
    bool rereadAsked_ = false;
    bool rereadAfterCopies_ = false;
    void openAfterRefusal();
    void refusalCopiesCame();
    void countCopiesWhileAsking();
    void stopCountingCopies();
    // A refusal's copies are counted while the transfer asked on, and one was taken since the last
    // open went out.
    bool countingCopies_ = false;
    bool copyTakenSinceOpen_ = false;
    // An info or data reply named `id`, which a refusal of this transfer told empty or gave up:
    // that refusal was a copy of another's (the route passes some refusals more than once). The
    // route is known to, and the id is asked again before the end.
    void Contradicted(int id);
    void askAfterRefusal();
    void revisitDecisions();
    void waitForCopies();
    void askAgainLater(int id);
    std::optional<int> contradicted(const platform::ByteBuffer& message) const;
    void confirmHeldEmpty();
    void forgetDecision(int id);
    // The id to open after `done`: the next of the range, then the ids to ask again; past Range_Hi
    // when none is left.
    int nextId(int done);
    bool takenBefore(const platform::ByteBuffer& message) const;
    void emptyTheEmptyIds() const;
};

namespace ObjectModule {

constexpr int kDefaultChunkSizeOut = 1024;
constexpr int kDefaultChunkSizeIn = 2048;

// A fresh engine replaces the current one (its repeat time-out disarmed).
void Reset_IOI();

// A fresh engine, the repeat timer dropped (part of resetTransport()).
void resetObjectMessages();

}  // namespace ObjectModule
