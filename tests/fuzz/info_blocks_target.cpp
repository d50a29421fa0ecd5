// Fuzz target: the info-page and virtual parameter table blocks a channel's holder decodes (the
// receive side's sections of the program in edit, the stored programs the info window opens, the
// pages of the program's effect chains).
//
// Input: the kind (byte 0, modulo 6), then its blocks:
//   0  the program's info pages;   1, 2, 3  the insert, aux 1 or aux 2 chain's info pages;
//   4  a table;                    5  program pages, insert pages (two packets), then a table.
// Each block is decoded into a fresh holder, and every text the info window shows of its pages and
// entries is read. The program's pages and the table have a writer: the block the holder rebuilds
// is decoded into another fresh holder and must give the same pages or entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "params/tables/value_tables/program/info_page_holders.h"

namespace {

using platform::ByteBuffer;
using VP_Module::VPTClass;

constexpr int kKinds = 6;
constexpr std::size_t kStoredTextBytes = 128;  // what a rebuilt block keeps of a page's text
constexpr unsigned char kLowestTextByte = 15;  // a last text byte below it reads as the text's end
constexpr std::size_t kShortestTable = 6;      // a shorter table reads as no entries

std::size_t cell(int index) { return static_cast<std::size_t>(index); }

// Reads every text the info window shows of the holder's rows.
void readTexts(const VPTClass& h) {
    fuzz::check(h.Item_Count_IP >= 0 && h.Item_Count_IP <= VP_Module::kCells, "a page count outside the cells");
    fuzz::check(h.Item_Count_VP >= 0 && h.Item_Count_VP <= VP_Module::kCells, "an entry count outside the cells");
    std::size_t length = 0;
    for (int row = 0; row < std::max(h.Item_Count_IP, h.Item_Count_VP); ++row) {
        length += h.Description(row).size() + h.Get_SubSystem(row).size() + h.Get_vpValue(row).size() +
                  h.Get_ip_Cnt_Val(row).size() + h.Description_Info(row).size() +
                  VPTClass::Description_Control(h.ip_Cnt_No[cell(row)]).size();
        if (row < h.Item_Count_VP) fuzz::check(h.vp_subsystem(row).has_value(), "a decoded entry without a subsystem");
    }
    fuzz::check(!h.vp_subsystem(h.Item_Count_VP).has_value(), "an entry past the table has a subsystem");
    (void)length;
}

// The text a page keeps through a rebuild and a decode: the rebuild keeps the first 128 bytes, and
// the decode takes a last byte below 15 for the text's end.
bool keptThroughRebuild(const std::string& before, const std::string& after) {
    const std::string kept = before.substr(0, kStoredTextBytes);
    if (after == kept) return true;
    return !kept.empty() && static_cast<unsigned char>(kept.back()) < kLowestTextByte &&
           after == kept.substr(0, kept.size() - 1);
}

void checkPagesRebuild(VPTClass& h) {
    const int count = h.Item_Count_IP;
    const VPTClass::Collected collected = h.Collect_IP();
    if (!collected.outcome) {
        fuzz::check(collected.block.empty() && h.Item_Count_IP == count, "a refused rebuild gave a block");
        return;
    }
    auto again = std::make_unique<VPTClass>();
    const platform::Outcome decoded = again->Decode_IP(collected.block);
    fuzz::check(decoded.ok(), "a rebuilt info-page block was refused: " + decoded.text());
    fuzz::check(again->Item_Count_IP == count && again->Version_IP == h.Version_IP,
                "a rebuilt info-page block gives another count or version");
    for (int i = 0; i < count; ++i) {
        fuzz::check(again->ip_Cnt_No[cell(i)] == h.ip_Cnt_No[cell(i)] && again->ip_Cnt_Val[cell(i)] == h.ip_Cnt_Val[cell(i)],
                    "a rebuilt info page has another control or value");
        fuzz::check(keptThroughRebuild(h.ip_String[cell(i)], again->ip_String[cell(i)]),
                    "a rebuilt info page has another text");
    }
}

void checkTableRebuild(VPTClass& h) {
    const int count = h.Item_Count_VP;
    const VPTClass::Collected collected = h.Collect_VP();
    if (!collected.outcome) {
        fuzz::check(collected.block.empty(), "a refused rebuild gave a block");
        return;
    }
    auto again = std::make_unique<VPTClass>();
    // Its outcome may tell that the entries past 100 have no control; the count tells a shortfall.
    (void)again->Decode_VP(collected.block);
    fuzz::check(again->Item_Count_VP == count, "a rebuilt table gives another count");
    if (count > 0) fuzz::check(again->Version_VP == h.Version_VP, "a rebuilt table gives another version");
    for (int i = 0; i < count; ++i) {
        const int value = h.vp_Value[cell(i)];
        fuzz::check(again->vp_subsystem(i) == h.vp_subsystem(i) && again->vp_control_id[cell(i)] == h.vp_control_id[cell(i)] &&
                        again->vp_midi_cc[cell(i)] == h.vp_midi_cc[cell(i)] &&
                        again->vp_Value[cell(i)] == (value >= 0 && value <= 127 ? value : 255),
                    "a rebuilt table entry differs");
    }
    // A rebuilt table without entries is shorter than a table the reader reads: it changes no map.
    if (count > 0) fuzz::check(again->QH7_Control == h.QH7_Control, "a rebuilt table drives other organ parameters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int kind = input.byte() % kKinds;
    auto h = std::make_unique<VPTClass>();
    h->Constructor();
    switch (kind) {
        case 0:
            (void)h->Decode_IP(ByteBuffer::fromString(input.rest()));
            readTexts(*h);
            checkPagesRebuild(*h);
            break;
        case 1: (void)h->Decode_FX_INS(ByteBuffer::fromString(input.rest())); break;
        case 2: (void)h->Decode_FX_AUX1(ByteBuffer::fromString(input.rest())); break;
        case 3: (void)h->Decode_FX_AUX2(ByteBuffer::fromString(input.rest())); break;
        case 4:
            (void)h->Decode_VP(ByteBuffer::fromString(input.rest()));
            readTexts(*h);
            checkTableRebuild(*h);
            break;
        default:
            (void)h->Decode_IP(input.packet());
            (void)h->Decode_FX_INS(input.packet());
            (void)h->Decode_VP(ByteBuffer::fromString(input.rest()));
            // The rows are worked out by a table decode that reaches its entries.
            if (h->Data_VP->size() >= kShortestTable)
                fuzz::check(h->MostCount == std::max(h->Item_Count_IP, h->Item_Count_VP), "the rows are not the larger count");
            break;
    }
    readTexts(*h);
    return 0;
}
