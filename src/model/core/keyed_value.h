#pragma once
// A member that every caller reads and only its owner class, or code that holds the key of its
// writers (model/core/value_write_keys.h), writes: a copy beside the parameter store whose writes
// the store's descriptions or the decoders make. It reads as the value it holds (indexing, iterating,
// converting to it); `write(key)` gives it writable to a holder of the key.

#include <concepts>
#include <cstddef>
#include <utility>

template <class Value, class Key, class Owner>
class KeyedValue {
public:
    KeyedValue() = default;
    // A held value made from these arguments (a block of the setup in edit from its whole length).
    template <class... Args>
        requires std::constructible_from<Value, Args...>
    explicit KeyedValue(std::in_place_t, Args&&... args) : value_(std::forward<Args>(args)...) {}
    KeyedValue(const KeyedValue&) = default;

    operator const Value&() const { return value_; }
    const Value& get() const { return value_; }
    // The reads of a held container (a held number or name has none of them).
    decltype(auto) operator[](std::size_t at) const requires requires(const Value& v) { v[at]; } { return value_[at]; }
    auto begin() const requires requires(const Value& v) { v.begin(); } { return value_.begin(); }
    auto end() const requires requires(const Value& v) { v.end(); } { return value_.end(); }
    auto size() const requires requires(const Value& v) { v.size(); } { return value_.size(); }
    bool empty() const requires requires(const Value& v) { v.empty(); } { return value_.empty(); }
    // The reads of held bytes (platform/data/byte_buffer.h).
    auto u8(std::size_t at) const requires requires(const Value& v) { v.u8(at); } { return value_.u8(at); }
    auto s8(std::size_t at) const requires requires(const Value& v) { v.s8(at); } { return value_.s8(at); }
    auto u16(std::size_t at) const requires requires(const Value& v) { v.u16(at); } { return value_.u16(at); }
    auto s16(std::size_t at) const requires requires(const Value& v) { v.s16(at); } { return value_.s16(at); }
    auto str(std::size_t at, std::size_t length) const requires requires(const Value& v) { v.str(at, length); } {
        return value_.str(at, length);
    }
    auto mid(std::size_t at, std::size_t length) const requires requires(const Value& v) { v.mid(at, length); } {
        return value_.mid(at, length);
    }
    auto data() const requires requires(const Value& v) { v.data(); } { return value_.data(); }
    // The reads of a block kept whole (model/setup/kept_whole_block.h).
    bool whole() const requires requires(const Value& v) { v.whole(); } { return value_.whole(); }
    auto values() const requires requires(const Value& v) { v.values(); } { return std::as_const(value_).values(); }
    bool operator==(const KeyedValue&) const = default;
    friend bool operator==(const KeyedValue& held, const Value& value) { return held.value_ == value; }

    Value& write(Key) { return value_; }

private:
    friend Owner;
    KeyedValue& operator=(const KeyedValue&) = default;

    Value value_{};
};
