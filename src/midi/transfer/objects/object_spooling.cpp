// IOClass::SPOOL_OBJECT (protocol/object_messages.h): the object engine's messages of one whole
// object, queued on the current send spool.
#include <algorithm>
#include <cstddef>
#include <string>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"

int IOClass::SPOOL_OBJECT(const platform::ByteBuffer& body, const std::string& name, int kind, int id,
                          const std::string& caption) const {
    SpoolClass& spool = Write_Module::CurrentSpool();
    const std::size_t size = body.size();
    const auto chunk = static_cast<std::size_t>(ObjectMessages::ChunkSizeOut());
    spool.Add(PPREPARE_OBJECT(kind, id, static_cast<int>(size), name), "", kind);
    if (size < chunk) {
        spool.Add(Format_Object(body, 0, kind, id), caption, ObjectMessages::kFollowOnItem);
    } else {
        for (std::size_t offset = 0; offset < size; offset += chunk) {
            const std::size_t length = std::min(chunk, size - offset);
            spool.Add(Format_Object(body.mid(offset, length), static_cast<int>(offset), kind, id), caption,
                      ObjectMessages::kFollowOnItem);
        }
    }
    return spool.Add(SAVE_OBJECT(kind, id), caption, ObjectMessages::kFollowOnItem);
}
