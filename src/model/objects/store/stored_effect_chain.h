#pragma once
// An effect chain as the instrument stores it: one byte buffer, DATA, with the chain's name in
// bytes 0 to 19 and the instrument's bytes of the chain object behind it. An empty DATA stands for
// an absent chain.
//
//   0-19          name, NUL padded
//   20, 21        chain block bytes 0 and 1
//   s .. s+199    chain block bytes 2 to 201; byte s is 20 and the three bytes s-2, s-1, s read
//                 0, 0, 20 (s = 22 when the block follows the name directly); byte s+199 is the
//                 box count n (chain block byte 201)
//   s+200 on      n box records: the box's effect preset id (16 bits), then the box block, whose
//                 bytes 4-5 (record bytes 6-7) hold W, the count of 16-bit words behind them: a
//                 record is 8 + 2W bytes
//   then          the info block, to the end
//
// The chain block as the instrument sends it (GET_BASE) is 234 bytes: chain block bytes 0 to 201,
// then the preset id of each box at 202 + 2i, high byte first. The box tables are computed from DATA
// by Set_Par_Obj and describe the chain as it stood then. The store keeps thousands of chains, so
// an object holds nothing but its bytes and the tables of the boxes it has.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/byte_buffer.h"

class ObjFXChainClass {
public:
    static constexpr int kMaxBoxes = ObjectKinds::kEffectBoxes;
    static constexpr std::size_t kChainBlockLength = 234;  // GET_BASE
    // The least chain: the name and chain block bytes 0 to 201 (s = 22), up to its box count, which
    // Set_Par_Obj reads to find the boxes; the preset ids of GET_BASE's bytes 202 on are not
    // stored. Shorter bytes are no chain: the record reader and the object receiver refuse them,
    // and the data folder does not save them.
    static constexpr auto kStoredChainBlockLength = static_cast<std::size_t>(effect_parameters::kChainBlockMinimum);
    static constexpr std::size_t kLeastLength = ObjectKinds::kNameLength + kStoredChainBlockLength;
    static constexpr int kStartByte = 2;  // the chain block byte at the block start s
    static constexpr auto kModulationStart = static_cast<std::size_t>(effect_parameters::kModulationStart);
    static constexpr auto kModulationLength = static_cast<std::size_t>(effect_parameters::kModulationLength);

    platform::ByteBuffer DATA;                  // the chain bytes; empty = no chain
    bool ROM = false;                           // factory flag, set by the all-data loader
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    // Box tables (Set_Par_Obj): the number of whole box records found and the position of the info
    // block.
    int Box_Count = 0;
    int OFF_INFO = 0;

    // --- construction, copying, name ---
    // Back to a new chain: no bytes, no working copy, factory flag off, no boxes.
    void Constructor() { *this = ObjFXChainClass(); }
    bool OK() const { return !DATA.empty(); }
    // DATA becomes the name followed by the body (note the order of the arguments).
    void PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& name);
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    void mCopyFrom(const platform::ByteBuffer& block) { mDATA = block; }
    // The bytes before the first NUL among the first 20; all 20 when the first byte is NUL; the
    // empty text when the chain holds fewer than 20 bytes.
    std::string Name() const;
    // Bytes 0 to 19 take the name, NUL filled, cut at 20; nothing on an empty chain.
    void ReName(const platform::ByteBuffer& name);

    // --- operations kept in the interface that do nothing ---
    std::optional<platform::ByteBuffer> PACK_Box(int /*box*/) const { return std::nullopt; }
    int FXID(int /*box*/) const { return 0; }
    void SetChain(const platform::ByteBuffer& /*block*/, bool /*flag*/) {}

    // --- layout ---
    // The chain block start s: the first position from 20 on that holds 20 behind two zero bytes;
    // 0 when there is none.
    int OFS_BASE() const;
    // Walks the box records from s + 200 and fills the box tables. A record is taken only when it
    // lies whole inside DATA, and at most 16 are taken; false when the chain is damaged (its count
    // or a record reaches past its bytes, or it counts more than 16 boxes). An empty chain has no
    // boxes.
    [[nodiscard]] bool Set_Par_Obj();
    // The box count byte (chain block byte 201), at most 16; 0 when DATA does not reach it. The
    // other tables are not computed. The first keeps it (Box_Count), the second, a read, does not.
    int FUN_Box_Count();
    int FUN_Box_Count() const;
    // The tables of box i (0 for a box the last Set_Par_Obj did not find): the record's position
    // in DATA, its length, and the box's effect preset id.
    int Box_Offset(int box) const;
    int Box_Len(int box) const;
    int Box_IDno(int box) const;

    // --- block copies (new buffers; they compute the tables first) ---
    // The 234-byte chain block with the preset ids; empty when the start is not found.
    platform::ByteBuffer GET_BASE();
    // The box block of box i (its record without the preset id); empty for a box the chain lacks.
    platform::ByteBuffer GET_BOX(int box);
    // The fifteen modulation rows (chain block bytes 50 to 199); empty when the start is not found.
    platform::ByteBuffer GET_MODS();
    // Everything after the last box record.
    platform::ByteBuffer GET_INFO();
    // The name of the effect preset of box i as the last Set_Par_Obj found it; the empty text for
    // a box the chain lacks.
    std::string FXBOXNAME(int box) const;

    // --- boxes decoded for display (stored_effect_chain_boxes.cpp) ---
    static constexpr int kBoxParameters = effect_parameters::kBoxParameters;  // FBX_PAR keeps values 0 to 70
    // Decodes box 0..15 (its block from GET_BOX) into the per-box tables: the effect algorithm (block
    // bytes 2-3), its parameter count and category from the effect name table (the category empty
    // when it reads as the number 5; the chain-map caption is the category in upper case), and the
    // box's parameter values: the 16-bit words from block byte 6 + 2 x offset taken while their
    // first byte lies at or before the block's third-last byte, a word above 32000 standing for
    // word - 65536. False, with the tables as they were, for a box outside 0..15, a box the chain
    // lacks, or a block too short to hold its algorithm.
    [[nodiscard]] bool Set_Par_Box(int box);
    // Only the algorithm and the category of the box (the sorter by category uses it).
    [[nodiscard]] bool Set_Par_Box_src(int box);
    // The per-box tables as the last Set_Par_Box left them (0 and empty texts for a box never
    // decoded, a box outside 0..15 or a parameter outside 0..70).
    int FXAlg(int box) const;
    int NoOfBoxParam(int box) const;
    std::string AlgCat(int box) const;
    std::string ChainMap_Caption(int box) const;
    int FBX_PAR(int box, int parameter) const;
    // The rack slot of each attached chain view shows the decoded box's algorithm (Select_FX): the
    // effect chain editor's, made first when it does not exist yet, and the more-parameters
    // window's while it is open. Block and flag are not used. Nothing for a box outside 0..15.
    void SetChainBox(const platform::ByteBuffer& block, int box, bool flag) const;

    // --- single chain block values (stored_effect_chain_values.cpp) ---
    // Stores one value at chain block position 0..200 (chain block byte k lies at DATA 20 + k for k
    // 0 and 1, at s - 2 + k from 2 on), encoded as the chain model stores it: a modulation row's
    // target box or parameter field takes -1 as 255 255; its adjust, source and depth take a
    // negative value as 255, value + 256; any other position is one byte. A stored chain is not the
    // chain in edit, so nothing is sent. Refused (false, DATA unchanged) for a chain without a chain
    // block start, a position outside 0..200 or whose bytes lie outside DATA, a value that does not
    // fit its field, and the box count (201): the count changes only with the box records.
    [[nodiscard]] bool PAR_SET_Chain(int position, int value);
    // The chain block byte at position 4-8, 12-16, 20-23, 25, 28-31, 33, 112-123 or 201 (the box
    // count); 0 for any other position and for a byte DATA does not hold.
    int PAR_GET_Chain(int position) const;

    // --- data-file record ---
    // "FX***Data>" id "FX*-*Data>" DATA "<FX*-*Data" "<FX***Data" id; ids in at least 4 digits.
    std::string Format_FXC(int id) const;
    // The same record appended to the text.
    void AppendRecord(std::string& text, int id) const;
    // Reads DATA from the text of a data-file record, or from the whole record (its outer tags and
    // id around that text): the bytes between "FX*-*Data>" at its start and "<FX*-*Data" at its end
    // (so a chain whose bytes hold that tag comes back whole). The record of an empty cell (no byte
    // between the tags) is ignored. Returns false when the record is damaged and was not read: a
    // text that does not start and end with those tags, and bytes shorter than kLeastLength (DATA
    // stays as it was).
    [[nodiscard]] bool U_Format_FXC(const platform::ByteBuffer& text);
    [[nodiscard]] bool U_Format_FXC(std::string_view text);

private:
    struct BoxRecord {
        int offset = 0;
        int length = 0;
        int presetId = 0;
    };
    const BoxRecord* box(int index) const;
    // The DATA position of chain block byte k; nothing without a chain block start.
    std::optional<std::size_t> chainBlockAt(int position) const;

    struct DecodedBox {
        int algorithm = 0;
        int parameterCount = 0;
        std::string category;
        std::string caption;
        std::array<int, kBoxParameters> parameters{};
    };
    const DecodedBox* decoded(int index) const;
    // Box i's table entry, made on first use (a chain never shown costs nothing).
    DecodedBox& decodedEntry(int index);

    std::vector<BoxRecord> boxes_;
    std::vector<DecodedBox> decoded_;
};
