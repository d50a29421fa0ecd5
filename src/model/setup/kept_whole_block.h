#pragma once
// A block of the setup in edit whose values are read where the block holds them all. A block that
// reaches every value's bytes is whole, and the values live in its bytes. A cut-off block put in its
// place (a section that stopped short) is held as it came, but no value is taken from it: the values
// stay in the bytes of the whole block it replaced, kept aside until a whole block comes again or
// the block is emptied. So each value lives in one place, and a cut-off block loses none of them.
// A block is replaced through this type: an assignment through a plain byte-buffer reference would
// pass the keeping by.

#include <cstddef>
#include <optional>

#include "platform/data/byte_buffer.h"

class KeptWholeBlock : public platform::ByteBuffer {
public:
    explicit KeptWholeBlock(std::size_t wholeLength) : wholeLength_(wholeLength) {}

    KeptWholeBlock& operator=(const platform::ByteBuffer& block) { return take(platform::ByteBuffer(block)); }
    KeptWholeBlock& operator=(platform::ByteBuffer&& block) { return take(std::move(block)); }

    // Empties the block and forgets the whole one kept aside: no value is held any more.
    void clear();

    bool whole() const { return size() >= wholeLength_; }
    // The bytes the values live in: this block when whole, else the whole block a cut-off one
    // replaced; nullptr before any whole block.
    const platform::ByteBuffer* values() const;
    platform::ByteBuffer* values();

private:
    KeptWholeBlock& take(platform::ByteBuffer block);

    std::size_t wholeLength_;
    std::optional<platform::ByteBuffer> kept_;
};
