#pragma once
// Where the base and effect parameters of a setup live in its blocks, and the three-part address of
// the parameter-change message each one is sent with.
//
// Base parameter p has the base byte and address its setup parameter row gives. Effect parameter p is a position
// in the 319-byte effect block; its field is one byte or two, high byte first. EQ and compressor
// fields send no message of their own: their edits are gathered and the whole effect block goes out.
// Numbers that no table row names are not parameters: they have no field.

#include <cstddef>
#include <optional>

#include "platform/data/byte_buffer.h"

namespace setup_parameter_fields {

struct Address {
    int first;
    int second;
    int third;
    bool operator==(const Address&) const = default;
};

struct BaseField {
    std::size_t baseByte;
    Address address;
};

// The field of base parameter p; none for an unknown number (26, the zone count, among them).
std::optional<BaseField> baseField(int parameter);
// A base byte holds 0..255, and so a base parameter's edit.
inline constexpr int kLargestBaseValue = 255;

// The base bytes that a base parameter read answers with: 3-5, 7-9, 11-13, 15, 16, 20, 21, 23, 25.
bool isReadableBaseByte(int baseByte);

enum class EffectForm {
    Byte,        // byte p = v
    Word,        // bytes p, p + 1 = v, high byte first
    LevelPair,   // bytes p, p + 1 = 0, v; or 255, 255 for -1
    ValuePair,   // bytes p, p + 1 = 0, v
    SignedPair,  // bytes p - 1, p = 0, v; or 255, v + 256 for a negative v
};

struct EffectField {
    EffectForm form;
    std::optional<Address> address;  // none: an EQ or compressor field, sent by the gathered send
    int lowest;                      // the values the bytes can hold, which the message also carries
    int highest;
};

// The field at effect position p; none for a position that no parameter uses.
std::optional<EffectField> effectField(int position);

// The first effect byte the field at p covers and the number of bytes.
std::size_t firstEffectByte(int position, EffectForm form);
std::size_t effectByteCount(EffectForm form);

// Writes v, which must lie within the field's values, into the field at p of the effect block
// that starts at blockAt in data. The caller has checked that the bytes lie inside data.
void writeEffect(platform::ByteBuffer& data, std::size_t blockAt, int position, EffectForm form, int value);

// An edit of effect position p into the effect block at blockAt of data: v held to what the field
// holds, then written; the value written, or nothing (nothing written) for a position without a
// field. The caller has checked that the whole block lies inside data.
std::optional<int> storeEffect(platform::ByteBuffer& data, std::size_t blockAt, int position, int value);
// An edit of base parameter p into the base block at blockAt of data: v held to 0..kLargestBaseValue,
// then written into its byte; the value written, or nothing for a number without a base byte. The
// caller has checked that the whole block lies inside data.
std::optional<int> storeBase(platform::ByteBuffer& data, std::size_t blockAt, int parameter, int value);

}  // namespace setup_parameter_fields
