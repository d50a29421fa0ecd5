// Single values of a stored effect chain's chain block: storing one edited value in the encoding of
// its field, and reading one back.

#include "model/objects/store/stored_effect_chain.h"

#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "model/parameters/effect_parameter_description.h"

namespace {

namespace ep = effect_parameters;

constexpr int kFirstFromStart = ObjFXChainClass::kStartByte;  // chain block bytes from it on lie from s
constexpr int kCountPosition = ep::kBoxCountByte;  // the box count: never written by itself
constexpr int kEmpty = ep::kEmptyByte;

// The fields of a chain block position: a modulation row's target box, parameter, or one of its
// adjust, source and depth pairs, as the description encodes them; any other position is a single
// byte.
enum class Field { Byte, TargetBox, Parameter, SignedPair };

Field fieldAt(int position) {
    const ep::ModulationField* field = ep::modulationFieldAt(position);
    if (field == nullptr) return Field::Byte;
    switch (field->encoding) {
        case ep::FieldEncoding::TargetBox: return Field::TargetBox;
        case ep::FieldEncoding::Parameter: return Field::Parameter;
        case ep::FieldEncoding::SignedPair: return Field::SignedPair;
    }
    return Field::Byte;
}

// The bytes a value takes in its field; nothing for a value the field cannot hold.
struct Encoded {
    int bytes[2] = {0, 0};
    std::size_t count = 0;
};

std::optional<Encoded> encode(Field field, int value) {
    switch (field) {
        case Field::TargetBox:
            if (value == -1) return Encoded{{kEmpty, kEmpty}, 2};
            if (value < 0 || value > 255) return std::nullopt;
            return Encoded{{0, value}, 2};
        case Field::Parameter:
            if (value == -1) return Encoded{{kEmpty, kEmpty}, 2};
            if (value < 0 || value > 0xFFFF) return std::nullopt;
            return Encoded{{value / 256, value % 256}, 2};
        case Field::SignedPair:
            if (value < -256 || value > 255) return std::nullopt;
            return value < 0 ? Encoded{{kEmpty, value + 256}, 2} : Encoded{{0, value}, 2};
        case Field::Byte:
            if (value < -128 || value > 255) return std::nullopt;
            return Encoded{{value & 0xFF, 0}, 1};
    }
    return std::nullopt;
}

// The bytes of the LFO/ASR parameters, the cells of the function controls (112..123, which read the
// chain block at the cell) and the box count.
bool answered(int position) {
    return ep::findByCell(position) != nullptr || position == kCountPosition;
}

}  // namespace

std::optional<std::size_t> ObjFXChainClass::chainBlockAt(int position) const {
    const int s = OFS_BASE();
    if (s == 0 || position < 0 || position > kCountPosition) return std::nullopt;
    if (position < kFirstFromStart) return ObjectKinds::kNameLength + static_cast<std::size_t>(position);
    return static_cast<std::size_t>(s - kFirstFromStart + position);
}

bool ObjFXChainClass::PAR_SET_Chain(int position, int value) {
    if (position == kCountPosition) return false;
    const auto at = chainBlockAt(position);
    const auto encoded = encode(fieldAt(position), value);
    if (!at || !encoded || *at + encoded->count > DATA.size()) return false;
    for (std::size_t i = 0; i < encoded->count; ++i) {
        DATA.setU8(*at + i, static_cast<std::uint8_t>(encoded->bytes[i]));
    }
    return true;
}

int ObjFXChainClass::PAR_GET_Chain(int position) const {
    if (!answered(position)) return 0;
    const auto at = chainBlockAt(position);
    return at && *at < DATA.size() ? DATA.u8(*at) : 0;
}
