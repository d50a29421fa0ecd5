/*
 * Turns received info-page and virtual-parameter blocks into the arrays of a channel's holder, and
 * builds blocks from those arrays again. The four page decoders share one routine that works on
 * references to the list concerned. Decoding keeps a copy of the block, resets the count and then
 * fills the cells, so the count tells which cells are current. Collecting checks the count and the
 * byte-sized numbers before it writes, so a refusal changes nothing. Holders are made on first use
 * once MakeEmpty has run.
 */
#include "params/tables/value_tables/program/info_page_holders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/data/array_index.h"

namespace VP_Module {

namespace {

using platform::ByteBuffer;
using platform::Outcome;

constexpr std::size_t kShortestTable = 6;
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kEntryBytes = 4;
constexpr std::size_t kPageHeaderBytes = 8;
constexpr int kLowestTableVersion = 3;
constexpr int kLastClearedText = 100;
constexpr int kLargestValue = 127;
constexpr unsigned char kLowestTextByte = 15;
constexpr std::size_t kStoredTextBytes = 128;
constexpr std::size_t kAddedTextBytes = 256;
constexpr int kLargestByte = 255;
constexpr int kNoPageValue = -1;   // a page or entry without value
constexpr int kNoValueByte = 255;  // an entry without value in the block

int word(const ByteBuffer& block, std::size_t at) { return 256 * block.u8(at) + block.u8(at + 1); }
bool fitsByte(int value) { return value >= 0 && value <= kLargestByte; }
bool hasValue(int value) { return value >= 0 && value <= kLargestValue; }
// Folds everything outside 0..127 into the one no-value byte: 64 stays 64, while -1 and 200 both
// become 255.
std::uint8_t entryByte(int value) { return static_cast<std::uint8_t>(hasValue(value) ? value : kNoValueByte); }
// Offset of an entry's first byte: entry 2 starts at 4 + 4 * 2 = 12.
std::size_t entryAt(int entry) { return kHeaderBytes + kEntryBytes * platform::at(entry); }

// The fields of one list of info pages: the program's own or an effect chain's.
struct PageFields {
    // These refer to the holder's own members, so decoding writes straight into the list that was
    // passed. The decoders fill them by position, and number and value have the same type, so a
    // swap there would still compile.
    std::optional<ByteBuffer>& data;
    int& version;
    int& count;
    IntCells& number;
    IntCells& value;
    TextCells& text;
};

Outcome shortfall(const char* what, int decoded, int announced) {
    return Outcome::failed("The " + std::string(what) + " announce " + std::to_string(announced) +
                           " items; only the first " + std::to_string(decoded) + " could be read.");
}

// One page at `at`, whose 8-byte header lies in the block; its text is what the block holds of it.
// Answers the offset of the next page.
std::size_t decodePage(const ByteBuffer& block, std::size_t at, const PageFields& f, int i, bool& textCut) {
    f.number[platform::at(i)] = word(block, at + 2);
    const int value = word(block, at + 4);
    // The no-value mark 0xFFFF reads as 65535 and, like anything above 127, becomes -1.
    f.value[platform::at(i)] = value <= kLargestValue ? value : kNoPageValue;
    const std::size_t length = static_cast<std::size_t>(word(block, at + 6));
    const std::size_t from = at + kPageHeaderBytes;
    // The caller has checked that the header fits, so the subtraction cannot wrap. With a length
    // of 10 and 7 bytes left, 7 are kept and the text counts as cut.
    const std::size_t held = std::min(length, block.size() - from);
    textCut = held < length;
    std::string text(held, '\0');
    for (std::size_t b = 0; b < held; ++b) text[b] = static_cast<char>(block.u8(from + b));
    // Drops at most one trailing control byte, such as a closing zero; control bytes further in
    // stay.
    if (!text.empty() && static_cast<unsigned char>(text.back()) < kLowestTextByte) text.pop_back();
    f.text[platform::at(i)] = std::move(text);
    // Steps by the announced length, not the bytes held. After a cut text the offset lies past the
    // block, and textCut ends the caller's loop.
    return from + length;
}

Outcome decodePages(const ByteBuffer& block, const PageFields& f) {
    // Stored before the length test, so even a block too short to read replaces the old one and
    // leaves no pages.
    f.data = block;
    f.count = 0;
    // Any block that holds its head is read: the rebuilt block of one page whose text has at most
    // 7 bytes is shorter than 20 bytes, and must read back.
    if (block.size() < kHeaderBytes) return {};
    f.version = word(block, 0);
    const int announced = word(block, 2);
    // The announced count can be as high as 65535, so it is held to the 257 cells of the arrays.
    const int limit = std::min(announced, kCells);
    std::size_t at = kHeaderBytes;
    bool textCut = false;
    int decoded = 0;
    while (decoded < limit && !textCut && at + kPageHeaderBytes <= block.size()) {
        at = decodePage(block, at, f, decoded, textCut);
        ++decoded;
    }
    f.count = decoded;
    // Only texts are cleared; number and value cells past the new count keep what an earlier block
    // left there.
    for (int j = decoded; j <= kLastClearedText; ++j) f.text[platform::at(j)].clear();
    Outcome outcome = decoded < announced ? shortfall("info pages", decoded, announced) : Outcome{};
    // Both messages can apply: if 3 pages are announced and the second one's text is cut, 2 are
    // decoded, and the outcome reports the missing page and the short text.
    if (textCut) {
        outcome += Outcome::failed("The text of info page " + std::to_string(decoded) +
                                   " ends before its length; the bytes that came were kept.");
    }
    return outcome;
}

Outcome refusedBlock(const char* what) {
    return Outcome::failed("The " + std::string(what) +
                           " cannot be written: a count, number or length does not fit in its byte.");
}

// The version is split big-endian, so 259 is written as 1 and 3. Both callers have already refused
// counts above 255, so the count's low byte carries all of it.
void putHeader(ByteBuffer& out, int version, int count) {
    out.setU8(0, static_cast<std::uint8_t>(version / 256 % 256));
    out.setU8(1, static_cast<std::uint8_t>(version % 256));
    out.setU8(3, static_cast<std::uint8_t>(count % 256));
}

}  // namespace

void VPTClass::Constructor() {
    // The buffer is present but empty, so OK_IP stays false until a decoded block brings bytes.
    Data_IP = ByteBuffer{};
}

Outcome VPTClass::Decode_IP(const ByteBuffer& block) {
    return decodePages(block, {Data_IP, Version_IP, Item_Count_IP, ip_Cnt_No, ip_Cnt_Val, ip_String});
}

Outcome VPTClass::Decode_FX_INS(const ByteBuffer& block) {
    return decodePages(block, {Data_FX_INS, Version_FX_ins, Item_Count_FX_ins, fx_ins_Cnt_No, fx_ins_Cnt_Val,
                               fx_ins_String});
}

Outcome VPTClass::Decode_FX_AUX1(const ByteBuffer& block) {
    return decodePages(block, {Data_FX_AUX1, Version_FX_aux1, Item_Count_FX_aux1, fx_aux1_Cnt_No,
                               fx_aux1_Cnt_Val, fx_aux1_String});
}

Outcome VPTClass::Decode_FX_AUX2(const ByteBuffer& block) {
    return decodePages(block, {Data_FX_AUX2, Version_FX_aux2, Item_Count_FX_aux2, fx_aux2_Cnt_No,
                               fx_aux2_Cnt_Val, fx_aux2_String});
}

Outcome VPTClass::Decode_VP(const ByteBuffer& block) {
    Data_VP = block;
    Item_Count_VP = 0;
    if (block.size() < kShortestTable) return {};
    Version_VP = word(block, 0);
    const int announced = word(block, 2);
    // Whole entries only: a 14-byte block holds (14 - 4) / 4 = 2, and its last 2 bytes are
    // ignored.
    const int held = static_cast<int>((block.size() - kHeaderBytes) / kEntryBytes);
    const int decoded = std::min({announced, held, kCells});
    for (int i = 0; i < decoded; ++i) {
        const std::size_t at = entryAt(i);
        vp_subsystem_cells[platform::at(i)] = block.u8(at);
        vp_control_id[platform::at(i)] = block.u8(at + 1);
        // The raw byte is kept, 255 included; EntryValue turns anything above 127 into -1.
        vp_Value[platform::at(i)] = block.u8(at + 2);
        vp_midi_cc[platform::at(i)] = block.u8(at + 3);
    }
    Item_Count_VP = decoded;
    // Only the decoded ids are passed, so ids left in later cells by a longer table cannot enter
    // the map.
    QH7_Module::Set_QH7_Map(QH7_Control, std::span<const int>(vp_control_id.data(), platform::at(decoded)));
    // Decode_IP does not touch MostCount, so this counts the info pages present at this moment.
    MostCount = std::max(Item_Count_IP, Item_Count_VP);
    Outcome outcome = decoded < announced ? shortfall("virtual parameter table", decoded, announced) : Outcome{};
    if (decoded > kEntryControls) {
        outcome += Outcome::failed("The virtual parameter table has " + std::to_string(decoded) +
                                   " entries; only the first " + std::to_string(kEntryControls) +
                                   " can be edited.");
    }
    return outcome;
}

VPTClass::Collected VPTClass::Collect_VP() {
    // Values are left out of the check because entryByte gives each of them a valid byte.
    // Everything is tested before the version is raised, which keeps a refused holder unchanged.
    bool faithful = Item_Count_VP <= kBlockCountLimit;
    for (int i = 0; faithful && i < Item_Count_VP; ++i) {
        faithful = fitsByte(vp_subsystem_cells[platform::at(i)]) && fitsByte(vp_control_id[platform::at(i)]) &&
                   fitsByte(vp_midi_cc[platform::at(i)]);
    }
    if (!faithful) return {{}, refusedBlock("virtual parameter table")};
    Version_VP = std::max(Version_VP, kLowestTableVersion);
    ByteBuffer out(kHeaderBytes + kEntryBytes * platform::at(Item_Count_VP));
    putHeader(out, Version_VP, Item_Count_VP);
    for (int i = 0; i < Item_Count_VP; ++i) {
        const std::size_t at = entryAt(i);
        const int value = vp_Value[platform::at(i)];
        out.setU8(at, static_cast<std::uint8_t>(vp_subsystem_cells[platform::at(i)]));
        out.setU8(at + 1, static_cast<std::uint8_t>(vp_control_id[platform::at(i)]));
        out.setU8(at + 2, entryByte(value));
        out.setU8(at + 3, static_cast<std::uint8_t>(vp_midi_cc[platform::at(i)]));
    }
    return {std::move(out), {}};
}

VPTClass::Collected VPTClass::Collect_IP() {
    bool faithful = Item_Count_IP <= kBlockCountLimit;
    for (int i = 0; faithful && i < Item_Count_IP; ++i) faithful = fitsByte(ip_Cnt_No[platform::at(i)]);
    if (!faithful) return {{}, refusedBlock("info pages")};
    // The first pass cuts the texts and adds up the sizes, so the buffer fits the second pass
    // exactly. Texts of 5 and 200 bytes give 4 + (8 + 5) + (8 + 128) = 153.
    std::size_t body = 0;
    for (int i = 0; i < Item_Count_IP; ++i) {
        std::string& text = ip_String[platform::at(i)];
        if (text.size() > kStoredTextBytes) text.resize(kStoredTextBytes);
        body += kPageHeaderBytes + text.size();
    }
    ByteBuffer out(kHeaderBytes + body);
    putHeader(out, Version_IP, Item_Count_IP);
    std::size_t at = kHeaderBytes;
    for (int i = 0; i < Item_Count_IP; ++i) {
        const std::string& text = ip_String[platform::at(i)];
        const int value = ip_Cnt_Val[platform::at(i)];
        out.setU8(at + 3, static_cast<std::uint8_t>(ip_Cnt_No[platform::at(i)]));
        // No value is written as FF in both bytes, which decodePage reads back as -1.
        out.setU8(at + 4, static_cast<std::uint8_t>(hasValue(value) ? 0 : 0xFF));
        out.setU8(at + 5, static_cast<std::uint8_t>(hasValue(value) ? value : 0xFF));
        // One byte is enough, since the pass above cut each text to 128 bytes.
        out.setU8(at + 7, static_cast<std::uint8_t>(text.size()));
        for (std::size_t b = 0; b < text.size(); ++b) {
            out.setU8(at + kPageHeaderBytes + b, static_cast<std::uint8_t>(text[b]));
        }
        at += kPageHeaderBytes + text.size();
    }
    return {std::move(out), {}};
}

Outcome VPTClass::Add_Parameter(const std::string& text, int control) {
    // An empty text or a control that already has a page counts as success with nothing added.
    if (text.empty() || !NotAlreadyExist_Cntr_IP(control)) return {};
    // Stopping at 255 pages keeps the next index at 254 or less, inside the arrays, and the count
    // within its byte.
    if (Item_Count_IP >= kBlockCountLimit) {
        return Outcome::failed("The program has " + std::to_string(Item_Count_IP) +
                               " info pages, as many as it can keep; the page was not added.");
    }
    const std::size_t k = platform::at(Item_Count_IP);
    ip_String[k] = text.substr(0, kAddedTextBytes);
    ip_Cnt_No[k] = control;
    ip_Cnt_Val[k] = 0;
    ++Item_Count_IP;
    return {};
}

std::span<const int> UsedCells(const IntCells& cells, int count) {
    // The clamp keeps first() within the array: -3 gives an empty span and 300 gives all 257
    // cells.
    return std::span<const int>(cells).first(static_cast<std::size_t>(std::clamp(count, 0, kCells)));
}

bool NumberIsFree(std::span<const int> used, int n) { return std::find(used.begin(), used.end(), n) == used.end(); }

bool VPTClass::NotAlreadyExist_Cntr_IP(int control) const {
    // Looks only at the counted pages, so a number left in a later cell does not block a control.
    return NumberIsFree(UsedCells(ip_Cnt_No, Item_Count_IP), control);
}

std::unique_ptr<VPTClass>& Holders::operator[](std::size_t channel) {
    // A channel outside the array makes at() throw instead of reaching a neighbouring holder.
    std::unique_ptr<VPTClass>& holder = held_.at(channel);
    if (made_ && !holder) {
        holder = std::make_unique<VPTClass>();
        holder->Constructor();
    }
    // Returns the slot itself, so a caller can also put a holder in, even before MakeEmpty.
    return holder;
}

void Holders::MakeEmpty() {
    // Destroys the holders, so a pointer or reference into one taken earlier must not be used
    // afterwards.
    for (auto& holder : held_) holder.reset();
    made_ = true;
}

std::optional<int> VPTClass::vp_subsystem(int entry) const {
    // The count is tested as well as the array, because cells past it may still hold an earlier
    // table's subsystems.
    if (!Data_VP || entry < 0 || entry >= Item_Count_VP) return std::nullopt;
    return vp_subsystem_cells[platform::at(entry)];
}

int VPTClass::EntryValue(int entry) const {
    // The entry is not compared with the count here; the caller must pass a decoded one.
    const int value = vp_Value[platform::at(entry)];
    return hasValue(value) ? value : kNoPageValue;
}

void VPTClass::SetEntryValue(int entry, int value) { vp_Value[platform::at(entry)] = entryByte(value); }

void PutEntryValue(ByteBuffer& block, int entry, int value) {
    // The length test comes first because the count sits in bytes 2 and 3 of the head.
    if (entry < 0 || block.size() < kHeaderBytes || entry >= word(block, 2)) return;
    const std::size_t at = entryAt(entry) + 2;
    // The count may announce more than the block holds, so the offset is checked too: entry 2 has
    // its value at 12 + 2 = 14 and needs at least 15 bytes.
    if (at < block.size()) block.setU8(at, entryByte(value));
}

}  // namespace VP_Module
