/*
 * Switches the values between the block's own bytes and the copy kept aside, according to the
 * block's length.
 */
#include "model/setup/kept_whole_block.h"

#include <utility>

void KeptWholeBlock::clear() {
    ByteBuffer::clear();
    kept_.reset();
}

const platform::ByteBuffer* KeptWholeBlock::values() const {
    if (whole()) return this;
    return kept_ ? &*kept_ : nullptr;
}

platform::ByteBuffer* KeptWholeBlock::values() {
    if (whole()) return this;
    return kept_ ? &*kept_ : nullptr;
}

KeptWholeBlock& KeptWholeBlock::take(platform::ByteBuffer block) {
    if (block.size() >= wholeLength_) {
        // Runs before the assignment, because whole() judges the old bytes. A second cut-off block
        // in a row matches neither branch, so the kept copy survives.
        kept_.reset();
    } else if (whole()) {
        kept_ = static_cast<const platform::ByteBuffer&>(*this);
    }
    ByteBuffer::operator=(std::move(block));
    return *this;
}
