// One edited value of the setup in edit written into its block, where the setup parameter and
// effect descriptions place it.

#include <cstdint>

#include "codec/object_kinds.h"
#include "model/setup_in_edit.h"
#include "model/setup_parameter_description.h"
#include "model/setup_parameter_fields.h"
#include "model/setup_zone_layout.h"

namespace {

namespace sp = setup_parameters;
namespace fields = setup_parameter_fields;

std::uint8_t low8(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
std::uint16_t low16(int value) { return static_cast<std::uint16_t>(value & 0xFFFF); }

}  // namespace

bool ZR5SetupClass::StoreZoneValue(int zone, int parameter, int value) {
    const sp::SetupParameter* row = sp::find(parameter);
    if (zone < 0 || zone >= ObjectKinds::kZones || row == nullptr || row->isBase() || !row->block.exists()) return false;
    platform::ByteBuffer& block = DAT_Z[static_cast<std::size_t>(zone)];
    if (row->block.encoding == sp::Encoding::ProgramId) {
        const auto program = static_cast<std::size_t>(setup_zone_layout::programPosition(block));
        if (block.size() < program + 2) return false;
        block.setU16(program, low16(value));
        return true;
    }
    const auto at = static_cast<std::size_t>(row->block.byte);
    if (row->block.encoding == sp::Encoding::SignedWord) {
        if (block.size() < at + 2) return false;
        block.setU16(at, low16(value));
        return true;
    }
    if (block.size() <= at) return false;
    block.setU8(at, low8(value));  // a signed byte in two's complement
    return true;
}

std::optional<int> ZR5SetupClass::StoreBaseValue(int parameter, int value) {
    const std::optional<fields::BaseField> field = fields::baseField(parameter);
    if (!field || DAT_B.size() <= field->baseByte) return std::nullopt;
    return fields::storeBase(DAT_B, 0, parameter, value);
}

std::optional<int> ZR5SetupClass::StoreEffectValue(int position, int value) {
    if (DAT_F.size() < static_cast<std::size_t>(kEffectsLength)) return std::nullopt;
    return fields::storeEffect(DAT_F, 0, position, value);
}
