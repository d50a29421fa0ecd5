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

#include <string>

#include "platform/byte_buffer.h"

namespace ObjectMessages {

// Operation codes (byte 5) of the messages built here.
constexpr int kOpData = 0x01;
constexpr int kOpPrepare = 0x06;
constexpr int kOpSave = 0x21;

// Object kind codes of the family.
constexpr int kKindIntonation = 103;
constexpr int kKindSong = 112;
constexpr int kKindKeyMap = 133;
constexpr int kKindSample = 158;
constexpr int kKindShiftPattern = 163;
constexpr int kKindVelocityPattern = 164;
constexpr int kKindProgram = 138;
constexpr int kKindAlgorithm = 149;
constexpr int kKindSetup = 155;
constexpr int kKindEffectChain = 156;

// Item type of the follow-on messages of a whole object on the spool.
constexpr int kFollowOnItem = -1;

}  // namespace ObjectMessages

// The object-message engine. Only its sending side is here: the message builders and the queuing
// of a whole object on the send spool.
class IOClass {
public:
    // The data message of one chunk of an object: kind, id, the chunk's offset in the object and
    // its length before packing, the chunk packed 7 in 8 (no F7 of its own), the checksum, F7.
    std::string Format_Object(const platform::ByteBuffer& chunk, int offset, int kind, int id) const;
    // Adds one whole object to the current send spool (made when there is none): the prepare
    // message (empty caption, item type = kind), the body in data messages of
    // ObjectModule::Chunk_Size_OUT bytes (the last one shorter; one empty data message for an empty
    // body), then the save message, these two with the caption and item type -1. Sends nothing.
    // Answers the spool index of the save message.
    int SPOOL_OBJECT(const platform::ByteBuffer& body, const std::string& name, int kind, int id,
                     const std::string& caption) const;
    // The prepare message: kind, id, the object's size, the 18-byte name field. An algorithm's
    // name field always holds "Alg".
    std::string PPREPARE_OBJECT(int kind, int id, int size, const std::string& name) const;
    // The save message: kind and id.
    std::string SAVE_OBJECT(int kind, int id) const;
    // The checksum of packed bytes: their sum modulo 16384.
    static int MakeCheckSum(const platform::ByteBuffer& packed);
};

namespace ObjectModule {

// The single object-message engine.
extern IOClass I_O_I;
// Object bytes per outgoing data message.
extern int Chunk_Size_OUT;
constexpr int kDefaultChunkSizeOut = 1024;

// Back to the start-up state (a fresh engine, chunks of 1024 bytes).
void resetObjectMessages();

}  // namespace ObjectModule
