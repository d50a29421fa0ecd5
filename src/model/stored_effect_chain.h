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

#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/object_name_field.h"
#include "platform/byte_buffer.h"

class ObjFXChainClass {
public:
    static constexpr int kMaxBoxes = ObjectKinds::kEffectBoxes;
    static constexpr std::size_t kChainBlockLength = 234;  // GET_BASE
    // The least chain: the name and chain block bytes 0 to 201 (s = 22), up to its box count, which
    // Set_Par_Obj reads to find the boxes; the preset ids of GET_BASE's bytes 202 on are not
    // stored. Shorter bytes are no chain: the record reader and the object receiver refuse them,
    // and the data folder does not save them.
    static constexpr std::size_t kStoredChainBlockLength = 202;
    static constexpr std::size_t kLeastLength = ObjectNameField::kLength + kStoredChainBlockLength;
    static constexpr std::size_t kModulationStart = 50;    // in the chain block
    static constexpr std::size_t kModulationLength = 150;  // fifteen rows of ten bytes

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
    // other tables are not computed.
    int FUN_Box_Count();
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

    // --- data-file record ---
    // "FX***Data>" id "FX*-*Data>" DATA "<FX*-*Data" "<FX***Data" id; ids in at least 4 digits.
    std::string Format_FXC(int id) const;
    // Reads DATA from the text of a data-file record: the bytes between "FX*-*Data>" and the last
    // "<FX*-*Data" (so a chain whose bytes hold that tag comes back whole). Texts without
    // "FX*-*Data>", and the record of an empty cell (no byte between the tags), are ignored.
    // Returns false when the record is damaged and was not read, bytes shorter than kLeastLength
    // included (DATA stays as it was).
    [[nodiscard]] bool U_Format_FXC(const platform::ByteBuffer& text);

private:
    struct BoxRecord {
        int offset = 0;
        int length = 0;
        int presetId = 0;
    };
    const BoxRecord* box(int index) const;

    std::vector<BoxRecord> boxes_;
};
