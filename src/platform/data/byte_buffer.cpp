#include "platform/data/byte_buffer.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <string>
#include <typeinfo>

#include "platform/data/block_memory.h"
#include "platform/data/lent_file.h"

namespace platform {

namespace {

std::string rangeMessage(std::size_t offset, std::size_t width, std::size_t size) {
    return "byte buffer access of " + std::to_string(width) + " byte(s) at offset " + std::to_string(offset) +
           " past the end of a buffer of " + std::to_string(size) + " byte(s)";
}

// Reads width bytes starting at p as an unsigned number in the given order.
std::uint32_t readUnsigned(const std::uint8_t* p, std::size_t width, ByteOrder order) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = order == ByteOrder::BigEndian ? i : width - 1 - i;
        value = (value << 8) | p[index];
    }
    return value;
}

void writeUnsigned(std::uint8_t* p, std::size_t width, std::uint32_t value, ByteOrder order) {
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = order == ByteOrder::BigEndian ? width - 1 - i : i;
        p[index] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

// The block memory a buffer keeps its bytes in; nothing for any other memory (a type test, not a
// cast: a load asks it for every object).
BlockMemory* blockMemoryOf(std::pmr::memory_resource* memory) {
    return typeid(*memory) == typeid(BlockMemory) ? static_cast<BlockMemory*>(memory) : nullptr;
}

}  // namespace

ByteBufferRangeError::ByteBufferRangeError(std::size_t offset, std::size_t width, std::size_t size)
    : std::out_of_range(rangeMessage(offset, width, size)), offset_(offset), width_(width), size_(size) {}

ByteBuffer::ByteBuffer(std::size_t size) : bytes_(size, 0) {}

ByteBuffer::ByteBuffer(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

// A buffer in ordinary memory gives its bytes away; one kept in its owner's memory is copied.
ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : bytes_(other.bytes_.get_allocator() == Bytes::allocator_type() ? std::move(other.bytes_) : Bytes(other.bytes_)),
      order_(other.order_) {}

void ByteBuffer::keepBytesIn(std::pmr::memory_resource* memory) {
    if (bytes_.capacity() == 0) {  // a new object's buffer: nothing to move
        bytes_.~Bytes();
        new (&bytes_) Bytes(Bytes::allocator_type(memory));
        return;
    }
    Bytes kept(bytes_.begin(), bytes_.end(), Bytes::allocator_type(memory));
    bytes_.~Bytes();
    new (&bytes_) Bytes(std::move(kept));
}

ByteBuffer ByteBuffer::fromString(std::string_view bytes) {
    ByteBuffer buffer;
    buffer.append(bytes);
    return buffer;
}

void ByteBuffer::resize(std::size_t size) { bytes_.resize(size, 0); }

// Inline: every read and write of a byte asks it, and it is used in this file alone.
inline void ByteBuffer::check(std::size_t offset, std::size_t width) const {
    if (offset > bytes_.size() || width > bytes_.size() - offset) {
        throw ByteBufferRangeError(offset, width, bytes_.size());
    }
}

std::uint8_t ByteBuffer::u8(std::size_t offset) const {
    check(offset, 1);
    return bytes_[offset];
}

std::int8_t ByteBuffer::s8(std::size_t offset) const { return static_cast<std::int8_t>(u8(offset)); }

std::uint16_t ByteBuffer::u16(std::size_t offset, ByteOrder order) const {
    check(offset, 2);
    return static_cast<std::uint16_t>(readUnsigned(bytes_.data() + offset, 2, order));
}

std::int16_t ByteBuffer::s16(std::size_t offset, ByteOrder order) const {
    return static_cast<std::int16_t>(u16(offset, order));
}

std::uint32_t ByteBuffer::u32(std::size_t offset, ByteOrder order) const {
    check(offset, 4);
    return readUnsigned(bytes_.data() + offset, 4, order);
}

std::int32_t ByteBuffer::s32(std::size_t offset, ByteOrder order) const {
    return static_cast<std::int32_t>(u32(offset, order));
}

void ByteBuffer::setU8(std::size_t offset, std::uint8_t value) {
    check(offset, 1);
    bytes_[offset] = value;
}

void ByteBuffer::setS8(std::size_t offset, std::int8_t value) { setU8(offset, static_cast<std::uint8_t>(value)); }

void ByteBuffer::setU16(std::size_t offset, std::uint16_t value, ByteOrder order) {
    check(offset, 2);
    writeUnsigned(bytes_.data() + offset, 2, value, order);
}

void ByteBuffer::setS16(std::size_t offset, std::int16_t value, ByteOrder order) {
    setU16(offset, static_cast<std::uint16_t>(value), order);
}

void ByteBuffer::setU32(std::size_t offset, std::uint32_t value, ByteOrder order) {
    check(offset, 4);
    writeUnsigned(bytes_.data() + offset, 4, value, order);
}

void ByteBuffer::setS32(std::size_t offset, std::int32_t value, ByteOrder order) {
    setU32(offset, static_cast<std::uint32_t>(value), order);
}

std::string ByteBuffer::str(std::size_t offset, std::size_t length) const {
    check(offset, length);
    return std::string(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
}

void ByteBuffer::setStr(std::size_t offset, std::string_view text) {
    check(offset, text.size());
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(bytes_.data()) + offset);
}

ByteBuffer ByteBuffer::mid(std::size_t offset, std::size_t length) const {
    check(offset, length);
    ByteBuffer part;
    part.bytes_.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length));
    part.order_ = order_;
    return part;
}

void ByteBuffer::append(const ByteBuffer& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
}

bool ByteBuffer::takeInPlace(std::string_view bytes) {
    BlockMemory* memory = blockMemoryOf(bytes_.get_allocator().resource());
    if (memory == nullptr || !memory->placeNextAt(bytes.data(), bytes.size())) return false;
    Bytes taken(bytes_.get_allocator());
    taken.resize(bytes.size());  // allocated where the bytes lie, and left as they are
    memory->forgetPlace();
    // Should the vector have asked for other room, its bytes are made a copy there.
    if (taken.data() != reinterpret_cast<const std::uint8_t*>(bytes.data())) {
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(taken.data()));
    }
    bytes_ = std::move(taken);  // one memory: the bytes move, none is copied
    return true;
}

void ByteBuffer::assign(std::string_view bytes) {
    if (!bytes.empty() && LentFile::anyLent() && takeInPlace(bytes)) return;
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    bytes_.assign(first, first + bytes.size());
}

void ByteBuffer::append(std::string_view bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    bytes_.insert(bytes_.end(), first, first + bytes.size());
}

std::string ByteBuffer::toString() const {
    return std::string(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
}

std::ostream& operator<<(std::ostream& out, const ByteBuffer& buffer) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        const std::uint8_t byte = buffer.data()[i];
        if (i > 0) out << ' ';
        out << kDigits[byte >> 4] << kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace platform
