/*
 * Cuts groups out of a zone block and moves their fields into the value table. storeFields runs a
 * decoder's field table over a group: readField yields nothing for a field the group does not
 * wholly hold, and storeCell fits the value to a cell and passes it to the table's decoded.
 */
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"

// Holds the key to the setup values' writers (model/core/value_write_keys.h).
class value_writers::SetupZoneDecoders {
public:
    static value_write_keys::SetupValues key() { return {}; }
};

using platform::ByteBuffer;

namespace New_SetupModule {

std::optional<std::int64_t> readField(const ByteBuffer& group, const ZoneField& field) {
    if (field.offset < 0 || field.width < 1 || static_cast<std::size_t>(field.offset + field.width) > group.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // High byte first: bytes 1 and 44 give 1 * 256 + 44 = 300.
    for (int b = 0; b < field.width; ++b) value = value * 256 + group.u8(static_cast<std::size_t>(field.offset + b));
    const std::int64_t span = std::int64_t{1} << (8 * field.width);
    // Two bytes 255, 254 make 65534, which is at least 32768, so 65536 comes off and leaves -2.
    if (field.isSigned && value >= span / 2) value -= span;  // two's complement
    return value;
}

void storeCell(int zone, int cell, std::int64_t value) {
    if (zone < 0 || zone >= kSetupValueRows || cell < 0 || cell >= kSetupValueCells) return;
    using Cell = std::numeric_limits<int>;
    // Clamped before the cast to int: 4294967295 is stored as 2147483647 instead of turning
    // negative.
    const std::int64_t held = std::clamp<std::int64_t>(value, Cell::min(), Cell::max());
    setupValuesState().STP_PAR.decoded(value_writers::SetupZoneDecoders::key(), zone, cell, static_cast<int>(held));
}

void storeFields(int zone, int base, const ByteBuffer& group, std::span<const ZoneField> fields) {
    for (const ZoneField& f : fields) {
        if (const auto value = readField(group, f)) storeCell(zone, base + f.cell, *value);
    }
}

ByteBuffer cutGroup(const ByteBuffer& block, int at, int length) {
    // Also keeps the subtraction below from wrapping around.
    if (at < 0 || static_cast<std::size_t>(at) >= block.size()) return {};
    const std::size_t from = static_cast<std::size_t>(at);
    const std::size_t rest = block.size() - from;
    // With 100 bytes, a cut of 21 at 90 takes the 10 that remain.
    const std::size_t take = length < 0 ? rest : std::min(rest, static_cast<std::size_t>(length));
    return block.mid(from, take);
}

}  // namespace New_SetupModule
