#pragma once
// Request transactions: a window asks the instrument for data, hands over its status label,
// progress bar and completion timer, and is told of the end by its timer firing once.
//
// Every request a transaction sends starts the answer time-out, and every reply that arrives while
// it waits starts it again. When the instrument stays silent for kAnswerTimeoutMs the transaction
// ends with kNoAnswerText in the caller's status label (or on the notice channel when it has none),
// and the caller's timer is not armed. The answer of that request may still come late: the first
// reply to it while it is asked again is dropped, and the request goes out once more.

#include <string>

#include "codec/object_kinds.h"
#include "model/views/transaction_views.h"

namespace RequestTransaction {

// How long a transaction waits for the instrument's next reply.
constexpr int kAnswerTimeoutMs = 4000;

// Record types of StartRec.
constexpr int kWholeProgram = 205;      // the program in edit of channel b, section by section
constexpr int kProgramLayer = 206;      // layer b of the program in edit of channel a
constexpr int kSetupZone = 2006;        // zone b of the setup in edit
constexpr int kStoredSetupBase = 9;     // the base of stored setup a * 128 + b
constexpr int kWholeSetup = 10;         // the setup in edit, section by section
constexpr int kStoredChainBase = 501;   // the base of stored effect chain a * 128 + b
constexpr int kEditChainBase = 502;     // the base of the current chain of the current channel
constexpr int kEditChainBox = 505;      // box b of the current chain of the current channel
constexpr int kSetupScan = 8;           // bank scan of stored setups
constexpr int kChainScan = 13;          // bank scan of stored effect chains
constexpr int kAlgorithmScan = 200;     // bank scan of stored algorithms
constexpr int kStoredAlgorithm = 201;   // one stored algorithm
constexpr int kStoredEffectPreset = 300;

// Bank scans run over the listed ids 1 to 2560 (ObjectKinds::kListedLastId); the progress bar has one step
// per id 0 to 2560.

// Texts of the status label.
inline const std::string kNoAnswerText = "No answer from the instrument";
// In its place when the answer awaited came cut off: a byte of it had bit 7 set, which ends a
// SysEx message, so none of it was taken.
inline const std::string kDamagedAnswerText = "The instrument's answer came damaged: a byte of it was not MIDI data.";
// A transfer under way whose instrument port went away (a device unplugged, the MIDI service
// stopped) ends with this, at once.
inline const std::string kPortGoneText = "The instrument's MIDI port went away";
// The instrument answered, but for another object than the one asked for.
std::string AnsweredForAnotherText(int answeredId, int askedId);
// Whether a status text says that a request went unanswered: no answer, a damaged answer, answers
// only for another object, or the instrument's port gone.
bool SaysUnanswered(const std::string& text);
inline const std::string kRequestingLayer = "Requesting Layer ";
inline const std::string kRequestingZone = "Requesting Zone ";
// The size check: "Expected size : " n " Received: " m.
std::string SizeMismatchText(int received, int expected);
// A field of a reply outside the range the editor can hold.
std::string OutOfRangeText(const std::string& what, int value);

}  // namespace RequestTransaction
