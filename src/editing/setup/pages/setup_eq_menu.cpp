/*
 * Turns a menu choice into a copy, paste or reset of the EQ and compressor part of an effects
 * block. The mode string picks the block, the setup's or the master's, and both then share the
 * same helpers. Paste and reset differ only in where their source bytes come from: each hands them
 * to apply, which overlays them on the target's current block and sends the result. Which bytes
 * count is derived from the rows of kEffectParameters, and the length checks of copy and join rest
 * on the same spans, so a changed row moves them all together.
 */
#include "editing/setup/pages/setup_eq_menu.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/setup_fields/master_object.h"

namespace Setup_Menu_Module {

namespace {

using platform::ByteBuffer;
using platform::Outcome;

constexpr int kSendOp = 1;

enum class Target { None, Setup, Master };

// An unknown mode yields None, which HandlerPopUpEQ turns into an empty Outcome before any block
// is looked up; the helpers below treat every target other than Setup as the master.
Target targetOf(const std::string& mode) {
    if (mode == kSetupEqMode) return Target::Setup;
    if (mode == kMasterEqMode) return Target::Master;
    return Target::None;
}

bool eqOrCompressor(const setup_effects::EffectParameter& p) {
    return p.panel == setup_effects::Panel::Eq || p.panel == setup_effects::Panel::Compressor;
}

// The bytes of a field: a signed pair holds its high byte before its position.
int firstByte(const setup_effects::EffectParameter& p) {
    // A signed pair at position 21 covers bytes 20 and 21, so the answer is 20; any other form
    // starts at its own position.
    return p.place.form == setup_effects::Form::SignedPair ? p.place.position - 1 : p.place.position;
}

// A run of block bytes, first to last.
struct Span {
    int first;
    int last;
};

// The EQ and compressor area whole, from the first EQ byte to the last compressor byte (with the
// bytes between the two that no control shows), then each bar field.
std::vector<Span> eqSpans() {
    // Starts inverted so that the first matching row sets both ends: rows at positions 12 and 30,
    // the first a signed pair, give 11..30.
    Span area{std::numeric_limits<int>::max(), -1};
    std::vector<Span> spans;
    for (const auto& p : setup_effects::kEffectParameters) {
        if (eqOrCompressor(p)) {
            area.first = std::min(area.first, firstByte(p));
            area.last = std::max(area.last, p.place.position);
        } else if (p.panel == setup_effects::Panel::EqBar) {
            spans.push_back({firstByte(p), p.place.position});
        }
    }
    spans.insert(spans.begin(), area);
    return spans;
}

// The highest index plus one: spans ending at 30 and 44 need 45 bytes. The result is at least 1,
// so an empty block never passes the length checks.
std::size_t neededLength() {
    int last = 0;
    for (const Span& s : eqSpans()) last = std::max(last, s.last);
    return static_cast<std::size_t>(last) + 1;
}

// Points into the live edit state, so callers read through it and change only a copy; null only
// for the master while no master object exists.
const ByteBuffer* ownBlock(Target target) {
    if (target == Target::Setup) return &editState().ZR5SET.DAT_F.get();
    const MasterClass* master = editState().ZR5MASTER;
    return master != nullptr ? &master->DAT_F.get() : nullptr;
}

ByteBuffer packedOwn(Target target) {
    if (target == Target::Setup) return editState().ZR5SET.PackFX();
    const MasterClass* master = editState().ZR5MASTER;
    return master != nullptr ? master->PackFX() : ByteBuffer();
}

// The stored initial setup's effects, plain; empty when it holds no data.
ByteBuffer initialSetupEffects() {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return {};
    const ObjSetupClass& initial = store->Setup(kInitialSetupId);
    return initial.OK() ? initial.GET_FXData() : ByteBuffer();
}

Outcome send(Target target, const ByteBuffer& joined) {
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack(joined);
    if (target == Target::Setup) return Sent_Module::Send_Edit_SetupFX(packed, kSendOp, true);
    return Sent_Module::Send_Edit_MasterFX(packed, kSendOp, true);
}

// Joins the source into the target's block and sends it; `what` names the command in a refusal.
Outcome apply(Target target, const ByteBuffer& source, const std::string& what) {
    const ByteBuffer* own = ownBlock(target);
    // A missing block and one too short on either side both end as nullopt, so one refusal covers
    // them and nothing is sent.
    const std::optional<ByteBuffer> joined = own != nullptr ? JoinEqCompressor(*own, source) : std::nullopt;
    if (!joined) {
        return Outcome::failed("Nothing was " + what + ": the EQ and compressor settings are not all there yet.");
    }
    return send(target, *joined);
}

Outcome copy(Target target) {
    const ByteBuffer* own = ownBlock(target);
    // Checked before the buffer is touched, so a refused copy leaves the earlier one available for
    // pasting.
    if (own == nullptr || own->size() < neededLength()) {
        return Outcome::failed("Nothing was copied: the EQ and compressor settings are not all there yet.");
    }
    editingState().Copy_SetEQ = target == Target::Setup ? Copy_Module::Copy_SetFX_Fun() : packedOwn(target).toString();
    return {};
}

Outcome paste(Target target) {
    const std::string& buffer = editingState().Copy_SetEQ;
    if (buffer.empty()) return Outcome::failed("Nothing was pasted: no EQ and compressor settings were copied.");
    return apply(target, MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(buffer)), "pasted");
}

Outcome reset(Target target) {
    const ByteBuffer initial = initialSetupEffects();
    if (initial.empty()) return Outcome::failed("Nothing was reset: the Initial Setup (128) holds no data.");
    return apply(target, initial, "reset");
}

}  // namespace

std::vector<platform::MenuItem> EqItems() {
    const bool copied = !editingState().Copy_SetEQ.empty();
    return {
        {"Reset ", kResetEq},
        {"-", 0},
        {"Copy EQ + Comp ", kCopyEq},
        copied ? platform::MenuItem{"Paste EQ + Comp", kPasteEq} : platform::MenuItem{"", 0},
    };
}

std::optional<ByteBuffer> JoinEqCompressor(const ByteBuffer& own, const ByteBuffer& source) {
    const std::size_t needed = neededLength();
    if (own.size() < needed || source.size() < needed) return std::nullopt;
    ByteBuffer joined = own;
    // A bar field lying inside the area would be written twice with the same source bytes, so an
    // overlap between spans does no harm.
    for (const Span& span : eqSpans()) {
        for (int at = span.first; at <= span.last; ++at) {
            const auto i = static_cast<std::size_t>(at);
            joined.setU8(i, source.u8(i));
        }
    }
    return joined;
}

platform::Outcome HandlerPopUpEQ(const std::string& mode, int code) {
    const Target target = targetOf(mode);
    if (target == Target::None) return {};
    switch (code) {
        case kCopyEq: return copy(target);
        case kPasteEq: return paste(target);
        case kResetEq: return reset(target);
        default: return {};
    }
}

platform::Outcome PopUpEQ(const std::string& mode, int, int) {
    const std::optional<int> code = platform::dialogs().popupMenu(EqItems());
    // Tag 0 belongs to the separator and to the blank entry that stands in for Paste while nothing
    // is copied.
    if (!code || *code == 0) return {};
    return HandlerPopUpEQ(mode, *code);
}

}  // namespace Setup_Menu_Module
