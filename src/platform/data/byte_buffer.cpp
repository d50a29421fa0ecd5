#include "platform/data/byte_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <utility>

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

}  // namespace

ByteBufferRangeError::ByteBufferRangeError(std::size_t offset, std::size_t width, std::size_t size)
    : std::out_of_range(rangeMessage(offset, width, size)), offset_(offset), width_(width), size_(size) {}

ByteBuffer::ByteBuffer(std::size_t size) : bytes_(size, 0) {}

ByteBuffer::ByteBuffer(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

// A copy holds its bytes in ordinary memory, also a copy of lent bytes.
ByteBuffer::ByteBuffer(const ByteBuffer& other) : bytes_(other.begin(), other.end()), order_(other.order_) {}

// A buffer in ordinary memory gives its bytes away; one kept in its owner's memory (or lending
// bytes of it) is copied.
ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : bytes_(!other.lent_ && other.bytes_.get_allocator() == Bytes::allocator_type() ? std::move(other.bytes_)
                                                                                     : Bytes(other.begin(), other.end())),
      order_(other.order_) {}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
        // The other's bytes are its own or lent ones, which stay where they are when this buffer
        // stops lending.
        const std::uint8_t* const from = other.data();
        lent_ = nullptr;
        lentSize_ = 0;
        bytes_.assign(from, from + other.size());
    }
    order_ = other.order_;
    return *this;
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this == &other) return *this;
    order_ = other.order_;
    if (other.lent_ && other.bytes_.get_allocator() == bytes_.get_allocator()) {
        lend(other.lent_, other.lentSize_);
        return *this;
    }
    if (other.lent_) {
        lent_ = nullptr;
        lentSize_ = 0;
        bytes_.assign(other.begin(), other.end());
        return *this;
    }
    lent_ = nullptr;
    lentSize_ = 0;
    bytes_ = std::move(other.bytes_);
    return *this;
}

void ByteBuffer::keepBytesIn(std::pmr::memory_resource* memory) {
    if (!lent_ && bytes_.capacity() == 0) {  // a new object's buffer: nothing to move
        bytes_.~Bytes();
        new (&bytes_) Bytes(Bytes::allocator_type(memory));
        return;
    }
    Bytes kept(begin(), end(), Bytes::allocator_type(memory));
    lent_ = nullptr;
    lentSize_ = 0;
    bytes_.~Bytes();
    new (&bytes_) Bytes(std::move(kept));
}

void ByteBuffer::own() {
    if (!lent_) return;
    const std::uint8_t* const bytes = lent_;
    lent_ = nullptr;
    bytes_.assign(bytes, bytes + std::exchange(lentSize_, 0));
}

// The buffer's own bytes are given back to its memory.
void ByteBuffer::lend(const std::uint8_t* bytes, std::size_t size) {
    if (bytes_.capacity() > 0) Bytes(bytes_.get_allocator()).swap(bytes_);
    lent_ = bytes;
    lentSize_ = size;
}

void ByteBuffer::clear() {
    lent_ = nullptr;
    lentSize_ = 0;
    bytes_.clear();
}

bool ByteBuffer::operator==(const ByteBuffer& other) const {
    return size() == other.size() && (size() == 0 || std::memcmp(data(), other.data(), size()) == 0);
}

ByteBuffer ByteBuffer::fromString(std::string_view bytes) {
    ByteBuffer buffer;
    buffer.append(bytes);
    return buffer;
}

void ByteBuffer::resize(std::size_t size) {
    own();
    bytes_.resize(size, 0);
}

void ByteBuffer::check(std::size_t offset, std::size_t width) const {
    const std::size_t size = this->size();
    if (offset > size || width > size - offset) throw ByteBufferRangeError(offset, width, size);
}

std::uint8_t ByteBuffer::u8(std::size_t offset) const {
    check(offset, 1);
    return data()[offset];
}

std::int8_t ByteBuffer::s8(std::size_t offset) const { return static_cast<std::int8_t>(u8(offset)); }

std::uint16_t ByteBuffer::u16(std::size_t offset, ByteOrder order) const {
    check(offset, 2);
    return static_cast<std::uint16_t>(readUnsigned(data() + offset, 2, order));
}

std::int16_t ByteBuffer::s16(std::size_t offset, ByteOrder order) const {
    return static_cast<std::int16_t>(u16(offset, order));
}

std::uint32_t ByteBuffer::u32(std::size_t offset, ByteOrder order) const {
    check(offset, 4);
    return readUnsigned(data() + offset, 4, order);
}

std::int32_t ByteBuffer::s32(std::size_t offset, ByteOrder order) const {
    return static_cast<std::int32_t>(u32(offset, order));
}

void ByteBuffer::setU8(std::size_t offset, std::uint8_t value) {
    check(offset, 1);
    own();
    bytes_[offset] = value;
}

void ByteBuffer::setS8(std::size_t offset, std::int8_t value) { setU8(offset, static_cast<std::uint8_t>(value)); }

void ByteBuffer::setU16(std::size_t offset, std::uint16_t value, ByteOrder order) {
    check(offset, 2);
    own();
    writeUnsigned(bytes_.data() + offset, 2, value, order);
}

void ByteBuffer::setS16(std::size_t offset, std::int16_t value, ByteOrder order) {
    setU16(offset, static_cast<std::uint16_t>(value), order);
}

void ByteBuffer::setU32(std::size_t offset, std::uint32_t value, ByteOrder order) {
    check(offset, 4);
    own();
    writeUnsigned(bytes_.data() + offset, 4, value, order);
}

void ByteBuffer::setS32(std::size_t offset, std::int32_t value, ByteOrder order) {
    setU32(offset, static_cast<std::uint32_t>(value), order);
}

std::string ByteBuffer::str(std::size_t offset, std::size_t length) const {
    check(offset, length);
    return std::string(reinterpret_cast<const char*>(data()) + offset, length);
}

void ByteBuffer::setStr(std::size_t offset, std::string_view text) {
    check(offset, text.size());
    own();
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(bytes_.data()) + offset);
}

ByteBuffer ByteBuffer::mid(std::size_t offset, std::size_t length) const {
    check(offset, length);
    ByteBuffer part;
    part.bytes_.assign(begin() + offset, begin() + offset + length);
    part.order_ = order_;
    return part;
}

void ByteBuffer::append(const ByteBuffer& other) {
    if (&other == this) {
        const ByteBuffer copy(other);
        append(copy);
        return;
    }
    own();
    bytes_.insert(bytes_.end(), other.begin(), other.end());
}

void ByteBuffer::assign(std::string_view bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!bytes.empty() && LendingRoom::lends(bytes_.get_allocator().resource(), bytes)) {
        lend(first, bytes.size());
        return;
    }
    own();
    bytes_.assign(first, first + bytes.size());
}

void ByteBuffer::append(std::string_view bytes) {
    own();
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    bytes_.insert(bytes_.end(), first, first + bytes.size());
}

std::string ByteBuffer::toString() const { return std::string(reinterpret_cast<const char*>(data()), size()); }

namespace {

thread_local const LendingRoom* tCurrentRoom = nullptr;

}  // namespace

LendingRoom::LendingRoom(const std::pmr::memory_resource* memory, std::span<const char> room)
    : memory_(memory), room_(room), outer_(tCurrentRoom) {
    tCurrentRoom = this;
}

LendingRoom::~LendingRoom() { tCurrentRoom = outer_; }

bool LendingRoom::lends(const std::pmr::memory_resource* memory, std::string_view bytes) {
    for (const LendingRoom* room = tCurrentRoom; room; room = room->outer_) {
        const char* const start = room->room_.data();
        if (room->memory_ == memory && bytes.data() >= start &&
            bytes.size() <= room->room_.size() - static_cast<std::size_t>(bytes.data() - start) &&
            bytes.data() < start + room->room_.size()) {
            return true;
        }
    }
    return false;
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
