/*
 * Decodes an effect chain, made of a base segment and up to 16 box segments, into blocks and value
 * tables that can be edited, and encodes it again for saving. Edits change the decoded blocks
 * DAT_C and DAT_X, while Chain and ChainBox keep the segments as they came in. Comparing a block
 * with its taken copy shows whether it was edited, so an unedited one goes out byte for byte as
 * received. The base is taken before the boxes, because it holds the box count. Views learn of
 * changes through the change hub.
 */
#include "model/objects/chains_in_edit/effect_chain_model.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/core/name_fields.h"
#include "model/objects/chains_in_edit/chains_in_edit_state.h"
#include "model/objects/chains_in_edit/effect_rack_store.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/effect_preset_names.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/parameters/effect_parameter_description.h"

using platform::ByteBuffer;

namespace EffectChainViews {

namespace {

constexpr std::size_t kShownBoxes = 17;  // the chain map's positions

// Remembers what was last told of each box. The notification carries just the box number, and its
// receiver fetches the other facts from here.
std::array<ShownBox, kShownBoxes>& shownBoxes() {
    static std::array<ShownBox, kShownBoxes> boxes{};
    return boxes;
}

}  // namespace

// The handlers capture the view by reference, so it must live for as long as they stay subscribed.
ChainListening Listen(ChainView& view) {
    ChangeHub& hub = changeHub();
    return {hub.subscribe({Subject::EffectChainOrganized},
                          [&view](const Change& c) { view.OrganizeChain(c.value); }),
            hub.subscribe({Subject::EffectChainCaption}, [&view](const Change& c) { view.ChainMapSetCaption(c.layer); }),
            hub.subscribe({Subject::EffectChainBoxShown}, [&view](const Change& c) {
                const ShownBox& box = shownBox(c.layer);
                view.Select_FX(c.layer, box.algorithm, box.parameterCount, box.category);
            })};
}

// A box outside the map yields a shared empty entry, so the returned reference is valid for any
// number.
const ShownBox& shownBox(int box) {
    static const ShownBox none{};
    if (box < 0 || box >= static_cast<int>(kShownBoxes)) return none;
    return shownBoxes()[static_cast<std::size_t>(box)];
}

// The handler is empty on purpose: the subscription's existence is the signal, which
// EditorWindowOpen tests.
Subscription ListenAsEditorWindow() { return changeHub().subscribe({Subject::EffectChainEditorOpen}, [](const Change&) {}); }

bool EditorWindowOpen() { return changeHub().isSubscribed(Subject::EffectChainEditorOpen); }

void installBaseApplier(BaseApplier* applier) { InstalledPointer<BaseApplier>::install(applier); }
BaseApplier* installedBaseApplier() { return InstalledPointer<BaseApplier>::get(); }

void TellOrganized(int boxes) { changeHub().notify({Subject::EffectChainOrganized, kAny, kAny, kAny, boxes}); }

void TellCaption(int box) { changeHub().notify({Subject::EffectChainCaption, kAny, box}); }

void TellBoxShown(int box, int algorithm, int parameterCount, const std::string& category) {
    // The facts are stored before the notification, because the handler set up in Listen reads
    // them through shownBox while it is being notified.
    if (box >= 0 && box < static_cast<int>(kShownBoxes))
        shownBoxes()[static_cast<std::size_t>(box)] = {algorithm, parameterCount, category};
    changeHub().notify({Subject::EffectChainBoxShown, kAny, box});
}

}  // namespace EffectChainViews

namespace {

namespace ep = effect_parameters;

constexpr auto kCountByte = static_cast<std::size_t>(ep::kBoxCountByte);
constexpr auto kPresetIds = static_cast<std::size_t>(ep::kPresetIdsByte);
constexpr auto kModStart = static_cast<std::size_t>(ep::kModulationStart);
constexpr auto kModRowLength = static_cast<std::size_t>(ep::kModulationRowLength);
constexpr auto kModBlockLength = static_cast<std::size_t>(ep::kModulationLength);
constexpr auto kAlgorithmId = static_cast<std::size_t>(ep::kAlgorithmIdByte);

int signedPair(const ByteBuffer& block, std::size_t at) { return ep::pairValue(block.u8(at), block.u8(at + 1)); }

void setPair(ByteBuffer& block, std::size_t at, int first, int second) {
    block.setU8(at, static_cast<std::uint8_t>(first & 0xFF));
    block.setU8(at + 1, static_cast<std::uint8_t>(second & 0xFF));
}

std::size_t byteOf(int row, int column) { return static_cast<std::size_t>(ep::modulationByte(row, column)); }

platform::Outcome damaged() { return platform::Outcome::failed(kDamagedChainText); }

// A chain block long enough for the modulation rows, the box count and the ids of its boxes,
// counting no more than 16 boxes.
bool wholeChainBlock(const ByteBuffer& block) {
    // This test comes first because the count byte can be read only if the block reaches it. Each
    // box then needs a two-byte id: with a count of 3, the block must hold at least 6 bytes from
    // kPresetIds on.
    if (block.size() <= kCountByte) return false;
    const int count = block.u8(kCountByte);
    return count <= FXChainClass::kBoxes && block.size() >= kPresetIds + 2 * static_cast<std::size_t>(count);
}

}  // namespace

FXChainClass::FXChainClass() : takenBase_(kBlockLength) {
    for (ByteBuffer& box : DAT_X.value_) box = ByteBuffer(kBlockLength);
    // The taken copies start equal to the boxes, so a box that was never loaded does not count as
    // edited.
    takenBoxes_ = DAT_X;
    // -1 marks a modulation row that has no target box.
    ModExists.value_.fill(-1);
}

// Takes a base segment: the name bytes, then the packed block. The block is checked before any
// member is written, so a refused segment leaves the former chain and Cur_Chain as they were. A
// segment no longer than the name gives an empty block and is refused. ChainBox and DAT_X are not
// touched here; SetChainBox fills them box by box.
Taken FXChainClass::SetChain(value_write_keys::ChainsInEdit, const ByteBuffer& segment, int chainSlot) {
    const ByteBuffer block = segment.size() > ObjectKinds::kNameLength
                                 ? MIDI_codec_Module::Data_Unpack(segment.mid(ObjectKinds::kNameLength, segment.size() - ObjectKinds::kNameLength))
                                 : ByteBuffer();
    if (!wholeChainBlock(block)) return Taken::refused(damaged());
    chainsInEditState().Cur_Chain = chainSlot;
    Chain.value_ = segment;
    DAT_C.value_ = block;
    takenBase_ = block;
    for (int row = 0; row < kModRows; ++row) decodeModulationRow(row);
    for (int i = 0; i < NoOfBoxes(); ++i) {
        const auto box = static_cast<std::size_t>(i);
        // The ids lie two bytes apart, so box 3 reads its id at kPresetIds + 6.
        FXID.value_[box] = DAT_C.u16(kPresetIds + 2 * box);
        FXBOXNAME.value_[box] = FXPresetNamesModule::FXPresetName(FXID[box]);
    }
    const int boxes = NoOfBoxes();
    platform::Outcome shown;
    // The chain is taken whether or not an applier is installed; what the applier reports travels
    // with the acceptance and does not undo it.
    if (EffectChainViews::BaseApplier* applier = EffectChainViews::installedBaseApplier()) {
        shown += applier->APL_FXMOD(DAT_C);
    }
    EffectChainViews::TellOrganized(boxes);
    return Taken::accepted(shown);
}

// Fills one row of the modulation tables from DAT_C. A first target byte below kInUseBelow means
// the row is in use and the next byte is the box; otherwise both box and parameter become -1,
// whatever the parameter bytes hold.
void FXChainClass::decodeModulationRow(int row) {
    const auto r = static_cast<std::size_t>(row);
    const std::size_t box = byteOf(row, ep::kBoxColumn);
    if (DAT_C.u8(box) < ep::kInUseBelow) {
        ModExists.value_[r] = DAT_C.u8(box + 1);
        ModNo.value_[r] = DAT_C.u16(byteOf(row, ep::kParameterColumn));
    } else {
        ModExists.value_[r] = -1;
        ModNo.value_[r] = -1;
    }
    for (int column = 0; column < ep::kModulationColumns; ++column) {
        // The box and parameter columns were decoded above, since they depend on whether the row
        // is in use; the signed columns are read either way.
        if (ep::kModulationFields[column].encoding != ep::FieldEncoding::SignedPair) continue;
        modulationColumn(column)[r] = signedPair(DAT_C, byteOf(row, column));
    }
}

std::array<int, FXChainClass::kModTable>& FXChainClass::modulationColumn(int column) {
    // The order must match that of ep::kModulationFields, whose index selects the table. The
    // assertion below compares the lengths alone, so a swapped pair would still compile.
    std::array<int, kModTable>* const columns[] = {&ModExists.value_, &ModNo.value_, &ModAdj.value_, &ModSrc.value_,
                                                   &ModDph.value_};
    static_assert(static_cast<int>(std::size(columns)) == ep::kModulationColumns);
    return *columns[column];
}

bool FXChainClass::StoreChainValue(value_write_keys::ChainsInEdit, int position, int value) {
    // The block always reaches past the modulation rows, so the two-byte fields fit.
    if (position < 0 || static_cast<std::size_t>(position) >= DAT_C.size()) return false;
    storeModulationValue(position, value);
    return true;
}

// Writes a value in the encoding of the field at that position and puts the same value into the
// field's table, so that block and table stay in step. A position for which no modulation field is
// found gets the low byte of the value and changes no table.
void FXChainClass::storeModulationValue(int position, int value) {
    const auto at = static_cast<std::size_t>(position);
    ByteBuffer& block = DAT_C.value_;
    const ep::ModulationField* field = ep::modulationFieldAt(position);
    if (field == nullptr) {
        block.setU8(at, static_cast<std::uint8_t>(value & 0xFF));
        return;
    }
    switch (field->encoding) {
        case ep::FieldEncoding::TargetBox:
            // -1 stands for no target box, which decodeModulationRow recognises by the first byte.
            if (value == -1) {
                setPair(block, at, ep::kEmptyByte, ep::kEmptyByte);
            } else {
                setPair(block, at, 0, value);
            }
            break;
        case ep::FieldEncoding::Parameter:
            if (value == -1) {
                setPair(block, at, ep::kEmptyByte, ep::kEmptyByte);
            } else {
                // The high byte goes first: 300 is stored as 1 and 44.
                const int high = (value / 256) & 0xFF;
                setPair(block, at, high, value - 256 * high);
            }
            break;
        case ep::FieldEncoding::SignedPair:
            // A negative value is stored as kEmptyByte and the value plus 256, so -5 gives 251 in
            // the second byte; 20 is stored as 0 and 20.
            if (value < 0) {
                setPair(block, at, ep::kEmptyByte, value + 256);
            } else {
                setPair(block, at, 0, value);
            }
            break;
    }
    // The whole-number division drops the offset within the row, and the field's distance from the
    // start of the field table is the column.
    const auto row = static_cast<std::size_t>((position - ep::kModulationStart) / ep::kModulationRowLength);
    modulationColumn(static_cast<int>(field - ep::kModulationFields))[row] = value;
}

// Takes one packed box segment: keeps it as received, decodes it, looks up its algorithm and
// passes its parameters to the rack. A box number out of range, or a block too short for the
// algorithm id, is reported before anything is changed.
platform::Outcome FXChainClass::SetChainBox(value_write_keys::ChainsInEdit key, const ByteBuffer& segment, int box) {
    if (box < 0 || box >= kBoxes) return damaged();
    const ByteBuffer block = MIDI_codec_Module::Data_Unpack(segment);
    if (block.size() < kAlgorithmId + 2) return damaged();
    const auto b = static_cast<std::size_t>(box);
    ChainBox.value_[b] = segment;
    DAT_X.value_[b] = block;
    FXAlg.value_[b] = block.u16(kAlgorithmId);
    const std::optional<FX_Module::EffectNameEntry> entry = FX_Module::effectNameEntry(FXAlg[b]);
    // An algorithm with no entry is still taken, with no parameters, offset 0 and an empty
    // category.
    NoOfBoxParam.value_[b] = entry ? entry->parameterCount : 0;
    POffset.value_[b] = entry ? entry->parameterOffset : 0;
    AlgCat.value_[b] = entry ? FX_Module::boxCategory(entry->category) : std::string();
    chainsInEditState().ChainMapCaption[b] = FX_Module::categoryCaption(AlgCat[b]);

    // Each parameter word goes into the rack through the one store of a rack value; it writes back
    // into the box the word it was read from.
    std::size_t j = static_cast<std::size_t>(std::max(0, ep::boxParameterByte(POffset[b])));
    // The bound asks for one byte beyond the two of the word, so the last byte of the block is
    // never read as part of a parameter. In a block of 100 bytes, the highest start allowed is 97,
    // which reads bytes 97 and 98.
    for (int k = 0; k < New_FXModule::kRackParameters && j + 3 <= block.size(); ++k, j += 2) {
        New_FXModule::StoreRackValue(key, this, box, k, ep::boxParameterValue(block.u16(j)));
    }
    // The copy is made after the loop because StoreRackValue writes into the box; made earlier,
    // any difference from that would count as an edit and BoxSegment would pack the box again.
    takenBoxes_[b] = DAT_X[b];
    EffectChainViews::TellCaption(box);
    EffectChainViews::TellBoxShown(box, FXAlg[b], NoOfBoxParam[b], AlgCat[b]);
    return {};
}

// Gives the length received and the length the block's own word count calls for, so that a caller
// can compare them. An end-of-exclusive byte at the end is not counted as received, and a block
// too short to hold the word count is taken as having 0 words.
FXChainClass::SegmentLength FXChainClass::BoxSegmentLength(const ByteBuffer& segment) {
    SegmentLength length;
    length.got = segment.size();
    if (length.got > 0 && segment.u8(length.got - 1) == MIDI_codec_Module::kEndOfExclusive) --length.got;
    const ByteBuffer block = MIDI_codec_Module::Data_Unpack(segment);
    constexpr auto kCount = static_cast<std::size_t>(ep::kBoxWordCountByte);
    const int words = block.size() >= kCount + 2 ? block.u16(kCount) : 0;
    length.expected = MIDI_codec_Module::PackedLength(ep::boxBlockLength(words));
    return length;
}

// An unedited base is returned as it was received. After an edit, the name bytes are kept from
// Chain and only the block is packed anew.
ByteBuffer FXChainClass::BaseSegment() const {
    if (DAT_C == takenBase_ || Chain.size() < ObjectKinds::kNameLength) return Chain;
    ByteBuffer segment = Chain.mid(0, ObjectKinds::kNameLength);
    segment.append(MIDI_codec_Module::Data_Pack(DAT_C));
    return segment;
}

ByteBuffer FXChainClass::BoxSegment(int box) const {
    if (box < 0 || box >= kBoxes) return {};
    const auto b = static_cast<std::size_t>(box);
    // A box without a received segment stays empty here even if DAT_X holds a block for it.
    if (ChainBox[b].empty() || DAT_X[b] == takenBoxes_[b]) return ChainBox[b];
    return MIDI_codec_Module::Data_Pack(DAT_X[b]);
}

std::string FXChainClass::ChainName() const {
    if (Chain.size() < ObjectKinds::kNameLength) return {};
    const std::string name = Chain.str(0, ObjectKinds::kNameLength);
    return MacModule::WithoutPad(name);
}

int FXChainClass::NoOfBoxes() const {
    if (DAT_C.size() <= kCountByte) return 0;
    // The limit keeps loops over the boxes inside the 16-entry arrays, even if a later write
    // through StoreChainValue raises the count byte.
    return std::min<int>(DAT_C.u8(kCountByte), kBoxes);
}

ByteBuffer FXChainClass::GET_MODS() const {
    if (DAT_C.size() <= kModStart) return {};
    // The length is cut at the end of the block, so a short block gives what it has; GET_MOD does
    // the same for one row.
    return DAT_C.mid(kModStart, std::min(kModBlockLength, DAT_C.size() - kModStart));
}

ByteBuffer FXChainClass::GET_MOD(int row) const {
    if (row < 0) return {};
    const std::size_t start = kModStart + kModRowLength * static_cast<std::size_t>(row);
    if (start >= DAT_C.size()) return {};
    return DAT_C.mid(start, std::min(kModRowLength, DAT_C.size() - start));
}

EffectChainRecord::Sections FXChainClass::RecordSections() const {
    EffectChainRecord::Sections sections;
    sections.base = BaseSegment().toString();
    // Boxes from the count on keep their empty text.
    for (int i = 0; i < NoOfBoxes(); ++i) sections.boxes[static_cast<std::size_t>(i)] = BoxSegment(i).toString();
    return sections;
}

std::string FXChainClass::Format_FXC(int id) const {
    if (Chain.empty()) return {};
    const EffectChainRecord::Sections sections = RecordSections();
    return EffectChainRecord::text(id, sections.base, sections.boxes, NoOfBoxes());
}

// Writes the record, reads it again and compares the sections with those now held. The id is not
// part of the comparison, so 0 serves. An empty chain has no record and passes.
bool FXChainClass::RecordReadsBack() const {
    if (Chain.empty()) return true;
    const EffectChainRecord::Read read = EffectChainRecord::read(Format_FXC(0));
    return read.sections && *read.sections == RecordSections();
}

// Loads a saved record into the current chain slot. An unreadable record or a refused base ends
// the load, while a record with an empty base is accepted and changes nothing. A box that cannot
// be taken only adds to the problems, because the base is in place by then.
Taken FXChainClass::U_Format_FXC(value_write_keys::ChainsInEdit key, const std::string& text) {
    const EffectChainRecord::Read read = EffectChainRecord::read(text);
    if (!read.sections) return Taken::refused(read.why);
    const EffectChainRecord::Sections& sections = *read.sections;
    if (sections.base.empty()) return Taken::accepted();
    Taken taken = SetChain(key, ByteBuffer::fromString(sections.base), chainsInEditState().Cur_Chain);
    if (!taken) return taken;
    // The count now comes from the base just taken, not from the former chain.
    for (int i = 0; i < NoOfBoxes(); ++i) {
        const std::string& segment = sections.boxes[static_cast<std::size_t>(i)];
        ByteBuffer& box = ChainBox.value_[static_cast<std::size_t>(i)];
        // Without this, BoxSegment could still return the former chain's segment for this box.
        box.clear();  // saved without a segment: the box is left out as the record has it
        if (!segment.empty()) taken.problems += SetChainBox(key, ByteBuffer::fromString(segment), i);
    }
    return taken;
}
