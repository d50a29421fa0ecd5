#pragma once
// What the whole-object section sends (the programs and the setup in edit) share: the mode byte and
// the caption of their target, the test of a packed section, and how what they queue is sent.
//
// A target is the edit buffer (id 0; the mode byte names it: a program's MIDI channel, 0 for the
// setup) or a stored id (mode 32). What goes to an edit buffer is an edit of the instrument's copy:
// while the editor is off line (MIDI_Module::OnLine() false) nothing is sent, and the editor's own
// model takes each queued section at once, as it takes a section the instrument has acknowledged.

#include <functional>
#include <string>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class SpoolClass;

namespace SectionSpooling {

using ObjectKinds::kEditBuffer;

// Byte 7 of a section message: `editMode` for the edit buffer (id 0), 32 for a stored id.
int ModeFor(int id, int editMode);
// The caption of a message: `edit` for the edit buffer; for a stored id the id in at least four
// digits followed by `stored`.
std::string Caption(int id, const std::string& stored, const std::string& edit);
// A packed section: at least one data byte (0..127), then F7 as its last byte.
bool IsSection(const platform::ByteBuffer& payload);

// Fills a spool with the messages of one object; answers why it refused (nothing queued then).
using Queue = std::function<platform::Outcome(SpoolClass&)>;

// Sends what `queue` puts on the spool: on a new spool (fresh; refused with
// Write_Module::kSpoolBusyText while a transfer runs) or the current one, which then starts with the
// small progress window. Off line, a send to the edit buffer (id 0) is queued on a spool of its own
// that never leaves: the model takes its messages at once. A refusal of `queue` is the answer and
// starts nothing.
platform::Outcome Send(int id, bool fresh, const Queue& queue);

}  // namespace SectionSpooling
