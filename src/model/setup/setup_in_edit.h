#pragma once
// The setup (Multi) that sits in the instrument's edit buffer: its name, category and zone count,
// and its base, effects and zone blocks, byte for byte as the instrument sends them.
//
// Blocks from outside (received sections, stored setups, file records) are checked before they are
// taken: a block shorter than its layout is refused with a message and the setup stays unchanged, and
// a zone count above 16 is cut to 16 with a message. No operation reads or writes past a block's end.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "model/core/keyed_value.h"
#include "model/core/taken.h"
#include "model/core/value_write_keys.h"
#include "model/setup/kept_whole_block.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

// What an editor window shows of the setup in edit (the single setup in edit is editState().ZR5SET).
// The editing layer installs its display at start-up (SetupDisplay::Install); with none installed
// the display calls do nothing.
class SetupInEditView {
public:
    virtual ~SetupInEditView() = default;
    virtual void displayBase() = 0;
    virtual void displayFX() = 0;
    virtual void displayZone(int zone) = 0;
};
// The display from now on (nullptr: none), and the one installed.
void installSetupInEditView(SetupInEditView* view);
SetupInEditView* installedSetupInEditView();

class ZR5SetupClass {
public:
    static constexpr int kBaseLength = setup_parameters::kBaseBlockLength;
    static constexpr int kEffectsLength = setup_parameters::kEffectsBlockLength;
    static constexpr int kCategoryByte = 2;
    static constexpr int kZoneCountByte = 26;
    static constexpr int kMaxZones = ObjectKinds::kZones;         // zones in use are 0..15
    static constexpr int kZoneBuffers = ObjectKinds::kZones + 1;  // buffer 16 is a spare

    ZR5SetupClass();
    ZR5SetupClass(const ZR5SetupClass&) = default;
    ZR5SetupClass(ZR5SetupClass&&) = default;
    ~ZR5SetupClass() = default;
    // Back to a new setup, whole: with the key of the setup's blocks (the composition root's start).
    void Renew(value_write_keys::SetupBlocks) { *this = ZR5SetupClass(); }

    // The setup's notes: nothing of the instrument; emptied with the setup, written only with the
    // key of its blocks.
    KeyedValue<std::string, value_write_keys::SetupBlocks, ZR5SetupClass> Notes;
    // The zone count, the category and the name: read by anyone; written by the setup's own methods
    // and, with the key of the setup's blocks, by a setup renamed or counted (a restored or test state).
    template <class Value>
    using Keyed = KeyedValue<Value, value_write_keys::SetupBlocks, ZR5SetupClass>;
    Keyed<int> NoOfZones;
    Keyed<int> CatM;
    // The base block; its values live in it while it is whole (see kept_whole_block.h). Read by
    // anyone; written by the setup's own methods and, with the key of the setup's blocks, by the base
    // description's write and a restored or test state.
    Keyed<KeptWholeBlock> DAT_B{std::in_place, static_cast<std::size_t>(setup_parameters::kBaseValuesLength)};
    // The effects block; its values live in it while it is whole. Read and written as DAT_B.
    Keyed<KeptWholeBlock> DAT_F{std::in_place, static_cast<std::size_t>(setup_effects::kEffectValuesLength)};
    // The zone blocks, read by anyone; written by the setup's own methods (a block received,
    // copied, appended or removed) and, with the key, by the zone description's write and a
    // restored or test state. A zone edit goes through the parameter store.
    using ZoneBlocks = std::array<platform::ByteBuffer, kZoneBuffers>;
    Keyed<ZoneBlocks> DAT_Z;
    Keyed<std::string> pName;

    // Empties every block and the name; zone count and category 0. With the key of the setup's
    // blocks, as every writer of a block below.
    void Constructor(value_write_keys::SetupBlocks);

    std::string SetupName() const { return pName; }
    // The name, the zone count and the category set, with the key of the setup's blocks.
    void Rename(value_write_keys::SetupBlocks, const std::string& name) { pName.value_ = name; }
    void SetZoneCount(value_write_keys::SetupBlocks, int count) { NoOfZones.value_ = count; }
    void SetCategory(value_write_keys::SetupBlocks, int category) { CatM.value_ = category; }
    // "Zone " and zone + 1.
    std::string ZoneName(int zone) const;

    // Section payloads: the block packed 7-in-8, ending with F7. An index outside 0..16 packs as an
    // empty zone.
    platform::ByteBuffer PackZone(int zone) const;
    platform::ByteBuffer PackFX() const;
    // The 20-byte name (NUL padded or cut) followed by the packed base block. Writes NoOfZones into
    // base byte 26 and CatM into byte 2 first. Before a base block has arrived there is nothing to
    // pack: the answer is empty and nothing changes.
    platform::ByteBuffer PackBase();

    // Received section payloads. Each answers success or the problem; a refused section leaves the
    // setup unchanged. The base answers whether it was taken, and its problems (see Set_Base).
    // Each takes the key of the setup's blocks (model/core/value_write_keys.h).
    Taken Unpack_Base(value_write_keys::SetupBlocks, const platform::ByteBuffer& payload);  // 20 name bytes, then the packed base block
    [[nodiscard]] platform::Outcome Unpack_FX(value_write_keys::SetupBlocks, const platform::ByteBuffer& payload);
    [[nodiscard]] platform::Outcome Unpack_Zone(value_write_keys::SetupBlocks, int zone, const platform::ByteBuffer& payload);

    // Takes a base block and its name (cut at its first NUL byte); category and zone count come from
    // the block. A block that names more than 16 zones is taken with the count held to 16, and the
    // answer tells it; a short block is refused, with the problem, and changes nothing.
    Taken Set_Base(value_write_keys::SetupBlocks, const std::string& name, platform::ByteBuffer block);
    // Copies of the caller's blocks. Copy_Base leaves name, category and zone count as they are.
    [[nodiscard]] platform::Outcome Copy_Base(value_write_keys::SetupBlocks, const platform::ByteBuffer& block);
    [[nodiscard]] platform::Outcome Copy_FX(value_write_keys::SetupBlocks, const platform::ByteBuffer& block);
    [[nodiscard]] platform::Outcome Set_Zone(value_write_keys::SetupBlocks, int zone, const platform::ByteBuffer& block);
    [[nodiscard]] platform::Outcome Copy_Zones(value_write_keys::SetupBlocks, int zone, const platform::ByteBuffer& block);

    // Zone layout; an index outside 0..16 reads as an empty zone.
    int x_Len_Zn_Pad(int zone) const;       // P, total length of the pad entries
    int x_Len_Zone(int zone) const;         // 1136 + P
    int x_Of_Zone_Program(int zone) const;  // 1128 + P
    // The program id at the fixed bytes 1208 and 1209 (right for zones whose pads are all of type 0);
    // 0 when the block does not reach them.
    int ZoneProgram(int zone) const;

    // --- data-file record ---
    // "Set**Dat*>" id, the base, effects and zone sections (each packed, between its tags), then
    // "<Set**Dat*" id; the id written with at least four digits. Nothing, rather than a partial
    // record, while the base, the effects or any of zones 0..NoOfZones-1 is empty. Refreshes base
    // bytes 2 and 26 (as PackBase does).
    [[nodiscard]] std::optional<std::string> Format_STP(int id);
    // Reads such a record into the setup in edit: the base (name, category, zone count), then the
    // effects and zones 0..NoOfZones-1 that the record holds; parts it lacks stay as they were. A
    // record without a base, or with a part that is damaged (too short, an index out of range), is
    // refused with the problem and the setup stays as it was. With the key of the setup's blocks.
    Taken U_Format_STP(value_write_keys::SetupBlocks, const platform::ByteBuffer& text);

    // --- zones ---
    // Program id high and low byte (at x_Of_Zone_Program), low key (18), high key (19) and MIDI
    // channel (3) of a zone; all 0 for a zone whose block does not hold its whole layout.
    std::array<int, 5> ZoneSumValues(int zone) const;
    // Whether the setup holds zone `zone`'s whole block (a zone not yet received holds none).
    bool HoldsZone(int zone) const;
    // Appends a copy of a complete zone block as zone NoOfZones, with its MIDI channel (byte 3)
    // set to `channel`, and counts it. Refused with the problem, and nothing changes, when the
    // setup holds 16 zones ("Cannot insert more zones!") or the block is not a complete zone.
    // Both take the key of the setup's blocks.
    [[nodiscard]] platform::Outcome AppendZone(value_write_keys::SetupBlocks, const platform::ByteBuffer& block, int channel);
    // Removes zone z: the zones after it move down one place and the count drops by one; the old
    // last block stays in its buffer past the new count. Refused with the problem, and nothing
    // changes, for a zone that does not exist ("Zone n does not exist!") or the only zone
    // ("Zone n cannot be removed!").
    [[nodiscard]] platform::Outcome RemoveZone(value_write_keys::SetupBlocks, int zone);

    // --- one edited value into its block, where the setup descriptions place it (each with the
    // key of the setup's blocks, model/core/value_write_keys.h: the descriptions' writes) ---
    // The value of zone parameter n (held by the caller to its range) into zone z's block, at the
    // place and in the encoding its row gives (a place behind the pad entries moved by the zone's
    // pad length). False, with nothing written, for a zone outside 0..15, a number without a place
    // in the zone block or a block that does not reach the place.
    bool StoreZoneValue(value_write_keys::SetupBlocks, int zone, int parameter, int value);
    // The value of zone parameter n as zone z's block holds it (a SignedNotNegative byte below 0
    // reads as 0); nothing where StoreZoneValue would write nothing.
    std::optional<int> ZoneValue(int zone, int parameter) const;
    // Base parameter p's value, held to 0..255, into its base byte; the value stored, or nothing
    // (nothing written) for a number without a base byte or a base block that does not reach it.
    std::optional<int> StoreBaseValue(value_write_keys::SetupBlocks, int parameter, int value);
    // Hand the blocks to the attached view, if any.
    void Display_Base() const;
    void Display_FX() const;
    void Display_Zone(int zone) const;

private:
    // No setup in place of the setup in edit: its blocks are written by its own methods and the
    // keyed writers (a restored state by the tests' seam, test_seam::copy).
    friend class value_writers::TestSeam;
    ZR5SetupClass& operator=(const ZR5SetupClass&) = default;
    ZR5SetupClass& operator=(ZR5SetupClass&&) = default;
    // The value of effect position p, held to what its field holds, into the effects block; the
    // value stored, or nothing (nothing written) for a position that is no parameter's field or
    // while no whole effects block has arrived.
    std::optional<int> StoreEffectValue(int position, int value);
    ZoneBlocks& zones() { return DAT_Z.value_; }
    KeptWholeBlock& base() { return DAT_B.value_; }
    KeptWholeBlock& effects() { return DAT_F.value_; }
    const platform::ByteBuffer& zoneOrEmpty(int zone) const;
    platform::Outcome acceptZone(int zone, const platform::ByteBuffer& block) const;
    static platform::Outcome acceptBase(const platform::ByteBuffer& block);
    static platform::Outcome acceptEffects(const platform::ByteBuffer& block);
    // The problem of a base block that names more zones than a setup holds.
    static platform::Outcome zoneCountCut(int count);
};

