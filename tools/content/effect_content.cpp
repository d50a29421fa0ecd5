#include "effect_content.h"

#include <string>
#include <string_view>

#include "effect_algorithms.h"
#include "factory_ids.h"
#include "model/core/name_fields.h"

namespace content {

namespace {

using platform::ByteBuffer;

// One modulation row in use: the target box and parameter, and the adjust, source and depth.
struct ModulationRow {
    int box;
    int parameter;
    int adjust;
    int source;
    int depth;
};

struct ChainPlan {
    int id;
    std::string_view name;
    std::vector<int> boxes;  // effect algorithm ids; box i uses preset (and algorithm) boxes[i]
    std::vector<ModulationRow> rows;
};

const std::vector<ChainPlan>& chainPlans() {
    namespace ids = content::ids;
    static const std::vector<ChainPlan> kPlans = {
        {ids::kHallChain, "Concert Hall", {1, 17}, {}},
        {ids::kRoomChain, "Small Rooms", {39, 4, 24}, {}},
        {ids::kChorusChain, "Chorus Space", {7, 2, 3, 27}, {{0, 2, 25, 1, 20}}},
        {ids::kDelayChain, "Echo Lines", {5, 6, 9, 41}, {}},
        {ids::kGuitarChain, "Guitar Stack", {32, 12, 33, 18}, {{1, 2, 0, 2, -30}}},
        {ids::kOrganChain, "Organ Rotor", {38, 15, 16}, {}},
        {ids::kDynamicsChain, "Dynamics", {11, 29, 34, 20}, {}},
        {ids::kFilterChain, "Filter Motion", {19, 10, 23, 13, 14}, {}},
        {ids::kPitchChain, "Pitch Shimmer", {28, 31, 37, 22}, {}},
        {ids::kTextureChain, "Textures", {21, 25, 26, 30, 35, 36, 40, 42, 43, 8, 44}, {}},
        {ids::kRackChain, "Full Rack", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}},
    };
    return kPlans;
}

// Chain block positions (from its byte 0; the stored chain keeps bytes 0 to 201).
constexpr std::size_t kChainBlockStored = 202;
constexpr std::size_t kChainMark = 2;  // always 20
constexpr std::uint8_t kChainMarkValue = 20;
constexpr std::size_t kFirstRow = 50;
constexpr std::size_t kRowLength = 10;
constexpr int kRows = 15;
constexpr std::size_t kBoxCount = 201;
constexpr std::uint8_t kEmpty = 255;

ByteBuffer nameField(std::string_view name) {
    std::string field(name);
    MacModule::NameStrN(field, 20);
    return ByteBuffer::fromString(field);
}

// A sign byte and a low byte: 0 and the value, or 255 and value + 256 for a negative value.
void setSigned(ByteBuffer& block, std::size_t at, int value) {
    block.setU8(at, value < 0 ? kEmpty : 0);
    block.setU8(at + 1, static_cast<std::uint8_t>(value < 0 ? value + 256 : value));
}

ByteBuffer chainBlock(const ChainPlan& plan) {
    ByteBuffer block(kChainBlockStored);
    block.setU8(kChainMark, kChainMarkValue);
    for (int r = 0; r < kRows; ++r) {
        const std::size_t row = kFirstRow + kRowLength * static_cast<std::size_t>(r);
        for (std::size_t i = 0; i < 4; ++i) block.setU8(row + i, kEmpty);
    }
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const ModulationRow& m = plan.rows[r];
        const std::size_t row = kFirstRow + kRowLength * r;
        block.setU8(row, 0);
        block.setU8(row + 1, static_cast<std::uint8_t>(m.box));
        block.setU16(row + 2, static_cast<std::uint16_t>(m.parameter));
        setSigned(block, row + 4, m.adjust);
        setSigned(block, row + 6, m.source);
        setSigned(block, row + 8, m.depth);
    }
    block.setU8(kBoxCount, static_cast<std::uint8_t>(plan.boxes.size()));
    return block;
}

ObjFXChainClass chainOf(const ChainPlan& plan) {
    ByteBuffer body = chainBlock(plan);
    for (int algorithm : plan.boxes) {
        ByteBuffer record(2);
        record.setU16(0, static_cast<std::uint16_t>(algorithm));  // the preset of the same number
        record.append(defaultBox(effectAlgorithm(algorithm)));
        body.append(record);
    }
    ObjFXChainClass chain;
    chain.PUT(body, nameField(plan.name));
    return chain;
}

}  // namespace

std::vector<std::pair<int, ObjFXPresetClass>> factoryEffectPresets() {
    std::vector<std::pair<int, ObjFXPresetClass>> presets;
    for (const EffectAlgorithm& algorithm : effectAlgorithms()) {
        ObjFXPresetClass preset;
        preset.PUT(defaultBox(algorithm), nameField(algorithm.name));
        presets.emplace_back(algorithm.id, std::move(preset));
    }
    return presets;
}

std::vector<std::pair<int, ObjFXChainClass>> factoryEffectChains() {
    std::vector<std::pair<int, ObjFXChainClass>> chains;
    for (const ChainPlan& plan : chainPlans()) chains.emplace_back(plan.id, chainOf(plan));
    return chains;
}

}  // namespace content
