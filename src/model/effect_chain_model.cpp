/*
 * Unpacks an effect chain's segment and the segments of its boxes, decodes them into the
 * modulation, preset and algorithm tables, and converts the whole to and from one tagged text
 * record. SetChain has to come before SetChainBox when a chain is loaded, because the box count in
 * its block bounds the loops over boxes. Both fill their tables first and then tell the attached
 * chain views. StoreChainValue edits the unpacked block and the modulation tables together, while
 * Format_FXC writes the packed segments.
 */
#include "model/effect_chain_model.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/tagged_records.h"
#include "codec/midi_codec.h"
#include "model/change_hub.h"
#include "model/effect_chain_tables.h"
#include "model/effect_names.h"
#include "model/effect_preset_names.h"
#include "model/edit_state.h"

using platform::ByteBuffer;

const char* const kDamagedChainText = "The effect chain data is damaged and was not taken.";

namespace EffectChainViews {

template <class Call>
void tellViews(Call call) {
    changeHub().forEach<ChainView>(call);
}

}  // namespace EffectChainViews

namespace {

constexpr std::size_t kNameLength = 20;
// The modulation rows fill bytes 50 to 199. The preset ids after the count take two bytes each, so
// the id of box 3 is at 208.
constexpr std::size_t kCountByte = 201;
constexpr std::size_t kPresetIds = 202;
constexpr std::size_t kModStart = 50;
constexpr std::size_t kModRowLength = 10;
constexpr std::size_t kModBlockLength = 150;
constexpr std::size_t kAlgorithmId = 2;        // in a box block
constexpr std::size_t kParametersStart = 6;    // in a box block
constexpr int kEmptyRowByte = 255;
constexpr int kNegativeLimit = 32000;          // a parameter word above it is negative
constexpr int kCategoryNone = 5;               // a category code reading as this number is none

// Format_FXC puts a number after the record and box tags, at both ends; the base tags carry none.
// U_Format_FXC searches for the same strings, so changing one makes records already saved
// unreadable.
constexpr const char* kRecordStart = "FX***Data>";
constexpr const char* kRecordEnd = "<FX***Data";
constexpr const char* kBaseStart = "FXCh*Data>";
constexpr const char* kBaseEnd = "<FXCh*Data";
constexpr const char* kBoxStart = "FXBX*Data>";
constexpr const char* kBoxEnd = "<FXBX*Data";

// A sign byte and a low byte: the low byte, less 256 when the sign byte is 128 or more.
int signedPair(const ByteBuffer& block, std::size_t at) {
    // The pair 255, 251 reads as 251 - 256 = -5, while 0, 200 stays 200.
    const int low = block.u8(at + 1);
    return block.u8(at) < 128 ? low : low - 256;
}

void setPair(ByteBuffer& block, std::size_t at, int first, int second) {
    block.setU8(at, static_cast<std::uint8_t>(first & 0xFF));
    block.setU8(at + 1, static_cast<std::uint8_t>(second & 0xFF));
}

// Characters from..from+length-1 (counted from 1) of an algorithm name record, fewer where it ends.
std::string recordField(const std::string& record, std::size_t from, std::size_t length) {
    if (record.size() < from) return {};
    return record.substr(from - 1, length);
}

int recordNumber(const std::string& record, std::size_t from) {
    return static_cast<int>(DecimalText::leadingNumber(recordField(record, from, 2)));
}

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 can be; hence the
    // cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

platform::Outcome damaged() { return platform::Outcome::failed(kDamagedChainText); }

// A chain block long enough for the modulation rows, the box count and the ids of its boxes,
// counting no more than 16 boxes.
bool wholeChainBlock(const ByteBuffer& block) {
    // The length is tested before the count byte is read. A count of 16 then needs 202 + 32 = 234
    // bytes.
    if (block.size() <= kCountByte) return false;
    const int count = block.u8(kCountByte);
    return count <= FXChainClass::kBoxes && block.size() >= kPresetIds + 2 * static_cast<std::size_t>(count);
}

}  // namespace

// The blocks get their full length at once, so StoreChainValue has bytes to write to before a
// chain is taken. -1 marks a modulation row as unused, as decodeModulationRow does.
FXChainClass::FXChainClass() : DAT_C(kBlockLength) {
    for (ByteBuffer& box : DAT_X) box = ByteBuffer(kBlockLength);
    ModExists.fill(-1);
}

// The first 20 bytes of the segment are the plain name and the rest is packed. A segment with
// nothing after the name gives an empty block and is refused.
Taken FXChainClass::SetChain(const ByteBuffer& segment, int chainSlot) {
    const ByteBuffer block = segment.size() > kNameLength
                                 ? MIDI_codec_Module::Data_Unpack(segment.mid(kNameLength, segment.size() - kNameLength))
                                 : ByteBuffer();
    // Nothing has been stored yet, so a refused segment leaves the previous chain and its slot in
    // place.
    if (!wholeChainBlock(block)) return Taken::refused(damaged());
    editState().Cur_Chain = chainSlot;
    Chain = segment;
    DAT_C = block;
    for (int row = 0; row < kModRows; ++row) decodeModulationRow(row);
    // NoOfBoxes reads DAT_C, so the new block must be in place by now. Entries past the count keep
    // their earlier values.
    for (int i = 0; i < NoOfBoxes(); ++i) {
        const auto box = static_cast<std::size_t>(i);
        FXID[box] = DAT_C.u16(kPresetIds + 2 * box);
        FXBOXNAME[box] = FXPresetNamesModule::FXPresetName(FXID[box]);
    }
    const int boxes = NoOfBoxes();
    // Collects what the views report. The chain counts as taken even if a view has a problem
    // showing it.
    platform::Outcome shown;
    EffectChainViews::tellViews([&](EffectChainViews::ChainView& view) {
        shown += view.APL_FXMOD(DAT_C);
        view.OrganizeChain(boxes);
    });
    return Taken::accepted(shown);
}

// Row 2 starts at 50 + 20 = 70: target box at 71, parameter at 72, adjust at 74, source at 76,
// depth at 78. A first byte of 128 or more means the row is unused, and box and parameter both
// become -1.
void FXChainClass::decodeModulationRow(int row) {
    const std::size_t s = kModStart + kModRowLength * static_cast<std::size_t>(row);
    const auto r = static_cast<std::size_t>(row);
    if (DAT_C.u8(s) < 128) {
        ModExists[r] = DAT_C.u8(s + 1);
        ModNo[r] = DAT_C.u16(s + 2);
    } else {
        ModExists[r] = -1;
        ModNo[r] = -1;
    }
    ModAdj[r] = signedPair(DAT_C, s + 4);
    ModSrc[r] = signedPair(DAT_C, s + 6);
    ModDph[r] = signedPair(DAT_C, s + 8);
}

// The position counts bytes of the unpacked block from 0, and a two-byte field is addressed by its
// first byte. A position outside the block changes nothing and returns false.
bool FXChainClass::StoreChainValue(int position, int value) {
    // The block always reaches past the modulation rows, so the two-byte fields fit.
    if (position < 0 || static_cast<std::size_t>(position) >= DAT_C.size()) return false;
    storeModulationValue(position, value);
    return true;
}

void FXChainClass::storeModulationValue(int position, int value) {
    const auto at = static_cast<std::size_t>(position);
    const bool inRows = at >= kModStart && at < kModStart + kModBlockLength;
    const auto row = inRows ? (at - kModStart) / kModRowLength : 0;
    // Outside the rows this becomes 10, which matches no case, so the default branch stores a
    // single byte. Inside them, position 72 gives row 2 and offset 2, the parameter.
    const auto inRow = inRows ? (at - kModStart) % kModRowLength : kModRowLength;
    switch (inRow) {
        case 0:  // in use and target box
            if (value == -1) {
                setPair(DAT_C, at, kEmptyRowByte, kEmptyRowByte);
            } else {
                // The zero is what marks the row as in use when it is decoded again.
                setPair(DAT_C, at, 0, value);
            }
            ModExists[row] = value;
            return;
        case 2: {  // parameter
            if (value == -1) {
                setPair(DAT_C, at, kEmptyRowByte, kEmptyRowByte);
            } else {
                // 300 is split into 1 and 300 - 256 = 44.
                const int high = (value / 256) & 0xFF;
                setPair(DAT_C, at, high, value - 256 * high);
            }
            ModNo[row] = value;
            return;
        }
        case 4:
        case 6:
        case 8: {  // adjust, source, depth
            // The inverse of signedPair: -5 is stored as 255, 251 and 200 as 0, 200. The pair can
            // hold -256 to 255.
            if (value < 0) {
                setPair(DAT_C, at, kEmptyRowByte, value + 256);
            } else {
                setPair(DAT_C, at, 0, value);
            }
            std::array<int, kModTable>& field = inRow == 4 ? ModAdj : inRow == 6 ? ModSrc : ModDph;
            field[row] = value;
            return;
        }
        default:
            DAT_C.setU8(at, static_cast<std::uint8_t>(value & 0xFF));
    }
}

platform::Outcome FXChainClass::SetChainBox(const ByteBuffer& segment, int box) {
    if (box < 0 || box >= kBoxes) return damaged();
    const ByteBuffer block = MIDI_codec_Module::Data_Unpack(segment);
    // Only the algorithm id has to be present; the parameter loop below stops at the block's end
    // by itself. Both refusals come before anything is stored.
    if (block.size() < kAlgorithmId + 2) return damaged();
    const auto b = static_cast<std::size_t>(box);
    ChainBox[b] = segment;
    DAT_X[b] = block;
    FXAlg[b] = block.u16(kAlgorithmId);
    // The name record also describes the algorithm: characters 27 and 28 give the parameter count,
    // 29 and 30 the parameter offset, 31 to 34 the category.
    const std::string record = FX_Module::GETFXNAME(FXAlg[b]);
    NoOfBoxParam[b] = recordNumber(record, 27);
    POffset[b] = recordNumber(record, 29);
    AlgCat[b] = recordField(record, 31, 4);
    // Cleared before the caption is made from it, so a box without a category gets an empty
    // caption as well.
    if (DecimalText::leadingNumber(AlgCat[b]) == kCategoryNone) AlgCat[b].clear();
    editState().ChainMapCaption[b] = upperCase(AlgCat[b]);

    auto& rack = editState().STS_FXR[b];
    // The offset counts two-byte words: an offset of 3 starts reading at 6 + 6 = 12. The lower
    // limit of 0 keeps a negative result from turning into a huge index in the cast.
    std::size_t j = static_cast<std::size_t>(std::max(0, static_cast<int>(kParametersStart) + 2 * POffset[b]));
    for (std::size_t k = 0; k < rack.size() && j + 3 <= block.size(); ++k, j += 2) {
        const int word = block.u16(j);
        // 65000 becomes -536, while 32000 itself stays positive.
        rack[k] = word > kNegativeLimit ? word - 65536 : word;
    }
    EffectChainViews::tellViews([&](EffectChainViews::ChainView& view) {
        view.ChainMapSetCaption(box);
        view.Select_FX(box, FXAlg[b], NoOfBoxParam[b], AlgCat[b]);
    });
    return {};
}

std::string FXChainClass::ChainName() const {
    if (Chain.size() < kNameLength) return {};
    const std::string name = Chain.str(0, kNameLength);
    // Without a zero byte, find returns npos and substr keeps all 20 characters.
    return name.substr(0, name.find('\0'));
}

int FXChainClass::NoOfBoxes() const {
    if (DAT_C.size() <= kCountByte) return 0;
    // The limit keeps loops over the boxes inside the arrays, whatever the count byte says.
    return std::min<int>(DAT_C.u8(kCountByte), kBoxes);
}

ByteBuffer FXChainClass::GET_MODS() const {
    if (DAT_C.size() <= kModStart) return {};
    return DAT_C.mid(kModStart, std::min(kModBlockLength, DAT_C.size() - kModStart));
}

// Row 2 is bytes 70 to 79; the result is shorter where the block ends inside the row, and empty
// for a negative row or one starting past the end.
ByteBuffer FXChainClass::GET_MOD(int row) const {
    if (row < 0) return {};
    const std::size_t start = kModStart + kModRowLength * static_cast<std::size_t>(row);
    if (start >= DAT_C.size()) return {};
    return DAT_C.mid(start, std::min(kModRowLength, DAT_C.size() - start));
}

std::string FXChainClass::Format_FXC(int id) const {
    if (Chain.empty()) return {};
    const std::string digits = DecimalText::padded(id, 4);
    std::string record = kRecordStart + digits + kBaseStart + Chain.toString() + kBaseEnd;
    for (int i = 0; i < NoOfBoxes(); ++i) {
        const ByteBuffer& segment = ChainBox[static_cast<std::size_t>(i)];
        // A box without a segment gets no tags at all, which U_Format_FXC reads as a box saved
        // without one, not as damage.
        if (segment.empty()) continue;
        const std::string box = DecimalText::padded(i, 2);
        record += kBoxStart + box + segment.toString() + kBoxEnd + box;
    }
    return record + kRecordEnd + digits;
}

Taken FXChainClass::U_Format_FXC(const std::string& text) {
    // Text without a chain is accepted and changes nothing; a start tag with no data behind it is
    // refused as damaged.
    if (text.find(kBaseStart) == std::string::npos) return Taken::accepted();
    const std::string base = ZR5_File_Module::GET_DATA_FROM_FILE(kBaseStart, kBaseEnd, text);
    if (base.empty()) return Taken::refused(damaged());
    // The chain goes into the current slot, and must be read before the boxes because it sets how
    // many the loop looks for.
    Taken read = SetChain(ByteBuffer::fromString(base), editState().Cur_Chain);
    if (!read) return read;
    bool whole = true;
    for (int i = 0; i < NoOfBoxes(); ++i) {
        const std::string box = DecimalText::padded(i, 2);
        const std::string segment = ZR5_File_Module::GET_DATA_FROM_FILE(kBoxStart + box, kBoxEnd + box, text);
        if (segment.empty() || !SetChainBox(ByteBuffer::fromString(segment), i)) {
            // Saved without a segment, or damaged: the box is left out as the record has it.
            ChainBox[static_cast<std::size_t>(i)].clear();
            // A missing segment is no fault; one that is present but refused is. Either way the
            // cleared segment makes Format_FXC skip the box.
            whole = whole && segment.empty();
        }
    }
    // Damaged boxes are told once for the record.
    if (!whole) read.problems += damaged();
    // With a damaged box the result says not taken, although the chain and its good boxes are
    // already stored and shown.
    read.taken = whole;
    return read;
}
