#pragma once
// A program as the instrument stores it: one byte buffer, DATA, with the name, the common block,
// the organ-mode (QH7) block, the layer blocks and the tail blocks in the instrument's order.
//
//   0-19    name, NUL padded            20-24   stamp "ZR5", 4, 5
//   25-157  common block (133 bytes)    157-248 organ-mode block (92 bytes; byte 157 is shared)
//   249 + 318 k   layer block k (k < layer count, byte 60)
//   one spare byte, then the info block, the virtual parameter table, the arpeggiator block (34)
//   and the pad block (22), one after another.
//
// No position is stored: every block is found from the layer count and the lengths of the blocks
// in front of it. An empty DATA stands for an absent program.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/byte_buffer.h"

class ObjProgramClass {
public:
    static constexpr std::size_t kLayerLength = 318;
    static constexpr int kMaxLayers = 32;

    platform::ByteBuffer DATA;                  // the program bytes; empty = no program
    bool ROM = false;                           // factory flag, set by the all-data loaders
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    // --- presence, copying, name ---
    bool OK() const { return !DATA.empty(); }
    static platform::ByteBuffer Empty() { return {}; }
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    // Bytes 0 to 19 up to the first NUL; all 20 when byte 0 is NUL; empty under 20 bytes.
    std::string Name() const;
    // Bytes 0 to 19 take the name, NUL filled, cut at 20.
    void ReName(const platform::ByteBuffer& name);
    // DATA becomes a copy of program 999 of the main store, named "INITIAL".
    void NEW_Program();
    // Bytes 20-24 take the program stamp and bytes 25-29 the common stamp.
    void Stamp_Version();

    // --- layout ---
    static std::size_t OF_Layer(int layer) { return 249 + kLayerLength * static_cast<std::size_t>(layer); }
    int FUN_Layer_Count() const;  // byte 60; 0 when DATA does not reach it
    void Change_Layer_Count(int count);
    std::size_t OF_Info() const { return OF_Layer(FUN_Layer_Count()) + 1; }
    std::size_t Len_Info() const;
    std::size_t OF_VPS() const { return OF_Info() + Len_Info(); }
    std::size_t Len_VPS() const;
    std::size_t OF_ARP() const { return OF_VPS() + Len_VPS(); }
    static constexpr std::size_t Len_ARP() { return 34; }
    std::size_t OF_PAD() const { return OF_ARP() + Len_ARP(); }
    static constexpr std::size_t Len_PAD() { return 22; }
    void Stamp_Version_Info();

    // --- block copies: new buffers, empty for an empty program, fewer bytes where DATA ends ---
    platform::ByteBuffer GET_Common() const;  // bytes 25-157
    platform::ByteBuffer GET_QH7() const;     // bytes 157-248
    // Layer k, with a placeholder name ("LayerNameHere0123456" or 20 blanks) filled in from the
    // main store's key map whose id is in layer bytes 142-143.
    platform::ByteBuffer GET_Layer(int layer) const;
    platform::ByteBuffer GET_Info() const;
    platform::ByteBuffer GET_VPS() const;
    platform::ByteBuffer GET_ARP() const;
    platform::ByteBuffer GET_PAD() const;
    // The 20 name bytes followed by the common block packed 7 in 8 with F7.
    platform::ByteBuffer EXPORT_Common() const;

    // --- imports of packed blocks; false when refused (empty program, block too short, or no room)
    bool IMPORT_Common(const platform::ByteBuffer& block);
    bool IMPORT_QH7(const platform::ByteBuffer& block);
    bool IMPORT_Layer(int layer, const platform::ByteBuffer& block);
    bool IMPORT_Info(const platform::ByteBuffer& payload);
    bool IMPORT_VirPar(const platform::ByteBuffer& payload);

    // --- layer structure ---
    // Inserts a copy of layer 0 before layer k (appends when k is past the end); at most 32 layers.
    void Layer_Insert(int layer);
    // Removes layer k (the last when k is past the end); a program keeps at least one layer.
    void Layer_Delete(int layer);

    // Reads DATA from the text of a data-file record: the byte form (one "Prog_Dat*>" block) or
    // the older block form (packed common, organ-mode, layer, info and virtual parameter sections).
    // Texts under 100 bytes are ignored. Returns false when the record is damaged and was not read
    // (DATA then stays as it was).
    bool U_Format_PRG(const platform::ByteBuffer& text);

private:
    std::uint8_t byteAt(std::size_t offset) const { return offset < DATA.size() ? DATA.u8(offset) : 0; }
    platform::ByteBuffer copyRange(std::size_t offset, std::size_t length) const;
    bool writeUnpacked(std::size_t offset, std::size_t length, const platform::ByteBuffer& packed);
    bool replaceBlock(std::size_t offset, std::size_t oldLength, const platform::ByteBuffer& block);
    bool readBlockForm(const std::string& text);
    void startFromTemplate();
};
