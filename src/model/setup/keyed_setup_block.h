#pragma once
// The base or the effects block of the setup in edit as its callers see it: every caller reads it
// (as the bytes it holds, or through the reads below), and only the setup's own methods, or code
// that holds the key of the setup's blocks (model/core/value_write_keys.h), write it. A base or
// effects edit goes through the parameter store, whose descriptions hold the key.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/core/value_write_keys.h"
#include "model/setup/kept_whole_block.h"
#include "platform/data/byte_buffer.h"

class KeyedSetupBlock {
public:
    explicit KeyedSetupBlock(std::size_t wholeLength) : block_(wholeLength) {}
    KeyedSetupBlock(const KeyedSetupBlock&) = default;
    KeyedSetupBlock(KeyedSetupBlock&&) = default;
    ~KeyedSetupBlock() = default;

    operator const platform::ByteBuffer&() const { return block_; }
    const KeptWholeBlock& get() const { return block_; }
    std::size_t size() const { return block_.size(); }
    bool empty() const { return block_.empty(); }
    bool whole() const { return block_.whole(); }
    // The bytes the values live in (kept_whole_block.h); nullptr before any whole block.
    const platform::ByteBuffer* values() const { return block_.values(); }
    std::uint8_t u8(std::size_t offset) const { return block_.u8(offset); }
    std::int8_t s8(std::size_t offset) const { return block_.s8(offset); }
    std::uint16_t u16(std::size_t offset) const { return block_.u16(offset); }
    std::int16_t s16(std::size_t offset) const { return block_.s16(offset); }
    std::string str(std::size_t offset, std::size_t length) const { return block_.str(offset, length); }
    platform::ByteBuffer mid(std::size_t offset, std::size_t length) const { return block_.mid(offset, length); }
    const std::uint8_t* data() const { return block_.data(); }
    auto begin() const { return block_.begin(); }
    auto end() const { return block_.end(); }
    friend bool operator==(const KeyedSetupBlock& held, const platform::ByteBuffer& bytes) { return held.block_ == bytes; }

    // The block writable, to a holder of the key.
    KeptWholeBlock& write(value_write_keys::SetupBlocks) { return block_; }

private:
    friend class ZR5SetupClass;
    KeyedSetupBlock& operator=(const KeyedSetupBlock&) = default;
    KeyedSetupBlock& operator=(KeyedSetupBlock&&) = default;

    KeptWholeBlock block_;
};
