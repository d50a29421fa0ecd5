#pragma once
// An effect chain as the instrument stores it: one byte buffer, DATA, with the chain's name in
// bytes 0 to 19 and the instrument's bytes of the chain object behind it (chain block, one record
// per effect box, info block). An empty DATA stands for an absent chain.

#include <optional>
#include <string>

#include "platform/byte_buffer.h"

class ObjFXChainClass {
public:
    platform::ByteBuffer DATA;                  // the chain bytes; empty = no chain
    bool ROM = false;                           // factory flag, set by the all-data loader
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    bool OK() const { return !DATA.empty(); }
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    // The bytes before the first NUL among the first 20; all 20 when the first byte is NUL; the
    // empty text when the chain holds fewer than 20 bytes.
    std::string Name() const;

    // Reads DATA from the text of a data-file record: the bytes between "FX*-*Data>" and
    // "<FX*-*Data". Texts under 100 bytes and texts without "FX*-*Data>" are ignored. Returns
    // false when the record is damaged and was not read (DATA stays as it was).
    bool U_Format_FXC(const platform::ByteBuffer& text);
};
