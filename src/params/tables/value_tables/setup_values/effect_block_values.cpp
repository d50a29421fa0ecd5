#include "params/tables/value_tables/setup_values/effect_block_values.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"

// Holds the key to the setup values' writers (model/core/value_write_keys.h).
class value_writers::EffectsDescription {
public:
    static value_write_keys::SetupValues key() { return {}; }
    static value_write_keys::SetupBlocks blockKey() { return {}; }
};

namespace effect_block_values {

namespace fx = setup_effects;
using parameter_facts::Range;

// Where one object in edit's effect values are: the key maker of its domain, the subject of its changes, the number
// of a row's first channel, a row's range, the effects block in edit (nullptr while none is whole),
// the rows the domain holds, whether it holds the signed fields no row describes, and the cells that
// keep a value until its block comes and a value the block does not read back as written.
struct EffectBlock::Side {
    parameter_store::Key (*keyOf)(int number);
    Subject subject;
    int (*numberOf)(const fx::EffectParameter&);
    Range (*range)(const fx::EffectParameter&);
    platform::ByteBuffer* (*block)();
    bool (*holds)(const fx::EffectParameter&);
    bool unshownFields;
    std::int64_t (*cell)(int number);
    void (*keep)(int number, int value);
};

namespace {

// A held row, the channel of a number and the number.
struct Placed {
    const fx::EffectParameter* row;
    int channel;
    int number;
    int position() const { return fx::positionOf(*row, channel); }
};

// A row an edit writes into the block and that reads back as written: every written row but the
// allocations, whose value the instrument makes of two bytes.
bool bound(const fx::EffectParameter& p) { return fx::written(p) && p.place.reading != fx::Reading::Allocation; }

// Both hold their allocations: an edit writes the flag's byte, and the value is kept in its cell,
// where the decoded effects block puts what the instrument makes of the two bytes.
bool masterHolds(const fx::EffectParameter& p) { return fx::written(p) && fx::inMaster(p); }

// The setup holds every row the block has a place for: the written ones, and the channel outputs,
// which the instrument's answer to an edit fills (off line, the edit itself) and whose value is kept
// in its cell, with its byte in the block.
bool setupHolds(const fx::EffectParameter& p) { return p.place.exists(); }

// The signed fields between the EQ's and the compressor's that no row describes and no control shows:
// the setup's domain holds them too, numbered as the EQ's fields are (2000 + position), in the range
// their bytes hold.
const std::vector<fx::EffectParameter>& unshownFieldRows() {
    static const std::vector<fx::EffectParameter> rows = [] {
        std::vector<fx::EffectParameter> made;
        for (int position = fx::kFirstSignedField; position <= fx::kLastSignedField; position += 2) {
            if (fx::rowAtPosition(position).row != nullptr) continue;
            const std::optional<setup_parameter_fields::EffectField> field = setup_parameter_fields::effectField(position);
            if (!field) continue;
            made.push_back({fx::kEqCells + position, 1, "", {field->lowest, field->highest}, 0, fx::Look::Field,
                            fx::Panel::Eq, {position, 0, fx::Reading::SignedPair, fx::Form::SignedPair},
                            parameter_facts::kNoAddress});
        }
        return made;
    }();
    return rows;
}

const fx::EffectParameter* unshownField(int number) {
    for (const fx::EffectParameter& p : unshownFieldRows()) {
        if (p.number == number) return &p;
    }
    return nullptr;
}

// The unshown aux blocks' rows, which the block has no place for: their values live in their cells
// (the table's start values), read through the store and never written by an edit.
bool keptInCellOnly(const fx::EffectParameter& p) {
    return p.panel == fx::Panel::UnshownAux1 || p.panel == fx::Panel::UnshownAux2;
}

std::optional<Placed> placedAt(const EffectBlock::Side& side, int number) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        const int first = side.numberOf(p);
        if (number < first || number >= first + p.channels) continue;
        if (!side.holds(p) && !keptInCellOnly(p)) return std::nullopt;
        return Placed{&p, number - first + 1, number};
    }
    if (side.unshownFields) {
        if (const fx::EffectParameter* p = unshownField(number)) return Placed{p, 1, number};
    }
    return std::nullopt;
}

// Writes a value into the block in the form an edit writes it; a channel output, which no edit
// writes into the instrument's block, as the byte the block holds it in.
bool writeInto(platform::ByteBuffer& bytes, const Placed& at, int value) {
    if (fx::written(*at.row)) return setup_parameter_fields::storeEffect(bytes, 0, at.position(), value).has_value();
    bytes.setU8(static_cast<std::size_t>(at.position()), value);
    return true;
}

// The effects block, when it reaches every byte of the value.
platform::ByteBuffer* bytesOf(const EffectBlock::Side& side, const Placed& at) {
    platform::ByteBuffer* bytes = side.block();
    if (bytes == nullptr || bytes->size() <= static_cast<std::size_t>(fx::lastByteRead(*at.row, at.channel)))
        return nullptr;
    return bytes;
}

std::unique_ptr<parameter_store::DomainValues> describe(const EffectBlock::Side& side) {
    using parameter_store::Names;
    return std::make_unique<parameter_store::DescribedValues<Placed>>(parameter_store::Description<Placed>{
        .find = [&side](const parameter_store::Key& key) { return placedAt(side, key.parameter); },
        .range = [&side](const Placed& at) -> std::optional<Range> { return side.range(*at.row); },
        .read = [&side](const Placed& at) -> std::optional<int> {
            const platform::ByteBuffer* bytes = bytesOf(side, at);
            if (bytes != nullptr && bound(*at.row)) return fx::readValue(*bytes, *at.row, at.channel);
            if (side.cell == nullptr) return std::nullopt;
            return static_cast<int>(side.cell(at.number));
        },
        // Into the block when it is whole; into the cell while it is not, and for a value the block
        // does not read back as written.
        .write = [&side](const Placed& at, int value) {
            if (!at.row->place.exists()) return false;
            platform::ByteBuffer* bytes = bytesOf(side, at);
            if (bytes != nullptr && !writeInto(*bytes, at, value)) return false;
            const bool kept = side.keep != nullptr && (bytes == nullptr || !bound(*at.row));
            if (kept) side.keep(at.number, value);
            return bytes != nullptr || kept;
        },
        .announces = {side.subject, Names::Nothing, Names::Nothing, Names::Number},
        .number = [](const Placed& at) { return at.position(); },
    });
}

platform::ByteBuffer* setupBlock() {
    return editState().ZR5SET.DAT_F.write(value_writers::EffectsDescription::blockKey()).values();
}

platform::ByteBuffer* masterBlock() {
    MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr || master->DAT_F.size() < MasterClass::kEffectsBlockNeeded) return nullptr;
    return &master->DAT_F.write(value_writers::EffectsDescription::blockKey());
}

// The setup values' cell of a number (setup_value_array.h, row 0).
std::int64_t setupCell(int number) { return setupValuesState().STP_PAR.get(0, number); }
void keepInSetupCell(int number, int value) { setupValuesState().STP_PAR.keep(value_writers::EffectsDescription::key(), 0, number, value); }

// The master values' cell of a number (master_value_table.h): the place of a value until its block
// comes, and always an allocation's.
constinit MasterCells masterCells{nullptr, nullptr};

std::int64_t masterCell(int number) { return masterCells.read != nullptr ? masterCells.read(number) : 0; }
void keepInMasterCell(int number, int value) {
    if (masterCells.keep != nullptr) masterCells.keep(number, value);
}

constexpr EffectBlock::Side kSetupSide{
    &parameter_keys::setupEffectsKey, Subject::SetupInEditEffectValue,
    [](const fx::EffectParameter& p) { return p.number; }, &fx::setupRange, &setupBlock, &setupHolds, true,
    &setupCell, &keepInSetupCell};

constexpr EffectBlock::Side kMasterSide{
    &parameter_keys::masterEffectsKey, Subject::MasterEffectValue, &fx::masterNumber,
    [](const fx::EffectParameter& p) { return p.range; }, &masterBlock, &masterHolds, false, &masterCell,
    &keepInMasterCell};

}  // namespace

void keepMasterValuesIn(const MasterCells& cells) { masterCells = cells; }

EffectBlock::EffectBlock(const Side& side) : side_(side), values_(describe(side)) {}

EffectBlock::~EffectBlock() = default;

parameter_store::Key EffectBlock::keyOf(int number) const { return side_.keyOf(number); }

bool EffectBlock::placed(int number) const { return placedAt(side_, number).has_value(); }

std::optional<int> EffectBlock::numberAt(int position) const {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr && side_.unshownFields && unshownField(fx::kEqCells + position) != nullptr)
        return fx::kEqCells + position;
    if (at.row == nullptr || !side_.holds(*at.row)) return std::nullopt;
    return side_.numberOf(*at.row) + at.channel - 1;
}

std::optional<int> EffectBlock::positionOf(int number) const {
    const std::optional<Placed> at = placedAt(side_, number);
    if (!at || !at->row->place.exists()) return std::nullopt;
    return at->position();
}

parameter_store::DomainValues& EffectBlock::values() const { return *values_; }

std::optional<int> EffectBlock::held(int number) const {
    const std::optional<Placed> at = placedAt(side_, number);
    if (!at || !bound(*at->row)) return std::nullopt;
    const platform::ByteBuffer* bytes = bytesOf(side_, *at);
    if (bytes == nullptr) return std::nullopt;
    return fx::readValue(*bytes, *at->row, at->channel);
}

bool EffectBlock::put(int number, int value) const { return held(number) && values_->write(keyOf(number), value); }

const EffectBlock& setup() {
    static const EffectBlock block{kSetupSide};
    return block;
}

const EffectBlock& master() {
    static const EffectBlock block{kMasterSide};
    return block;
}

}  // namespace effect_block_values
