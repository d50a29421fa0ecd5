/*
 * Builds and takes apart the tagged texts of algorithm and layer files, and tests what came out of
 * them. The S_Format functions write the texts that the Save functions hand to saveFile; the
 * U_Format functions only cut payloads out and do not judge them. A caller therefore runs the
 * check functions on the result: checkAlgSection for an algorithm, and for a layer
 * checkLayerPacked before unpacking and checkLayerBlock after it.
 */
#include "files/data_folder/algorithm_files.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "codec/tagged_records.h"
#include "files/data_folder/single_object_files.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

namespace ZR5_File_Module {

namespace {

using platform::ByteBuffer;

constexpr std::string_view kAlgStart = "Alg**Data>";
constexpr std::string_view kAlgEnd = "<Alg**Data";
constexpr std::string_view kFunStart = "AlgFnData>";
constexpr std::string_view kFunEnd = "<AlgFnData";
constexpr std::string_view kLayerStart = "Layer*Dat>";
constexpr std::string_view kLayerEnd = "<Layer*Dat";
constexpr std::string_view kNoId = "0000";
using RecordTags::kIdDigits;
constexpr std::size_t kLayerDigits = 3;
// Payload of a record with its id: four digits and the 29 section bytes.
constexpr std::size_t kIdAndSection = 33;
constexpr std::size_t kOlderSection = 24;
constexpr std::uint8_t kEndByte = 0xF7;
constexpr const char* kLayerDamaged = "The layer in the file is damaged: nothing was loaded.";

void appendSources(std::string& text, const ModSources& sources) {
    // Only the low eight bits survive: 300 is stored as 44 and -1 as 255, and they read back as
    // those numbers.
    for (int value : sources) text.push_back(static_cast<char>(value & 0xFF));
}

void readSources(std::string_view block, std::size_t part, ModSources& sources) {
    for (std::size_t j = 0; j < sources.size(); ++j) {
        // The four arrays lie one after another, 15 bytes each: slot 3 of part 2 is byte 33. The
        // cast to unsigned char below keeps bytes above 127 from turning negative.
        const std::size_t at = part * kModSlots + j;
        sources[j] = at < block.size() ? static_cast<unsigned char>(block[at]) : 0;
    }
}

std::string concat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// The function block: the bytes between its first start tag outside the algorithm's record and the
// first end tag behind it. Section bytes that happen to spell the block's start tag belong to the
// section, so the block is looked for before the record or behind its end tag. The block's end is
// looked for behind its start, wherever the block lies: a block at the front of a text must not run
// on over its own end tag to a later one, and take the tag's bytes as sources.
std::string_view functionBlock(std::string_view text) {
    std::size_t start = text.find(kFunStart);
    if (start == std::string_view::npos) return {};
    const std::size_t record = text.find(kAlgStart);
    if (record != std::string_view::npos && start > record) {
        const std::size_t recordEnd = text.find(kAlgEnd, record + kAlgStart.size());
        // A start tag found inside the record is section data, so the search resumes at the
        // record's end tag. A block that stands before the record is used as found.
        if (recordEnd != std::string_view::npos && start < recordEnd) start = text.find(kFunStart, recordEnd);
        if (start == std::string_view::npos) return {};
    }
    const std::size_t body = start + kFunStart.size();
    const std::size_t end = text.find(kFunEnd, body);
    // Without an end tag the block counts as empty, and readSources then fills all four arrays
    // with 0.
    return end == std::string_view::npos ? std::string_view() : text.substr(body, end - body);
}

}  // namespace

std::string S_Format_zR5_AlgFun(const ByteBuffer& section, const ModSources& A, const ModSources& B,
                                const ModSources& C, const ModSources& D) {
    std::string text = concat(kAlgStart, kNoId) + section.toString() + concat(kAlgEnd, kNoId) + std::string(kFunStart);
    // The order A, B, C, D is the only thing that tells the arrays apart in the block;
    // U_Format_ZR5_AlgFun must walk them in the same order.
    for (const ModSources* sources : {&A, &B, &C, &D}) appendSources(text, *sources);
    return text + std::string(kFunEnd);
}

void U_Format_ZR5_AlgFun(std::string_view text, ByteBuffer& section, ModSources& A, ModSources& B, ModSources& C,
                         ModSources& D) {
    std::string_view payload = dataIn(kAlgStart, kAlgEnd, text);
    // The minimum covers an empty payload, where cutting four digits would run past the end.
    payload.remove_prefix(std::min<std::size_t>(payload.size(), kIdDigits));
    section = ByteBuffer::fromString(payload);
    const std::string_view block = functionBlock(text);
    std::size_t part = 0;
    for (ModSources* sources : {&A, &B, &C, &D}) readSources(block, part++, *sources);
}

void U_Format_ZR5_Alg(std::string_view text, ByteBuffer& section) {
    std::string_view payload = dataIn(kAlgStart, kAlgEnd, text);
    if (payload.size() == kIdAndSection) {
        section = ByteBuffer::fromString(payload.substr(kIdDigits));
    } else if (payload.size() == kOlderSection) {
        section = ByteBuffer::fromString(payload);
    }
}

std::string U_Format_ZR5_Alg_One(std::string_view text, int id) {
    // The id is part of both tags searched for: record 7 lies between Alg**Data>0007 and
    // <Alg**Data0007.
    const std::string digits = DecimalText::padded(id, kIdDigits);
    return GET_DATA_FROM_FILE(concat(kAlgStart, digits), concat(kAlgEnd, digits), text);
}

FileResult Save_Single_Alg(const ByteBuffer& section, const ModSources& A, const ModSources& B, const ModSources& C,
                           const ModSources& D, bool withDialog, const std::string& name) {
    return saveFile(kAlgFile, S_Format_zR5_AlgFun(section, A, B, C, D), withDialog, name);
}

std::string S_Format_ZR5_Layer(ZR5ProgClass& program, int layer) {
    const std::string digits = DecimalText::padded(layer, kLayerDigits);
    return concat(kLayerStart, digits) + program.PackLayer(layer).toString() + concat(kLayerEnd, digits);
}

std::string U_Format_ZR5_Layer(std::string_view text, int layer) {
    if (layer < 0) {
        std::string_view payload = dataIn(kLayerStart, kLayerEnd, text);
        payload.remove_prefix(std::min(payload.size(), kLayerDigits));
        return std::string(payload);
    }
    return GET_DATA_FROM_FILE(concat(kLayerStart, DecimalText::padded(layer, kLayerDigits)), kLayerEnd, text);
}

FileResult Save_Single_Layer(ZR5ProgClass& program, int layer, bool withDialog, const std::string& name) {
    // The range is tested here because S_Format_ZR5_Layer passes the number straight to PackLayer.
    if (layer < 0 || layer >= ObjectKinds::kLayers) return refused("There is no layer " + std::to_string(layer) + ".");
    return saveFile(kLayerFile, S_Format_ZR5_Layer(program, layer), withDialog, name);
}

platform::Outcome checkAlgSection(const ByteBuffer& section) {
    // The length is tested first, so the last byte is read only when there are exactly 29. The
    // loop then covers bytes 0 to 27 and stops at the first one with bit 7 set.
    bool fits = section.size() == kAlgSectionLength && section.u8(kAlgSectionLength - 1) == kEndByte;
    for (std::size_t i = 0; fits && i + 1 < kAlgSectionLength; ++i) fits = section.u8(i) < 0x80;
    if (fits) return {};
    return platform::Outcome::failed("The algorithm in the file is damaged: nothing was loaded.");
}

platform::Outcome checkLayerPacked(const ByteBuffer& packed) {
    std::string_view bytes = RecordText::bytesOf(packed.data(), packed.size());
    // F7 itself has bit 7 set and would fail the test, so a single one at the end is dropped
    // first; an F7 anywhere else still fails.
    if (!bytes.empty() && static_cast<std::uint8_t>(bytes.back()) == kEndByte) bytes.remove_suffix(1);
    if (RecordText::sevenBit(bytes)) return {};
    return platform::Outcome::failed(kLayerDamaged);
}

// Tests the length alone; the seven-bit rule concerns the packed form and is checked there.
platform::Outcome checkLayerBlock(const ByteBuffer& block) {
    if (block.size() == kLayerBlockLength) return {};
    return platform::Outcome::failed(kLayerDamaged);
}

}  // namespace ZR5_File_Module
