// The stored setup's parameter writes, zone insertion and deletion, and its copy into
// the setup in edit.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "codec/codec_state.h"
#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup/stored_setup.h"
#include "model/core/value_write_keys.h"

class value_writers::StoredSetupCopy {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace {

using platform::ByteBuffer;
namespace fields = setup_parameter_fields;

constexpr int kLargestByte = 255;
constexpr int kLargestProgramId = 65535;
using setup_parameters::kChannelByte;

}  // namespace

// --- parameters ---

std::optional<int> ObjSetupClass::SetBaseParameter(int parameter, int value) {
    if (!OK() || !holds(kBaseAt, kBaseLength)) return std::nullopt;
    return fields::storeBase(DATA, kBaseAt, parameter, value);
}

int ObjSetupClass::PAR_GET_BASE(int baseByte) const {
    return fields::isReadableBaseByte(baseByte) ? byteAt(kBaseAt + static_cast<std::size_t>(baseByte)) : 0;
}

std::optional<int> ObjSetupClass::SetFXParameter(int parameter, int value) {
    if (!OK() || !holds(kFXAt, kFXLength)) return std::nullopt;
    return fields::storeEffect(DATA, kFXAt, parameter, value);
}

// --- zone editing ---

bool ObjSetupClass::Change_Zone_Prg(int zone, int program) {
    if (!holdsZone(zone)) return false;
    DATA.setU16(Of_Zone_Program(zone), static_cast<std::uint16_t>(std::clamp(program, 0, kLargestProgramId)));
    return true;
}

bool ObjSetupClass::z_Change_Zone_Channel(int zone, int channel) {
    if (!holdsZone(zone)) return false;
    DATA.setU8(OF_Zone(zone) + kChannelByte, static_cast<std::uint8_t>(std::clamp(channel, 0, kLargestByte)));
    return true;
}

bool ObjSetupClass::Zone_Insert(int zone) {
    const int count = FUN_Zone_Count();
    if (count >= ObjectKinds::kZones || count == 0 || !OK() || !holdsZones(count)) return false;
    const int position = std::clamp(zone, 0, count);
    const ByteBuffer copy = GET_ZONE(0);
    spliceZone(OF_Zone(position), 0, copy);
    Change_Zone_Count(count + 1);
    Stamp_Version_Zone(position);
    return true;
}

bool ObjSetupClass::Zone_Delete(int zone) {
    const int count = FUN_Zone_Count();
    if (count < 2 || !OK() || !holdsZones(count)) return false;
    const int position = std::clamp(zone, 0, count - 1);
    spliceZone(OF_Zone(position), Len_Zone(position), ByteBuffer());
    Change_Zone_Count(count - 1);
    return true;
}

// --- the setup in edit ---

platform::Outcome ObjSetupClass::Convert(const ZR5SetupClass& setup) {
    const auto refused = [](const std::string& what) {
        return platform::Outcome::failed("The Multi in edit holds no " + what + ": it was not taken.");
    };
    if (setup.DAT_B.size() < kBaseLength) return refused("base data");
    if (setup.DAT_F.size() < kFXLength) return refused("effects data");
    const int zones = std::clamp(setup.NoOfZones.get(), 0, ObjectKinds::kZones);
    ByteBuffer stored = ByteBuffer::fromString(setup.SetupName().substr(0, ObjectKinds::kNameLength));
    stored.resize(ObjectKinds::kNameLength);
    stored.append(std::string_view("ZR5"));
    ByteBuffer base = setup.DAT_B.mid(0, kBaseLength);
    const auto category = static_cast<std::uint8_t>(std::clamp(setup.CatM.get(), 0, kLargestByte));
    base.setU8(static_cast<std::size_t>(ZR5SetupClass::kCategoryByte), category);
    base.setU8(static_cast<std::size_t>(ZR5SetupClass::kZoneCountByte), static_cast<std::uint8_t>(zones));
    stored.append(base);
    stored.append(setup.DAT_F.mid(0, kFXLength));
    for (int i = 0; i < zones; ++i) {
        const ByteBuffer& zone = setup.DAT_Z[static_cast<std::size_t>(i)];
        const std::optional<std::size_t> length = MeasureZone(zone);
        if (!length) return refused("whole " + setup.ZoneName(i));
        stored.append(zone.mid(0, *length));
    }
    DATA = std::move(stored);
    return {};
}

platform::Outcome ObjSetupClass::Bring_Setup_Obj(int id) const {
    if (!codecState().OFF_LINE || !OK()) return {};
    const int zones = std::min(FUN_Zone_Count(), ObjectKinds::kZones);
    if (!holdsZones(zones)) {
        return platform::Outcome::failed("Multi " + DecimalText::padded(id, 4) + " \"" + Name() +
                                         "\" is damaged (its data ends before its zones do) and was not opened.");
    }
    ZR5SetupClass& edit = editState().ZR5SET;
    // A block the setup in edit refuses is answered and the other blocks are still taken.
    platform::Outcome taken = edit.Set_Base(value_writers::StoredSetupCopy::key(), Name(), GET_BASE()).problems;
    taken += edit.Copy_FX(value_writers::StoredSetupCopy::key(), GET_FXData());
    edit.Display_Base();
    edit.Display_FX();
    for (int i = 0; i < zones; ++i) taken += edit.Set_Zone(value_writers::StoredSetupCopy::key(), i, GET_ZONE(i));
    edit.Display_Zone(editState().CUR_Zone);
    return taken;
}
