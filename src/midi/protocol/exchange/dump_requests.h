#pragma once
// Requests for one section of an instrument object, in the request form of the dump frame
// (function 0, no payload). Each builder sends its request at once and answers the frame it sent
// (empty when it sent nothing), so that a transaction can send the same request again.
//
// An id of 0 names an edit buffer (the program of a MIDI channel, the setup in edit); any other id
// names a stored object (mode 32).

#include <compare>

#include "platform/data/byte_buffer.h"

namespace DumpReq_Module {

// Bank and program number of an id: id = bank * 128 + program.
int GET_BANK_N(int id);
int GET_PROG_N(int id);

// F0 07 model device domain bank program mode segment instance 00 F7, sent with the copy flag.
platform::ByteBuffer Dump_Request(int id, int domain, int mode, int segment, int instance);

// Master sections of the instrument: MIDI settings (0), effects (1), volume and pan of the 16
// channels (3).
platform::ByteBuffer ASK_MASTER_MIDI();
platform::ByteBuffer ASK_MASTER_FX();
platform::ByteBuffer ASK_MASTER_VOLP();

// Program sections: common block (0), layer (1), organ-mode section (2), layer summary (3),
// info pages (4), virtual parameter table (5). The common block and the organ-mode section of a
// program in edit are asked through AskSection.
platform::ByteBuffer ASK_PROGRAM_COMM(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_LAYER(int id, int channel, int layer);
platform::ByteBuffer ASK_PROGRAM_QH7(int id, int channel);
platform::ByteBuffer ASK_SUMMARY_PROGRAM(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_INFO(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_VPT(int id, int channel);

// Setup sections: base (0), effects (1), zone (2), zone summary (3). The base, effects and zones
// of the setup in edit are asked through AskSection.
platform::ByteBuffer ASK_SETUP_BASE(int id);
platform::ByteBuffer ASK_SETUP_FX(int id);
platform::ByteBuffer ASK_SETUP_ZONE(int id, int zone);
// For a stored setup while working off line, the setup browser first shows the zone summaries of
// the object store's copy of that setup; the request is sent all the same.
platform::ByteBuffer ASK_SUMMARY_SETUP(int id);

// A stored algorithm (id > 0), or the algorithm of a layer of a channel's program in edit (id 0).
platform::ByteBuffer ASK_ALG(int id, int channel, int layer);
// The base of a stored effect chain (id > 0), or of chain number `chain` in edit on a channel.
platform::ByteBuffer ASK_FX_CHAIN(int id, int channel, int chain);
// Box `box` (segment 16 + box) of a stored chain (id > 0) or of chain number `chain` in edit.
platform::ByteBuffer ASK_FX_CHAINBOX(int id, int channel, int box, int chain);
// A stored effect preset; nothing is sent for id 0. The two further numbers are not used.
platform::ByteBuffer ASK_FX_PRESET(int id, int a, int b);

// Reads of one whole stored object (ids from 1) in the progress window; an id below 1 does nothing.
void ASK_ROM_ALG(int id);
void ASK_ROM_FXCHAIN(int id);
void ASK_ROM_PROGRAM(int id);
void ASK_ROM_SETUP(int id);
// Reads one stored effect chain (ids from 1) into the write-effect-chain dialog.
void ASK_ROM_FXCHAIN_WRITE(int id);

// A section of an edit copy that a window asks for, named by the parameter changes that edit it:
// their object code, channel and sub-object. A channel's program in edit: its common block (1, the
// channel, 0), a layer (2, the channel, the layer), its organ-mode section (3, the channel, 0); the
// setup in edit: its base (4, 0, 0), a zone (5, 0, the zone), its effects (6, 0, 0); the master MIDI
// and common settings (14, 0, 0) and the master effects (15, 0, 0).
struct EditedSection {
    int object = 0;
    int channel = 0;
    int sub = 0;
    auto operator<=>(const EditedSection&) const = default;
};
inline constexpr int kProgramCommonEdits = 1;
inline constexpr int kLayerEdits = 2;
inline constexpr int kOrganEdits = 3;
inline constexpr int kSetupBaseEdits = 4;
inline constexpr int kSetupZoneEdits = 5;
inline constexpr int kSetupEffectsEdits = 6;
inline constexpr int kMasterMidiEdits = 14;
inline constexpr int kMasterEffectsEdits = 15;

// The instrument answers requests and takes parameter changes in the order they went out, so the
// answer to a request sent before an edit of its section holds the value before the edit. Such an
// answer gives way to the edit: it is not taken and the section is asked again, and the answer to
// that request, sent after the edit, holds it.
//
// Asks for the section and remembers the request until its answer is taken.
platform::ByteBuffer AskSection(const EditedSection& section);
// A parameter change of object `object`, sub-object `sub`, went out on `channel`: a request of its
// section still unanswered is overtaken.
void EditSent(int channel, int object, int sub);
// Whether an answer of `section` that arrives now is taken: not when an edit of the section went
// out after the request it answers, which is then sent again.
bool AnswerTaken(const EditedSection& section);

// The command that makes the instrument store its master settings (type 4, id 0, op 0x11).
platform::ByteBuffer WRITE_MASTER();

}  // namespace DumpReq_Module
