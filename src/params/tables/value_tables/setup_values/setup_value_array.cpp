/*
 * Turns the base, effects and zone blocks of a setup into values of the setup value table. The two
 * setup-wide decoders write row 0, the zone decoder the row of its zone, and each value goes
 * through the table's decoded, which picks the block's bytes or a cell for it. A zone block is
 * first cut into groups, so that its group decoders count offsets from their own start and a short
 * block merely gives them short or empty groups.
 */
#include "params/tables/value_tables/setup_values/setup_value_array.h"

#include <optional>

#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_zone_common_program.h"
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"
#include "params/tables/value_tables/setup_values/setup_zone_groups.h"
#include "params/tables/value_tables/setup_values/setup_zone_riff_arp.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"

// Holds the key to the setup values' writers (model/core/value_write_keys.h).
class value_writers::SetupDecoders {
public:
    static value_write_keys::SetupValues key() { return {}; }
};

using platform::ByteBuffer;

namespace New_SetupModule {

namespace {

bool isZone(int zone) { return zone >= 0 && zone < kSetupValueRows; }

void store(int zone, int parameter, std::optional<int> value) {
    if (value) setupValuesState().STP_PAR.decoded(value_writers::SetupDecoders::key(), zone, parameter, *value);
}

// A block byte; nothing when the block does not hold it.
std::optional<int> byteAt(const ByteBuffer& b, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= b.size()) return std::nullopt;
    return b.u8(static_cast<std::size_t>(at));
}

namespace sp = setup_parameters;

}  // namespace

int SetupValue(int zone, int parameter) {
    if (!isZone(zone) || parameter < 0 || parameter >= kSetupValueCells) return 0;
    return setupValuesState().STP_PAR.get(zone, parameter);
}

void APL_SetupBase(const ByteBuffer& block) {
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (sp::readFromBase(p)) store(0, p.number, byteAt(block, p.block.byte));
    }
}

void APL_SetupEQCOMP(const ByteBuffer& block) {
    // The values that live in the setup's own effects block stay as its bytes say them.
    const bool inPlace = &block == editState().ZR5SET.DAT_F.values();
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        for (int c = 1; c <= p.channels; ++c) {
            // The channels of one row have consecutive numbers: a row numbered n with 3 channels
            // fills n, n + 1 and n + 2.
            const int number = p.number + c - 1;
            // Storing such a value would put it back into an effects block while the loop still
            // reads from it. The test for the same block goes by address, so a copy with equal
            // bytes is decoded in full.
            if (inPlace && effect_block_values::setup().held(number)) continue;
            store(0, number, setup_effects::readValue(block, p, c));
        }
    }
}

void APL_Setup_Zone(int zone, const ByteBuffer& block) {
    if (!isZone(zone)) return;
    namespace layout = setup_zone_layout;
    Zone_Group_Common(zone, cutGroup(block, 0, layout::kCommonLength));
    for (int i = 0; i < layout::kControllerBlocks; ++i) {
        const int at = layout::kControllersAt + layout::kControllerLength * i;
        // Block 2, for example, starts 2 * 21 = 42 bytes after the first and fills the cells from
        // 420 on.
        Zone_Group_Controls(zone, sp::controllerControl(i, 0), cutGroup(block, at, layout::kControllerLength));
    }
    for (int i = 0; i < layout::kSwitchBlocks; ++i) {
        const int at = layout::kSwitchesAt + layout::kSwitchLength * i;
        Zone_Group_Switches(zone, sp::switchControl(i, 0), cutGroup(block, at, layout::kSwitchLength));
    }
    // Behind the pads; the zone effect's four bytes give no value.
    const int pads = layout::padLength(block);
    // The layout's offsets from here on count as if the pads took no bytes, so each is moved by
    // the length the pads have in this block.
    Zone_Group_Arp(zone, cutGroup(block, layout::kArpeggiatorAt + pads, layout::kArpeggiatorLength));
    const RiffTicks riff = Zone_Group_Riff(zone, cutGroup(block, layout::kRiffAt + pads, layout::kRiffLength));
    // Taken to the block's end (-1), as the number of key-trigger entries behind the fixed fields
    // varies.
    Zone_Group_Program(zone, cutGroup(block, layout::kProgramAt + pads, -1));
    // Works from the ticks read out of the riff group, not from the cells; a position the block
    // did not hold is absent and leaves its bar, beat and tick alone. Bars and beats count from 1,
    // so 0 ticks gives bar 1, beat 1, tick 0.
    Zone_Riff_Positions(zone, riff);
}

}  // namespace New_SetupModule
