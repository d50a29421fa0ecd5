#pragma once
// The holders of the info pages and the virtual parameter table of each channel's program in edit,
// one per MIDI channel. Once the program-common table's builder has run, every channel has an empty
// holder, made when it is first used; the decoders of received info pages and tables fill it, and
// the info window rebuilds the blocks from it.
//
// Virtual-parameter block (big-endian): version (2), entry count (2), then per entry 4 bytes:
// subsystem, control id, value (0..127, 255 no value), MIDI controller number.
// Info-page block: version (2), page count (2), then per page: reserved (2), control number (2),
// value (2; 0xFFFF no value), text length L (2), L text bytes.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "codec/object_kinds.h"
#include "params/tables/descriptions/qh7_control_map.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace VP_Module {

inline constexpr int kCells = 257;          // cells of every page and entry array
inline constexpr int kEntryControls = 101;  // entries 0..100 have a parameter control (200 + i)
inline constexpr int kBlockCountLimit = 255;  // a rebuilt block carries its count in one byte

using IntCells = std::array<int, kCells>;
using TextCells = std::array<std::string, kCells>;

// The first `count` cells of an array (count held to 0..kCells): the numbers the pages or entries use.
std::span<const int> UsedCells(const IntCells& cells, int count);
// True when no number of `used` is n: the one test of a free controller, control id or page control.
bool NumberIsFree(std::span<const int> used, int n);

class VPTClass {
public:
    // Gives the holder an empty info-page block; nothing else changes.
    void Constructor();

    // Decode a block into the program's info pages or an effect chain's. A block shorter than its
    // 4-byte head has no pages. Pages whose header the block or the arrays cannot hold are not
    // decoded and a text cut short by the block's end keeps the bytes that came; the outcome tells
    // either.
    platform::Outcome Decode_IP(const platform::ByteBuffer& block);
    platform::Outcome Decode_FX_INS(const platform::ByteBuffer& block);
    platform::Outcome Decode_FX_AUX1(const platform::ByteBuffer& block);
    platform::Outcome Decode_FX_AUX2(const platform::ByteBuffer& block);

    // Decode a table block (fewer than 6 bytes: no entries), rebuild QH7_Control and update
    // MostCount. The entries' values are the values of their keys in the parameter store
    // (parameter_keys::entryKey): the entry controls 200 + i read them there, for the channel they
    // show. Entries that the block or the arrays cannot hold are not decoded, and entries past 100
    // have no control; the outcome tells either.
    platform::Outcome Decode_VP(const platform::ByteBuffer& block);

    // The blocks rebuilt from the arrays; refused (no block, nothing changed) when a count or a
    // control number does not fit its byte. Collect_IP cuts texts to 128 bytes in the holder and
    // Collect_VP raises the version to 3.
    struct Collected {
        platform::ByteBuffer block;
        platform::Outcome outcome;
    };
    Collected Collect_IP();
    Collected Collect_VP();

    // Appends a page for control `control` unless the text is empty or the control has a page;
    // the text is cut to 256 bytes. Refused when the pages would no longer fit a block.
    platform::Outcome Add_Parameter(const std::string& text, int control);

    bool NotAlreadyExist_Cntr_IP(int control) const;
    // Whether `row` is a page; a negative row is none, since callers index the page cells with it.
    bool ItemExists_IP(int row) const { return row >= 0 && row < Item_Count_IP; }
    bool OK_IP() const { return Data_IP && !Data_IP->empty(); }
    void Set_Table(const platform::ByteBuffer& /*block*/) {}

    // Texts of controls, subsystems and values (info_page_descriptions.cpp). None tests an index
    // against the counts: an index past the entries or pages gives the text of what its cells hold.
    static std::string Description_Control(int control);      // "Slider A", "CC# 12", ...
    static std::string Description_SubSystem(int subsystem);  // "Global" .. "Layer Insert 8", else ""
    std::string Description(int entry) const;                  // the name of the entry's control
    std::string Get_SubSystem(int entry) const;                // the name of the entry's subsystem
    std::string Get_vpValue(int entry) const;                  // "----" above 127
    std::string Get_ip_Cnt_Val(int page) const;                // "----" from 3200
    // The text of the first page for the entry's control: the program's pages first, then those of
    // the insert, aux 1 and aux 2 chains; empty when there is no table or no such page.
    std::string Description_Info(int entry) const;

    // The subsystem of table entry `entry`, or nothing for an entry outside the decoded table.
    std::optional<int> vp_subsystem(int entry) const;

    // The value of decoded entry `entry` (0..kCells - 1): 0..127, or -1 when it has none.
    int EntryValue(int entry) const;
    // Keeps `value` as the value of entry `entry`: 0..127, anything else as no value.
    void SetEntryValue(int entry, int value);

    // Program info pages.
    std::optional<platform::ByteBuffer> Data_IP;  // none before Constructor
    int Version_IP = 0;
    int Item_Count_IP = 0;
    IntCells ip_Cnt_No{};
    IntCells ip_Cnt_Val{};
    TextCells ip_String{};

    // Virtual parameter table.
    std::optional<platform::ByteBuffer> Data_VP;  // none before the first decode
    int Version_VP = 0;
    int Item_Count_VP = 0;
    IntCells vp_subsystem_cells{};  // subsystem of entry i (read through vp_subsystem above)
    IntCells vp_control_id{};
    IntCells vp_Value{};  // 0..127; above 127 means no value
    IntCells vp_midi_cc{};
    int MostCount = 0;  // rows the info window shows: max of the page and entry counts
    QH7_Module::QH7ControlMap QH7_Control{};  // organ parameter -> driving entry; rebuilt by Decode_VP

    // Info pages of the program's effect chains, in the form of the program's own.
    std::optional<platform::ByteBuffer> Data_FX_INS;
    int Version_FX_ins = 0;
    int Item_Count_FX_ins = 0;
    IntCells fx_ins_Cnt_No{};
    IntCells fx_ins_Cnt_Val{};
    TextCells fx_ins_String{};

    std::optional<platform::ByteBuffer> Data_FX_AUX1;
    int Version_FX_aux1 = 0;
    int Item_Count_FX_aux1 = 0;
    IntCells fx_aux1_Cnt_No{};
    IntCells fx_aux1_Cnt_Val{};
    TextCells fx_aux1_String{};

    std::optional<platform::ByteBuffer> Data_FX_AUX2;
    int Version_FX_aux2 = 0;
    int Item_Count_FX_aux2 = 0;
    IntCells fx_aux2_Cnt_No{};
    IntCells fx_aux2_Cnt_Val{};
    TextCells fx_aux2_String{};
};

inline constexpr int kHolders = ObjectKinds::kChannels;  // one per MIDI channel

// Writes `value` (as SetEntryValue keeps it) into the value byte of entry `entry` of a table block,
// where the block's count and bytes hold that entry; any other block is left as it is.
void PutEntryValue(platform::ByteBuffer& block, int entry, int value);

// The holders of the channels (INFOVP, a member of parameterState(), params/parameter_state.h):
// none until MakeEmpty, which the table builder calls; from then on each channel's holder is made
// empty (Constructor) when it is first reached, so that a channel nothing asks about costs nothing.
class Holders {
public:
    // The holder of `channel` (0..kHolders - 1); null before MakeEmpty unless one was set.
    std::unique_ptr<VPTClass>& operator[](std::size_t channel);
    // Drops every holder; each is made anew, empty, when first reached.
    void MakeEmpty();

private:
    std::array<std::unique_ptr<VPTClass>, kHolders> held_{};
    bool made_ = false;
};

}  // namespace VP_Module
