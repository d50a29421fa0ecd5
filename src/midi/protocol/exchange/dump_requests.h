#pragma once
// Requests for one section of an instrument object, in the request form of the dump frame
// (function 0, no payload). Each builder sends its request at once and answers the frame it sent
// (empty when it sent nothing), so that a transaction can send the same request again.
//
// An id of 0 names an edit buffer (the program of a MIDI channel, the setup in edit); any other id
// names a stored object (mode 32).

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
// info pages (4), virtual parameter table (5).
platform::ByteBuffer ASK_PROGRAM_COMM(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_LAYER(int id, int channel, int layer);
platform::ByteBuffer ASK_PROGRAM_QH7(int id, int channel);
platform::ByteBuffer ASK_SUMMARY_PROGRAM(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_INFO(int id, int channel);
platform::ByteBuffer ASK_PROGRAM_VPT(int id, int channel);

// Setup sections: base (0), effects (1), zone (2), zone summary (3).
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

// The command that makes the instrument store its master settings (type 4, id 0, op 0x11).
platform::ByteBuffer WRITE_MASTER();

}  // namespace DumpReq_Module
