#pragma once
// The values of the setup in edit that the setup pages show (STP_PAR, a member of parameterState()),
// and the decoders that fill it from the setup's blocks. Zone parameters live in the row of their
// zone; setup-wide values (common, effects, EQ and compressor) in row 0.
//
// The decoders read only bytes that the block holds: a cell whose bytes lie past the block's end
// keeps its value.

#include <array>
#include <optional>

#include "codec/object_kinds.h"
#include "model/core/value_write_keys.h"
#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

inline constexpr int kSetupValueRows = ObjectKinds::kZones;  // zones 0..15
inline constexpr int kSetupValueCells = 10001;               // parameters 0..10000
using SetupValues = std::array<std::array<int, kSetupValueCells>, kSetupValueRows>;

// STP_PAR: the values of the setup in edit by (zone, parameter), read-only. A zone parameter that the
// setup description places in the zone block is read from zone z's block (written through the
// parameter store's zone domain, setup_zone_store.h) whenever that block reaches its place; a base
// or effects value that the base or effects block holds (row 0, setup_base_store.h and
// effect_block_values.h) is read from that block once a whole one has come: the bytes are its one
// copy. Every other value (the effect allocations and channel outputs, the zone and base values
// without a place of their own, and a placed one while its block has not come yet) is a cell of
// this table. A zone or parameter outside the table reads as 0 and takes no value.
//
// A cell takes a value by two ways only: the zone, base and effects descriptions keep an edit set
// through the parameter store (`keep`), and the block decoders store what a block says (`decoded`);
// each passes its key (model/core/value_write_keys.h).
using SetupValueKey = value_write_keys::SetupValues;
class SetupValueTable {
public:
    SetupValueTable() = default;
    SetupValueTable(const SetupValueTable&) = default;

    int operator()(int zone, int parameter) const { return get(zone, parameter); }

    int get(int zone, int parameter) const;
    // A value a decoder read from a block: a base or effects value into its block in edit; a zone value a
    // cell of its own, unless the zone in edit holds the bytes (then they already say it).
    void decoded(SetupValueKey, int zone, int parameter, int value);
    // A zone, base or effects value kept in its cell until its block comes, or for good where the
    // block does not read it back as written: the descriptions of the zone, base and effects values
    // write it (setup_zone_store.h, setup_base_store.h, effect_block_values.h).
    void keep(SetupValueKey, int zone, int parameter, int value);

private:
    friend class value_writers::TestSeam;  // a kept table put back
    // No table in place of the run's whole one: it is made with the run state and written cell by
    // cell through keep and decoded.
    SetupValueTable& operator=(const SetupValueTable&) = default;
    SetupValueTable& operator=(SetupValueTable&&) = default;
    static bool inside(int zone, int parameter);
    // Where the bytes hold the value: the setup base's, its effects' or the zone's.
    static std::optional<int> held(int zone, int parameter);
    static bool putWide(int zone, int parameter, int value);  // the base's or the effects'
    int& cell(int zone, int parameter);
    SetupValues cells_;
};

// The value of a cell; 0 for a zone or parameter outside the array.
int SetupValue(int zone, int parameter);

// Base block into row 0: cell 1000 + i from byte i for i = 3-5, 7-9, 11-13, 15, 16 and 20; byte 23
// into 1022, byte 25 into 1024. Arp Sync and the tempo cells keep their values.
void APL_SetupBase(const platform::ByteBuffer& block);

// Effects block into row 0: mode, order and bypass; the EQ and compressor fields (cell 2000 + offset;
// switches from their low byte, knobs from their signed byte pair); the effect allocation of each
// channel; the aux chains, overrides and their outputs; the aux routing and the outputs per channel.
void APL_SetupEQCOMP(const platform::ByteBuffer& block);

// Zone block into row `zone` (0..15; another zone changes nothing), cut into its groups by the
// zone layout (setup_zone_layout.h) and each group decoded by its own decoder: the common part
// (setup_zone_common_program.h), the controller and switch blocks (setup_zone_groups.h), the
// arpeggiator and the riff (setup_zone_riff_arp.h), then the program group with the key triggers,
// and last the riff start and stop as bar, beat and tick. The pads yield no value.
void APL_Setup_Zone(int zone, const platform::ByteBuffer& block);

}  // namespace New_SetupModule
