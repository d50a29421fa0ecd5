#pragma once
// Which reply of the instrument answers which message of the send spool.
//
// A dump frame (F0 07 model device domain bank number mode segment instance function ...) is
// answered by a reply that repeats its bytes 4 to 9. An object message (byte 4 = 5A) is answered
// by a data acknowledge (5A 02) that names the same kind and id in bytes 7 to 10 and, when the sent
// message is a data message, the same offset and size in bytes 11 to 16. A refusal (5A 03) carries
// its reason in byte 7.

#include <optional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace SpoolReplies {

bool IsObjectMessage(const platform::ByteBuffer& message);
// True when `reply` repeats the header bytes 4 to 9 of the dump frame `sent`.
bool AnswersFrame(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True when `reply` is a data acknowledge of the object message `sent`.
bool AnswersObject(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True when `reply` names what the data message `piece` named (kind, id, offset and size): the
// acknowledgement of that piece, which a later message of the same object never gets.
bool NamesPiece(const platform::ByteBuffer& piece, const platform::ByteBuffer& reply);
// True when `reply` acknowledges `sent`, a dump frame or an object message.
bool Answers(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True for a refusal of the object-message family.
bool IsRefusal(const platform::ByteBuffer& message);
// The status line of a refusal: "Refused by the instrument: " and what its reason means.
std::string RefusalText(const platform::ByteBuffer& refusal);
// The id a data acknowledge names when it acknowledges another object than the object message
// `sent`; none for any other reply.
std::optional<int> OtherObjectAcknowledged(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// The id the object message `sent` names.
int ObjectId(const platform::ByteBuffer& sent);

}  // namespace SpoolReplies
