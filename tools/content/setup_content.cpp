#include "setup_content.h"

#include <string>
#include <string_view>

#include "factory_ids.h"
#include "model/core/name_fields.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup/setup_zone_layout.h"

namespace content {

namespace {

using platform::ByteBuffer;
namespace spf = setup_parameter_fields;

struct ZonePlan {
    int program;
    int channel;  // 1..16
    int lowKey;
    int highKey;
};

struct SetupPlan {
    int id;
    std::string_view name;
    std::vector<ZonePlan> zones;
    int aux1Chain;
    int aux2Chain;
};

const std::vector<SetupPlan>& setupPlans() {
    static const std::vector<SetupPlan> kPlans = {
        {1, "Piano Over Strings", {{1, 1, 48, 127}, {3, 2, 0, 47}}, ids::kHallChain, ids::kRoomChain},
        {2, "Keys And Pad", {{2, 1, 0, 127}, {3, 2, 0, 127}}, ids::kChorusChain, ids::kHallChain},
        {3, "Four Zone Stage", {{6, 1, 0, 47}, {1, 2, 48, 127}, {4, 3, 60, 127}, {7, 10, 0, 127}},
         ids::kRoomChain, ids::kDelayChain},
        {ids::kInitialSetup, "INITIAL", {{1, 1, 0, 127}}, ids::kHallChain, ids::kRoomChain},
        {ids::kExtraSetup, "Extra Stage", {{ids::kExtraProgramsLow, 1, 0, 127}, {ids::kExtraProgramsMid, 2, 0, 127}},
         ids::kHallChain, ids::kTextureChain},
    };
    return kPlans;
}

// Zone bytes.
constexpr std::size_t kStatus = 2;
constexpr std::size_t kChannel = 3;
constexpr std::size_t kDestination = 5;
constexpr std::size_t kBendUp = 6;
constexpr std::size_t kLowKey = 18;
constexpr std::size_t kHighKey = 19;
constexpr std::size_t kEntryExitFirst = 27;  // entry and exit volume, entry and exit pan
constexpr std::size_t kEntryExitLast = 30;
constexpr std::size_t kVelocityLow = 35;
constexpr std::size_t kVelocityHigh = 36;
constexpr std::size_t kVelocityCurve = 37;
constexpr std::size_t kBendDown = 2;  // in the program group

constexpr std::uint8_t kActive = 2;
constexpr std::uint8_t kFirstDestination = 1;
constexpr std::uint8_t kBendRange = 2;
constexpr std::uint8_t kNone = 255;  // -1
constexpr std::uint8_t kLinearCurve = 1;

// Effect block positions.
constexpr int kFirstAuxLevel = 34;
constexpr int kLastAuxLevel = 96;
constexpr int kAux1Chain = 162;
constexpr int kAux2Chain = 164;

ByteBuffer zoneOf(const ZonePlan& plan) {
    const int pads = setup_zone_layout::kPadEntries * setup_zone_layout::kPadEntryLength[0];
    ByteBuffer zone(static_cast<std::size_t>(setup_zone_layout::kFixedLength + pads));
    zone.setU8(kStatus, kActive);
    zone.setU8(kChannel, static_cast<std::uint8_t>(plan.channel));
    zone.setU8(kDestination, kFirstDestination);
    zone.setU8(kBendUp, kBendRange);
    zone.setU8(kLowKey, static_cast<std::uint8_t>(plan.lowKey));
    zone.setU8(kHighKey, static_cast<std::uint8_t>(plan.highKey));
    for (std::size_t b = kEntryExitFirst; b <= kEntryExitLast; ++b) zone.setU8(b, kNone);
    zone.setU8(kVelocityLow, 1);
    zone.setU8(kVelocityHigh, 127);
    zone.setU8(kVelocityCurve, kLinearCurve);
    const auto program = static_cast<std::size_t>(setup_zone_layout::programPosition(zone));
    zone.setU16(program, static_cast<std::uint16_t>(plan.program));
    zone.setU8(program + kBendDown, kBendRange);
    return zone;
}

void writeEffects(ByteBuffer& data, const SetupPlan& plan) {
    for (int position = kFirstAuxLevel; position <= kLastAuxLevel; position += 2) {
        spf::writeEffect(data, ObjSetupClass::kFXAt, position, spf::EffectForm::LevelPair, -1);
    }
    spf::writeEffect(data, ObjSetupClass::kFXAt, kAux1Chain, spf::EffectForm::Word, plan.aux1Chain);
    spf::writeEffect(data, ObjSetupClass::kFXAt, kAux2Chain, spf::EffectForm::Word, plan.aux2Chain);
}

ObjSetupClass setupOf(const SetupPlan& plan) {
    ByteBuffer data(ObjSetupClass::kFirstZoneAt);
    data.setU8(ObjSetupClass::kZoneCountByte, static_cast<std::uint8_t>(plan.zones.size()));
    writeEffects(data, plan);
    for (const ZonePlan& zone : plan.zones) data.append(zoneOf(zone));
    ObjSetupClass setup;
    setup.CopyFrom(data);
    std::string name(plan.name);
    MacModule::NameStrN(name, 20);
    setup.ReName(ByteBuffer::fromString(name));
    setup.Stamp_Version();
    setup.Stamp_Version_FXData();
    for (int z = 0; z < setup.FUN_Zone_Count(); ++z) setup.Stamp_Version_Zone(z);
    return setup;
}

}  // namespace

std::vector<std::pair<int, ObjSetupClass>> factorySetups() {
    std::vector<std::pair<int, ObjSetupClass>> setups;
    for (const SetupPlan& plan : setupPlans()) setups.emplace_back(plan.id, setupOf(plan));
    return setups;
}

}  // namespace content
