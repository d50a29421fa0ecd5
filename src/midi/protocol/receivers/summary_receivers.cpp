// The summary receivers: the layer summary of a channel's program in edit (one record per layer,
// for the tiles of the program common page and the spoken layer list) and the zone summary of a
// setup (one record per zone, for the setup browser's strips and the spoken zone list). The
// summaries of stored programs and setups also reach the paste window that takes a layer or zone
// from them, while it is open.
//
// A summary is a count byte, then the records packed 7-in-8. A count beyond the layers or zones
// an object can hold, or more records than the data carry, refuses the whole summary: nothing
// changes and the answer says why.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_summary_values.h"
#include "model/views/paste_source_view.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h): its layer count.
class value_writers::LayerSummaryReceive {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

using platform::ByteBuffer;
using platform::Outcome;

namespace {

constexpr std::size_t kLayerRecord = 52;
constexpr std::size_t kZoneRecord = 5;

// Fields of a layer record, by byte within the record.
constexpr std::size_t kLayerName = 2;
constexpr std::size_t kKeyHigh = 22;
constexpr std::size_t kKeyLow = 23;
constexpr std::array<std::size_t, 6> kEnvelopes{28, 29, 31, 36, 37, 38};
constexpr std::size_t kGain = 40;
constexpr std::size_t kFlags = 43;
constexpr int kSecondKeyMapFlag = 32;
constexpr std::size_t kKeyMap1 = 44;
constexpr std::size_t kKeyMap2 = 46;

// The records of a summary section, or the problem why it cannot be read.
struct Records {
    int count = 0;
    ByteBuffer data;
};

Outcome readRecords(const ByteBuffer& section, std::size_t recordSize, int maximum, const std::string& what,
                    Records& records) {
    if (section.size() < 2) return Outcome::failed("Summary of the instrument too short: no " + what + " count");
    records.count = section.u8(0);
    if (records.count > maximum) return Outcome::failed(RequestTransaction::OutOfRangeText(what + " count", records.count));
    records.data = MIDI_codec_Module::Data_Unpack(section.mid(1, section.size() - 1));
    const std::size_t needed = static_cast<std::size_t>(records.count) * recordSize;
    if (records.data.size() < needed) {
        return Outcome::failed("Summary of the instrument too short: " + std::to_string(records.count) + " " + what +
                               "s need " + std::to_string(needed) + " bytes, it holds " +
                               std::to_string(records.data.size()));
    }
    return {};
}

int word(const ByteBuffer& data, std::size_t at) { return data.u8(at) * 256 + data.u8(at + 1); }

// The name of each layer of a layer summary: the 20 bytes at offsets 2 to 21 of its record, taken
// as they are (padding and control bytes included); the tiles and the spoken rows show them by the
// one rule of names.
std::vector<std::string> layerNames(const Records& records) {
    std::vector<std::string> names;
    for (int j = 0; j < records.count; ++j) {
        const std::size_t r = static_cast<std::size_t>(j) * kLayerRecord;
        names.push_back(records.data.str(r + kLayerName, ObjectKinds::kNameLength));
    }
    return names;
}

void showTile(int channel, int layer, const ByteBuffer& data, std::size_t r, const std::string& name) {
    using namespace LayerSummary;
    // The first key map comes before the name: a name of three leading blanks shows that map's name.
    Set_KeyMap(channel, layer, 0, word(data, r + kKeyMap1));
    Set_NameCap(channel, layer, name);
    const bool second = (data.u8(r + kFlags) / kSecondKeyMapFlag) % 2 == 1;
    Set_KeyMap(channel, layer, 1, second ? word(data, r + kKeyMap2) : 0);
    const int gain = data.u8(r + kGain);
    Set_Gain(channel, layer, gain < 128 ? gain : gain - 256);
    Set_KeyZone(channel, layer, data.u8(r + kKeyLow), data.u8(r + kKeyHigh));
    std::array<int, 6> envelopes{};
    for (std::size_t i = 0; i < envelopes.size(); ++i) envelopes[i] = data.u8(r + kEnvelopes[i]);
    Set_ASR(channel, layer, envelopes);
}

// Shows the zones of a summary on the setup browser's strips and in the spoken zone list.
void showZones(const Records& records) {
    using namespace SetupSummaryViews;
    const int last = records.count - 1;
    ZoneNames names;
    if (auto* strips = changeHub().view<ZoneStrips>()) {
        for (int m = 0; m <= last; ++m) {
            const std::size_t r = static_cast<std::size_t>(m) * kZoneRecord;
            std::array<int, 5> values{};
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = records.data.u8(r + i);
            strips->SetZone(m, values);
            strips->setVisible(m, true);
            names[static_cast<std::size_t>(m)] = strips->mProgName(m);
        }
        for (int m = last + 1; m < kStrips; ++m) strips->setVisible(m, false);
    }
    ShowSpokenZones("", names, last);
}

}  // namespace

Outcome FIFOReceivers::Receive_Edit_LayerSumary(int channel, const ByteBuffer& section) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return Outcome::failed(RequestTransaction::OutOfRangeText("channel", channel));
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program) return Outcome::failed("No program in edit on channel " + std::to_string(channel + 1));
    Records records;
    if (Outcome read = readRecords(section, kLayerRecord, ObjectKinds::kLayers, "layer", records); !read) return read;
    const std::vector<std::string> names = layerNames(records);
    program->SetLayerCount(value_writers::LayerSummaryReceive::key(), records.count);
    if (channel == editState().CUR_CHANNEL) {
        for (int i = 0; i < records.count; ++i) {
            showTile(channel, i, records.data, static_cast<std::size_t>(i) * kLayerRecord,
                     names[static_cast<std::size_t>(i)]);
        }
    }
    LayerSummary::ShowSpokenLayers("", names, records.count - 1);
    // Values edited since the ask are not in this summary: ask again for the values as edited.
    if (LayerSummary::LayerEditedSinceSummaryAsked(channel))
        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(ObjectKinds::kEditBuffer, channel);
    return {};
}

// A stored program's layer summary is not kept (the bank views show the store's own programs); the
// open paste window lists its layers.
Outcome FIFOReceivers::Receive_Rom_LayerSumary(int id, const ByteBuffer& section) {
    Records records;
    if (Outcome read = readRecords(section, kLayerRecord, ObjectKinds::kLayers, "layer", records); !read) return read;
    auto* paste = changeHub().view<PasteSource::View>();
    if (paste == nullptr) return {};
    const std::vector<std::string> names = layerNames(records);
    for (int flag = 0; flag < editState().SpokenFlagsSet(); ++flag) paste->StoredLayerNames(id, names);
    return {};
}

// The setup in edit's zone summary also fixes the MIDI channel of the next zone inserted: one past
// the zones, or 0 (none left) when all 16 are used.
Outcome FIFOReceivers::Receive_Edit_SetupSumary(const ByteBuffer& section) {
    Records records;
    if (Outcome read = readRecords(section, kZoneRecord, ObjectKinds::kZones, "zone", records); !read) return read;
    editState().MSC_channel = records.count < ObjectKinds::kZones ? records.count + 1 : 0;
    showZones(records);
    return {};
}

Outcome FIFOReceivers::Receive_ROM_SetupSumary(int id, const ByteBuffer& section) {
    Records records;
    if (Outcome read = readRecords(section, kZoneRecord, ObjectKinds::kZones, "zone", records); !read) return read;
    showZones(records);
    if (auto* paste = changeHub().view<PasteSource::View>()) {
        std::vector<int> programs;
        for (int m = 0; m < records.count; ++m) programs.push_back(word(records.data, static_cast<std::size_t>(m) * kZoneRecord));
        paste->StoredZonePrograms(id, programs);
    }
    return {};
}
