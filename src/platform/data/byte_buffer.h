#pragma once
// A resizable block of bytes with integer access in either byte order.
//
// All object data of the instrument is held in byte buffers. Every access is bounds checked:
// reading or writing past the end throws ByteBufferRangeError (never undefined behaviour).
// Copying a buffer copies its bytes.
//
// A buffer's bytes live in ordinary memory unless the buffer is told to keep them in a memory of
// its owner's (keepBytesIn: a store keeps its objects' bytes in its own blocks). Such a buffer
// keeps its memory through every assignment, and it never hands its bytes to another buffer: a
// copy of it, or a buffer moved out of it, holds its bytes in ordinary memory, so no buffer outlives
// the memory its bytes are in. Assigned bytes that lie in a lent file (lent_file.h), a buffer kept in
// a block memory takes where they lie, without copying them (block_memory.h).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class ByteOrder { BigEndian, LittleEndian };

class ByteBufferRangeError : public std::out_of_range {
public:
    ByteBufferRangeError(std::size_t offset, std::size_t width, std::size_t size);
    std::size_t offset() const { return offset_; }
    std::size_t width() const { return width_; }
    std::size_t bufferSize() const { return size_; }

private:
    std::size_t offset_;
    std::size_t width_;
    std::size_t size_;
};

// The allocator of a buffer's bytes: a polymorphic one whose bytes made without a value are left as
// they are, so that a buffer can take bytes that already lie where its memory places them (every
// other way of making bytes gives them a value).
template <class T>
class KeepingAllocator : public std::pmr::polymorphic_allocator<T> {
public:
    using std::pmr::polymorphic_allocator<T>::polymorphic_allocator;
    KeepingAllocator() = default;
    template <class U>
    KeepingAllocator(const KeepingAllocator<U>& other) noexcept : std::pmr::polymorphic_allocator<T>(other.resource()) {}

    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        std::pmr::polymorphic_allocator<T>::construct(p, std::forward<Args>(args)...);
    }
    KeepingAllocator select_on_container_copy_construction() const { return KeepingAllocator(); }
    template <class U>
    bool operator==(const KeepingAllocator<U>& other) const noexcept {
        return *this->resource() == *other.resource();
    }
};

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size);  // filled with zeros
    ByteBuffer(std::initializer_list<std::uint8_t> bytes);
    explicit ByteBuffer(std::vector<std::uint8_t> bytes);
    static ByteBuffer fromString(std::string_view bytes);  // one byte per character
    ByteBuffer(const ByteBuffer& other) = default;
    // Takes the bytes of a buffer in ordinary memory; copies those of a buffer kept elsewhere (a
    // copy that finds no memory ends the program, as any allocation failure does here).
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(const ByteBuffer& other) = default;
    ByteBuffer& operator=(ByteBuffer&& other) = default;
    ~ByteBuffer() = default;

    // From now on the bytes live in `memory`, which must outlive the buffer; the bytes held move there.
    void keepBytesIn(std::pmr::memory_resource* memory);

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    void resize(std::size_t size);  // new bytes are zero
    void clear() { bytes_.clear(); }

    // Byte order used by the 16- and 32-bit accessors that take no explicit order.
    // The instrument stores 16-bit values high byte first, so big endian is the default.
    ByteOrder byteOrder() const { return order_; }
    void setByteOrder(ByteOrder order) { order_ = order; }

    std::uint8_t u8(std::size_t offset) const;
    std::int8_t s8(std::size_t offset) const;
    std::uint16_t u16(std::size_t offset) const { return u16(offset, order_); }
    std::uint16_t u16(std::size_t offset, ByteOrder order) const;
    std::int16_t s16(std::size_t offset) const { return s16(offset, order_); }
    std::int16_t s16(std::size_t offset, ByteOrder order) const;
    std::uint32_t u32(std::size_t offset) const { return u32(offset, order_); }
    std::uint32_t u32(std::size_t offset, ByteOrder order) const;
    std::int32_t s32(std::size_t offset) const { return s32(offset, order_); }
    std::int32_t s32(std::size_t offset, ByteOrder order) const;

    // Setters store the low bits of the value (so -1 stores 0xFF, 0xFFFF, ...).
    void setU8(std::size_t offset, std::uint8_t value);
    void setS8(std::size_t offset, std::int8_t value);
    void setU16(std::size_t offset, std::uint16_t value) { setU16(offset, value, order_); }
    void setU16(std::size_t offset, std::uint16_t value, ByteOrder order);
    void setS16(std::size_t offset, std::int16_t value) { setS16(offset, value, order_); }
    void setS16(std::size_t offset, std::int16_t value, ByteOrder order);
    void setU32(std::size_t offset, std::uint32_t value) { setU32(offset, value, order_); }
    void setU32(std::size_t offset, std::uint32_t value, ByteOrder order);
    void setS32(std::size_t offset, std::int32_t value) { setS32(offset, value, order_); }
    void setS32(std::size_t offset, std::int32_t value, ByteOrder order);

    // Bytes [offset, offset + length) as a byte string; the range must lie inside the buffer.
    std::string str(std::size_t offset, std::size_t length) const;
    // Writes the bytes of text at offset; the range must lie inside the buffer.
    void setStr(std::size_t offset, std::string_view text);
    // A new buffer with bytes [offset, offset + length); the range must lie inside the buffer.
    ByteBuffer mid(std::size_t offset, std::size_t length) const;

    // The bytes become a copy of these (one byte per character), in the memory the buffer keeps
    // them in: a store's object takes a record's bytes without a buffer in between.
    void assign(std::string_view bytes);
    void append(std::uint8_t byte) { bytes_.push_back(byte); }
    void append(const ByteBuffer& other);
    void append(std::string_view bytes);

    std::string toString() const;  // all bytes as a byte string
    using Bytes = std::vector<std::uint8_t, KeepingAllocator<std::uint8_t>>;
    const Bytes& bytes() const { return bytes_; }
    const std::uint8_t* data() const { return bytes_.data(); }
    Bytes::const_iterator begin() const { return bytes_.begin(); }
    Bytes::const_iterator end() const { return bytes_.end(); }

    bool operator==(const ByteBuffer& other) const { return bytes_ == other.bytes_; }

private:
    void check(std::size_t offset, std::size_t width) const;
    // Takes bytes lying in a lent file where they lie, when the buffer's memory can place them
    // there; false when it cannot (nothing changes).
    bool takeInPlace(std::string_view bytes);

    Bytes bytes_;
    ByteOrder order_ = ByteOrder::BigEndian;
};

// The bytes in hexadecimal, separated by blanks ("F0 07 18 ... F7"), for logs and test failures.
std::ostream& operator<<(std::ostream& out, const ByteBuffer& buffer);

}  // namespace platform
