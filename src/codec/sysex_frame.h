#pragma once
// The SysEx dump frame: one section of an instrument object, a request for one, or the
// instrument's acknowledgement or error code, in both directions.
//
//   F0 07 model device domain bank program mode segment instance function/status payload...
//
// Byte positions count from 0 at F0. A request is 12 bytes (nothing but F7 after the function byte);
// a data frame carries the section packed 7-in-8 and ending in F7. The id of an object is
// bank * 128 + program (bank = id div 128, program = id mod 128); it is 0 for an edit buffer.

#include <cstdint>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"

namespace Model_Module {

constexpr int kMakerId = 0x07;      // the maker byte of every message of the instrument
constexpr int kModelCodeZR5N = 24;  // the model byte of this edition

// The frame: the 11 header bytes followed by the payload unchanged (each header byte after F0 keeps
// only its low 7 bits, so the frame is valid MIDI whatever the caller passes). The payload must already be
// packed and end in F7; nothing is added after it. Argument order as the callers use it: the
// payload comes before the function although the function byte precedes it on the wire.
platform::ByteBuffer Dump_Print(int id, int domain, int mode, int segment, int instance,
                                const platform::ByteBuffer& payload, int function);

}  // namespace Model_Module

namespace DumpFrame {

// Domain codes (byte 4) of the frames the editor sends and receives.
constexpr int kDomainProgram = ObjectKinds::kTypeProgram;
constexpr int kDomainMaster = ObjectKinds::kMasterDumpType;
constexpr int kDomainAlgorithm = ObjectKinds::kTypeAlgorithm;
constexpr int kDomainSetup = ObjectKinds::kTypeSetup;
constexpr int kDomainEffectPreset = ObjectKinds::kTypeEffectPreset;
constexpr int kDomainEffectChain = ObjectKinds::kTypeEffectChain;
// The command byte of the channel query; its reply carries the channel in the status position.
constexpr int kDomainChannelQuery = 0x33;
// Byte 4 of the object-message family.
constexpr int kObjectMessage = 0x5A;
constexpr int kObjectMessageAlt = 0x5B;

// Segment byte (8): the section of the object a frame carries (the instance byte names the layer,
// zone or box where there is one of each).
constexpr int kSegmentProgramCommon = 0;  // program: the common section, led by the name
constexpr int kSegmentLayer = 1;          // program: one layer
constexpr int kSegmentOrgan = 2;          // program: the organ section
constexpr int kSegmentLayerSummary = 3;   // program: the summary of the layers
constexpr int kSegmentInfo = 4;           // program: the info pages
constexpr int kSegmentTable = 5;          // program: the entry table of the info pages
constexpr int kSegmentSetupBase = 0;      // setup: the base, led by the name
constexpr int kSegmentSetupEffects = 1;   // setup: the effects
constexpr int kSegmentZone = 2;           // setup: one zone
constexpr int kSegmentZoneSummary = 3;    // setup: the summary of the zones
constexpr int kSegmentChainBase = 0;      // effect chain: the base, led by the name
constexpr int kSegmentFirstBox = 16;      // effect chain: box b travels as segment 16 + b

// The header bytes that name the section of a frame, domain (4) to instance (9): what a reply
// repeats of the request it answers.
constexpr std::size_t kFirstHeaderByte = 4;
constexpr std::size_t kLastHeaderByte = 9;

// Mode byte (7) of a stored object; any other value names an edit buffer.
constexpr int kModeStored = 32;

// Status byte (10) of a received frame.
constexpr int kStatusAcknowledge = 0;
constexpr int kStatusData = 1;

// Status byte (10) of a section the editor sends: 1 or 3, chosen per message (the setup in edit goes
// with 1 to the edit buffer and with 3 to a stored id, whence the names).
constexpr int kStatusEdit = 1;
constexpr int kStatusStored = 3;

// Function byte (10) of a request.
constexpr int kFunctionRequest = 0;

constexpr std::size_t kHeaderLength = 11;           // F0 up to the function/status byte
constexpr std::size_t kRequestLength = 12;          // a request, or a reply without payload
constexpr std::size_t kIdentityReplyLength = 15;    // F0 7E dev 06 02 maker fam fam mem mem ver ver ver ver F7

// The header fields of a received frame.
struct Header {
    int domain = 0;
    int id = 0;  // bank * 128 + program
    int mode = 0;
    int segment = 0;
    int instance = 0;
    int status = 0;
};

// The header of a frame at least 12 bytes long, or nothing for a shorter message.
[[nodiscard]] std::optional<Header> ReadHeader(const platform::ByteBuffer& message);

// The section handed to a receive routine: the message from byte 11 to its end, F7 included.
platform::ByteBuffer SectionText(const platform::ByteBuffer& message);

// True for a message of this instrument: maker 07 and this edition's model code in bytes 1 and 2.
bool IsInstrumentMessage(const platform::ByteBuffer& message);

// True for a universal identity reply (byte 1 = 7E, byte 3 = 06) of its full length.
bool IsIdentityReply(const platform::ByteBuffer& message);
// The maker byte of an identity reply (byte 5).
int IdentityReplyMaker(const platform::ByteBuffer& message);

// The status line of an error reply: "Error  ID#" id " D: " domain " M: " mode " S: " segment
// " I: " instance " F: " status, each number in decimal.
std::string ErrorReplyText(const Header& header);

}  // namespace DumpFrame
