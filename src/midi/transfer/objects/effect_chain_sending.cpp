#include "midi/transfer/objects/effect_chain_sending.h"

#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/core/name_fields.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/store/stored_effect_chain.h"

using platform::ByteBuffer;

namespace FXChainSending {

namespace {

constexpr int kFunctionBase = 1;
constexpr int kFunctionBox = 3;
using MIDI_codec_Module::kEndOfExclusive;

const char* const kNoBaseText = "The effect chain has no base section to send.";

struct Queued {
    ByteBuffer message;
    std::string caption;
    int itemType;
};

// True when the bytes from `from` on are packed data (0..127) closed by F7.
bool packedWithEnd(const ByteBuffer& segment, std::size_t from) {
    if (segment.size() <= from || segment.u8(segment.size() - 1) != kEndOfExclusive) return false;
    for (std::size_t i = from; i + 1 < segment.size(); ++i) {
        if (segment.u8(i) > 0x7F) return false;
    }
    return true;
}

// The base segment with its name made printable.
ByteBuffer printableBase(const ByteBuffer& base) {
    const std::string name = MacModule::SendableName(base.str(0, ObjectKinds::kNameLength));
    ByteBuffer sent = ByteBuffer::fromString(name);
    sent.append(base.mid(ObjectKinds::kNameLength, base.size() - ObjectKinds::kNameLength));
    return sent;
}

ByteBuffer frame(int id, int segment, const ByteBuffer& payload, int function) {
    return Model_Module::Dump_Print(id, ObjectKinds::kTypeEffectChain, DumpFrame::kModeStored, segment, 0, payload,
                                    function);
}

platform::Outcome damaged() { return platform::Outcome::failed(kDamagedChainText); }

// The messages of a chain's segments for stored chain `id`: each box segment that is not empty (its
// index is its box number), then the base; all or nothing.
platform::Outcome spoolSegments(int id, const std::string& name, const ByteBuffer& base,
                                const std::vector<ByteBuffer>& boxes) {
    if (id < 0 || id > ObjectKinds::kChainStoreLastId) {
        return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
    }
    if (base.empty()) return platform::Outcome::failed(kNoBaseText);
    if (!packedWithEnd(base, ObjectKinds::kNameLength)) return damaged();

    const std::string head = DecimalText::padded(id, 4) + " " + name;
    std::vector<Queued> messages;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ByteBuffer& segment = boxes[i];
        if (segment.empty()) continue;
        if (!packedWithEnd(segment, 0)) return damaged();
        const int box = static_cast<int>(i);
        messages.push_back({frame(id, DumpFrame::kSegmentFirstBox + box, segment, kFunctionBox),
                            head + " FX Box " + std::to_string(box + 1), kBoxItemType});
    }
    messages.push_back({frame(id, 0, printableBase(base), kFunctionBase), head + " FX Base", kBaseItemType});

    SpoolClass& spool = Write_Module::CurrentSpool();
    for (const Queued& queued : messages) spool.Add(queued.message, queued.caption, queued.itemType);
    return {};
}

}  // namespace

platform::Outcome Spool(const FXChainClass& chain, int id, int /*ignored*/) {
    std::vector<ByteBuffer> boxes;
    for (int box = 0; box < chain.NoOfBoxes(); ++box) boxes.push_back(chain.BoxSegment(box));
    return spoolSegments(id, chain.ChainName(), chain.BaseSegment(), boxes);
}

platform::Outcome Spool_Edit(const ObjFXChainClass& stored, int id, int /*ignored*/) {
    if (!stored.OK()) return {};
    ObjFXChainClass chain = stored;  // the box tables are computed on a copy: the caller's stays as it is
    const ByteBuffer block = chain.GET_BASE();
    if (block.empty() || !chain.Set_Par_Obj()) return damaged();
    ByteBuffer base = chain.DATA.mid(0, ObjectKinds::kNameLength);
    base.append(MIDI_codec_Module::Data_Pack(block));
    std::vector<ByteBuffer> boxes;
    for (int i = 0; i < chain.Box_Count; ++i) boxes.push_back(MIDI_codec_Module::Data_Pack(chain.GET_BOX(i)));
    return spoolSegments(id, chain.Name(), base, boxes);
}

platform::Outcome Send_FX(const FXChainClass& chain, int id, int ignored, bool newSpool) {
    if (newSpool) {
        if (auto fresh = Write_Module::NewSpool(); !fresh) return fresh;
    }
    platform::Outcome queued = Spool(chain, id, ignored);
    Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall);
    return queued;
}

}  // namespace FXChainSending
