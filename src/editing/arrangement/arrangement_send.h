#pragma once
// Sending an arrangement to the instrument: the Multi (or the program) under the destination id the
// write dialog chose (SetNo), with every ticked object it depends on, in one new send spool that
// the small progress window shows.
//
// What is queued, in this order: the renumbered Multi copy under SetNo (a Multi arrangement), then
// zone by zone each ticked object under its target id: the program (only to a user id, 1024 to
// 2047), its insert, Aux1 and Aux2 chains, then layer by layer its insert chain and algorithm. An
// object goes once, however many zones or layers use it; a chain or algorithm copy flagged as
// factory is not sent. With skipUnchanged an object the editor's store already holds with the same
// bytes is not sent either. A program arrangement sends the program of slot mCHAN under SetNo (a
// user id) and its ticked chains and algorithms.
//
// The renumbering is done on a copy (Renumbered): the record keeps its copies as gathered. Each
// object goes only when the instrument has acknowledged the message before (the spool), and the
// editor's store takes an object only when the instrument has acknowledged its save, so a transfer
// that fails or is cancelled leaves the store as it was; the progress window names what went.
//
// Nothing is sent, and the answer says why, when Verify_Me refuses (its message; quietly for a
// hidden or empty list), SetNo is not an id the object may go to, the instrument is off line or
// another transfer is being sent. When an object would go to an id where the editor's store holds
// other bytes, the user is asked once, through the message window, before anything is sent; any
// answer but Yes sends nothing.

#include <string>

#include "platform/dialogs/problem.h"

class SetupArrangeClass;

namespace Arrangement {

struct SendResult {
    bool started = false;       // a transfer was started
    platform::Outcome outcome;  // what refused the send or an object, for the caller to tell
};

// Once the instrument has acknowledged the last message of a send, the main window's user list of
// the editor mode is listed again (UserBankListing::UpdateUserLists).
[[nodiscard]] SendResult SendSetupArr(const SetupArrangeClass& record, bool skipUnchanged);
[[nodiscard]] SendResult SendProgramArr(const SetupArrangeClass& record, bool skipUnchanged);

// The audition: the program of slot mCHAN, as gathered (no new ids), into the edit buffer of the
// current MIDI channel (editState().CUR_CHANNEL) on a new spool with the small progress window.
// Nothing is stored and no dependent object goes. Refused, nothing sent, as the sends refuse:
// Verify_Me, off line, another transfer running; also a program the edit buffer cannot take.
[[nodiscard]] SendResult SendProgramAudit(const SetupArrangeClass& record);

// The name the write dialog confirmed: bytes 0 to 19 of the Multi copy (RenameSet) or of the
// program copy of slot mCHAN (RenamePrg) take the name, NUL filled, cut at 20 bytes. A copy
// without data (or a slot outside 0-15) changes nothing.
void RenameSet(SetupArrangeClass& record, const std::string& name);
void RenamePrg(SetupArrangeClass& record, const std::string& name);

// The text of the overwrite question (off line the sends say MIDI_OSX_Module::offLineText()).
std::string OverwriteQuestion(const std::string& occupied);

}  // namespace Arrangement
