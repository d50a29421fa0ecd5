/*
 * Turns an effect chain into stored dump messages, one for each box that holds data and one for
 * the base, and queues them on the current spool. Spool checks and frames everything in a local
 * list first, so a damaged segment leaves the spool as it was. Send_FX wraps this: it opens a new
 * spool if asked, queues the chain and starts the spool.
 */
#include "midi/transfer/effect_chain_sending.h"

#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/transfer/send_spool.h"
#include "midi/transfer/write_checks.h"
#include "model/effect_chain_model.h"

using platform::ByteBuffer;

namespace FXChainSending {

namespace {

constexpr int kFunctionBase = 1;
constexpr int kFunctionBox = 3;
constexpr int kFirstBoxSegment = 16;
constexpr std::size_t kNameLength = 20;
constexpr int kEndOfExclusive = 0xF7;

const char* const kNoBaseText = "The effect chain has no base section to send.";

struct Queued {
    ByteBuffer message;
    std::string caption;
    int itemType;
};

// True when the bytes from `from` on are packed data (0..127) closed by F7.
bool packedWithEnd(const ByteBuffer& segment, std::size_t from) {
    // The size test comes first because it also guards size() - 1 against an empty segment. With
    // from = 20 a segment needs at least 21 bytes; a lone F7 after the name passes as empty data.
    if (segment.size() <= from || segment.u8(segment.size() - 1) != kEndOfExclusive) return false;
    for (std::size_t i = from; i + 1 < segment.size(); ++i) {
        if (segment.u8(i) > 0x7F) return false;
    }
    return true;
}

// The base segment with its name made printable.
ByteBuffer printableBase(const ByteBuffer& base) {
    const std::string name = WriteChecks::PrintableName(base.str(0, kNameLength));
    ByteBuffer sent = ByteBuffer::fromString(name);
    // Everything from byte 20 on is copied unchanged, including the closing F7, so the data keeps
    // its offset only as long as the printable name is 20 bytes long.
    sent.append(base.mid(kNameLength, base.size() - kNameLength));
    return sent;
}

ByteBuffer frame(int id, int segment, const ByteBuffer& payload, int function) {
    return Model_Module::Dump_Print(id, ObjectKinds::kTypeEffectChain, DumpFrame::kModeStored, segment, 0, payload,
                                    function);
}

platform::Outcome damaged() { return platform::Outcome::failed(kDamagedChainText); }

}  // namespace

platform::Outcome Spool(const FXChainClass& chain, int id, int /*ignored*/) {
    if (id < 0 || id > ObjectKinds::kChainStoreLastId) {
        return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
    }
    if (chain.Chain.empty()) return platform::Outcome::failed(kNoBaseText);
    // The check starts behind the name, whose bytes are not tested here because printableBase
    // replaces them before sending.
    if (!packedWithEnd(chain.Chain, kNameLength)) return damaged();

    const std::string head = DecimalText::padded(id, 4) + " " + chain.ChainName();
    std::vector<Queued> messages;
    for (int i = 0; i < chain.NoOfBoxes(); ++i) {
        const ByteBuffer& segment = chain.ChainBox[static_cast<std::size_t>(i)];
        // A skipped box still keeps its number: with box 0 empty and box 1 filled, the only box
        // message goes out as segment 17 with the caption "FX Box 2".
        if (segment.empty()) continue;
        if (!packedWithEnd(segment, 0)) return damaged();
        messages.push_back({frame(id, kFirstBoxSegment + i, segment, kFunctionBox),
                            head + " FX Box " + std::to_string(i + 1), kBoxItemType});
    }
    messages.push_back({frame(id, 0, printableBase(chain.Chain), kFunctionBase), head + " FX Base", kBaseItemType});

    SpoolClass& spool = Write_Module::CurrentSpool();
    // Reached only when every segment has passed, so the spool receives the whole chain or none of
    // it.
    for (const Queued& queued : messages) spool.Add(queued.message, queued.caption, queued.itemType);
    return {};
}

platform::Outcome Send_FX(const FXChainClass& chain, int id, int ignored, bool newSpool) {
    if (newSpool) {
        // A refused new spool ends the call here, before anything is queued or started.
        if (auto fresh = Write_Module::NewSpool(); !fresh) return fresh;
    }
    platform::Outcome queued = Spool(chain, id, ignored);
    Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall);
    return queued;
}

}  // namespace FXChainSending
