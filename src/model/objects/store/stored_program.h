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
// in front of it. An empty DATA stands for an absent program: its readers answer 0, false, the
// empty text or an empty buffer, and its writers do nothing.
//
// Every read is bounded by DATA: a block that DATA ends inside is copied as far as DATA holds it,
// and a single byte beyond the end reads 0. Blocks and payloads handed in are checked before they
// are written: a refused one changes nothing, and the operation answers false.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/taken.h"
#include "platform/data/byte_buffer.h"

class ZR5ProgClass;

class ObjProgramClass {
public:
    static constexpr std::size_t kCommonAt = 25;
    static constexpr std::size_t kCommonLength = 133;
    static constexpr std::size_t kQH7At = 157;
    static constexpr std::size_t kQH7Length = 92;
    static constexpr std::size_t kLayerLength = 318;
    // The least program: name, stamp, common and organ-mode blocks, up to where layer 0 starts.
    // Every program has them, whatever its layer count, and the model reads them at fixed places;
    // shorter bytes are no program: the record reader and the object receiver refuse them, and the
    // data folder does not save them.
    static constexpr std::size_t kLeastLength = kQH7At + kQH7Length;
    static constexpr int kMaxLayers = ObjectKinds::kLayers;
    static constexpr int kTemplateProgram = 999;  // the store's program that NEW_Program copies
    static constexpr std::size_t kLibraryIndexDigits = 5;  // the index behind each tag of a library record

    platform::ByteBuffer DATA;                  // the program bytes; empty = no program
    bool ROM = false;                           // factory flag, set by the all-data loaders
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    // --- construction and copying ---
    void Constructor();  // empty DATA, ROM false, no working copy
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    void mCopyFrom(const platform::ByteBuffer& block) { mDATA = block; }
    // DATA becomes the bytes of `second` followed by those of `first`.
    void PUT(const platform::ByteBuffer& first, const platform::ByteBuffer& second);
    // DATA becomes a copy of program 999 of the main store, named "INITIAL"; when the store holds
    // no whole program there, the minimal program below, so a new program is always whole.
    void NEW_Program();
    // A whole program of one zero layer, an empty info block and table and zero arpeggiator and
    // pad blocks, stamped and named "INITIAL": the least content of the template program 999.
    static platform::ByteBuffer MinimalProgram();
    // Whether DATA holds 1 to 32 layers and every block up to the end of the pad block.
    bool WholeProgram() const;
    static platform::ByteBuffer Empty() { return {}; }
    bool OK() const { return !DATA.empty(); }
    static int File_Version() { return 0; }

    // --- offsets ---
    static std::size_t OF_Layer(int layer) { return kLeastLength + kLayerLength * static_cast<std::size_t>(layer); }
    std::size_t OF_Info() const { return OF_Layer(FUN_Layer_Count()) + 1; }

    // --- block copies: new buffers, empty for an empty program, fewer bytes where DATA ends ---
    platform::ByteBuffer GET_Common() const;  // bytes 25-157
    platform::ByteBuffer GET_QH7() const;     // bytes 157-248
    // Layer k, with a placeholder name ("LayerNameHere0123456" or 20 blanks) filled in from the
    // main store's key map whose id is in layer bytes 142-143 (20 NUL bytes when there is none).
    platform::ByteBuffer GET_Layer(int layer) const;
    platform::ByteBuffer GET_Info() const;

    // --- stamps ---
    // Bytes 20-24 take the program stamp and bytes 25-29 the common stamp.
    void Stamp_Version();
    void Stamp_Version_QH7() {}
    void Stamp_Version_Layer(int /*layer*/) {}

    // --- name, categories, flags ---
    // Bytes 0 to 19 up to the first NUL; all 20 when byte 0 is NUL; empty under 20 bytes.
    std::string Name() const;
    // Bytes 0 to 19 take the name, NUL filled, cut at 20.
    void ReName(const platform::ByteBuffer& name);
    int CatM() const;  // byte 30
    int CatS() const;  // byte 31
    void ReCatM(int value);
    void ReCatS(int value);
    bool QH7on() const;      // byte 157 holds 120
    bool GlobalsON() const;  // bit 2 of byte 61
    void Set_GlobalsON(bool on);
    int FUN_Layer_Count() const;  // byte 60; 0 when DATA does not reach it

    // --- per layer (k from 0). Readers do not check k against the layer count; writers change
    // only layers the program has.
    std::string Name_Layer(int layer) const;  // the name in GET_Layer's copy
    void ReName_Layer(int layer, const platform::ByteBuffer& name);
    int CatM_Layer(int layer) const;           // layer byte 16
    int FUN_FX_Layer_ID(int layer) const;      // layer bytes 276-277
    int FUN_FX_Layer_Type(int layer) const;    // layer byte 280: 0 program FX, 1 own insert, 2 another layer's
    bool FUN_FX_Layer_ON(int layer) const;     // effect mode 1
    int FUN_FX_Layer_Route(int layer) const;   // layer byte 281
    int FUN_Alg_Layer_ID(int layer) const;     // layer byte 158 x 256 + layer byte 160

    // --- the objects a program depends on ---
    // Effect chain ids 1 to Loader_declar::OBJrange_Fxc(): insert, AUX 1, AUX 2, then each layer's
    // insert chain.
    std::vector<int> Get_ObjDep_PrgFX() const;
    // Algorithm ids above 1024 of the layers, in layer order.
    std::vector<int> Get_ObjDep_PrgAlg() const;

    // --- transfer forms of the blocks ---
    // The 20 name bytes followed by the common block packed 7 in 8 with F7 (173 bytes).
    platform::ByteBuffer EXPORT_Common() const;
    platform::ByteBuffer EXPORT_QH7() const;             // packed with F7 (107 bytes)
    platform::ByteBuffer EXPORT_Layer(int layer) const;  // packed with F7 (365 bytes), name as stored
    // Imports of transfer forms into their fixed place; the length of DATA never changes. Refused
    // (false, nothing changes) on an empty program, a payload that unpacks to fewer bytes than the
    // block, a block that DATA does not hold, or a layer beyond the layer count.
    [[nodiscard]] bool IMPORT_Common(const platform::ByteBuffer& block);
    bool IMPORT_QH7(const platform::ByteBuffer& block);
    [[nodiscard]] bool IMPORT_Layer(int layer, const platform::ByteBuffer& block);

    // --- id rewrites (16 bits, high byte first; nothing on an empty program or a missing layer) ---
    void Change_Insert(int id);                // bytes 109-110
    void Change_AUX1(int id);                  // bytes 121-122
    void Change_AUX2(int id);                  // bytes 133-134
    void Change_LayAlg(int layer, int id);     // layer bytes 158 and 160; 159 keeps its value
    void Change_LayInsert(int layer, int id);  // layer bytes 276-277

    // --- layer structure ---
    // Byte 60 alone; the caller moves the layer blocks.
    void Change_Layer_Count(int count);
    // Inserts a copy of layer 0 before layer k (appends when k is past the end); at most 32 layers,
    // and a program with no layer has no layer 0 to copy. A layer that takes its effects from
    // another layer follows that layer to its new number.
    void Layer_Insert(int layer);
    // Removes layer k (the last when k is past the end); a program keeps at least one layer. A
    // layer that took its effects from a layer behind k follows it to its new number; one that
    // took them from layer k takes them from the layer now in its place (the new last layer when k
    // was the last).
    void Layer_Delete(int layer);

    // --- info pages, virtual parameter table, arpeggiator and pad blocks ---
    // The info block: 4 bytes of head (version, entry count of 16 bits), then per entry an 8-byte
    // head whose bytes 6-7 hold the text length (16 bits) and the text.
    std::size_t Len_Info() const;
    void Stamp_Version_Info();  // info bytes 0-1 take 1, 2
    std::size_t OF_VPS() const { return OF_Info() + Len_Info(); }
    std::size_t Len_VPS() const;  // 4 + 4 x entry count (bytes 2-3)
    std::size_t OF_ARP() const { return OF_VPS() + Len_VPS(); }
    static constexpr std::size_t Len_ARP() { return 34; }
    std::size_t OF_PAD() const { return OF_ARP() + Len_ARP(); }
    static constexpr std::size_t Len_PAD() { return 22; }
    platform::ByteBuffer GET_VPS() const;
    platform::ByteBuffer GET_ARP() const;
    platform::ByteBuffer GET_PAD() const;
    // Transfer forms: the header 0, 0, length div 256, length mod 256, then the block, packed 7 in 8
    // with F7; empty for an empty program.
    platform::ByteBuffer PACK_Info_Data() const;
    platform::ByteBuffer PACK_VirTable_Data() const;
    platform::ByteBuffer EXPORT_info() const { return PACK_Info_Data(); }
    // Replace the block in place by the block of a transfer form; the blocks behind move with it.
    // Refused (false, nothing changes) when DATA ends before the block, the payload holds no
    // header, or the new block's own counts do not give its length.
    [[nodiscard]] bool IMPORT_Info(const platform::ByteBuffer& payload);  // then stamps the info version
    [[nodiscard]] bool IMPORT_VirPar(const platform::ByteBuffer& payload);
    // Slots 0-10 and 13 of DSP block A-D of a layer as signed bytes, slot 14 the layout id of its
    // function byte (Alg_Fun_Module::AlgFU), other slots 0.
    int get_Mod_A_Box(int layer, int slot) const;
    int get_Mod_B_Box(int layer, int slot) const;
    int get_Mod_C_Box(int layer, int slot) const;
    int get_Mod_D_Box(int layer, int slot) const;

    // --- data-file records ---
    // "Prog*Dat*>" id "Prog_Dat*>" DATA "<Prog_Dat*" "<Prog*Dat*" id (id in at least 4 digits).
    std::string Format_PRG(int id) const;
    // The same record appended to the text.
    void AppendRecord(std::string& text, int id) const;
    // "<ZR5Pr_Lib" index DATA "ZR5Pr_Lib>" index (index in at least 5 digits). Nothing when DATA
    // holds "ZR5Pr_Lib>" and that index: the library's reader ends a record at the first such tag,
    // so the record would read back cut there.
    std::optional<std::string> Format_LIB(int index) const;
    // The first end tag of a library record that DATA holds, "ZR5Pr_Lib>" and five digits (the
    // index of the record it would end), and the byte it starts at; nothing when DATA holds none.
    // Format_LIB gives nothing for that index, and at every other index the program is written.
    struct LibraryEndTag {
        std::size_t at = 0;
        std::string text;
    };
    std::optional<LibraryEndTag> HeldLibraryEndTag() const;
    // Reads DATA from the text of a data-file record, or from the whole record (its outer tags and
    // id around that text): the byte form (the text is "Prog_Dat*>", the bytes and "<Prog_Dat*",
    // nothing before or behind, so bytes that spell the end tag stay bytes) or the older block
    // form (packed common, organ-mode, layer, info, virtual parameter, arpeggiator and pad
    // sections, each read to its own end by BlockFormSections, built on the template program; the
    // common block takes the common stamp). A byte form that holds no
    // byte (the record of an empty cell) is no program (true, nothing changes). Returns false when
    // the record is damaged and was not read, bytes shorter than kLeastLength included: DATA then
    // stays as it was, and the caller tells the user.
    [[nodiscard]] bool U_Format_PRG(const platform::ByteBuffer& text);
    [[nodiscard]] bool U_Format_PRG(std::string_view text);
    // Rebuilds DATA from a block-form text alone: name, stamp, common, organ-mode (program 1's
    // when the text has none) and layer blocks, with no tail blocks. Ignores byte-form texts
    // (true); false, nothing changed, when a block the program needs is
    // missing or short or the layer count is above 32.
    [[nodiscard]] bool U_Format_PRG_Old(const platform::ByteBuffer& text);

    // --- the program in edit (copying into it: ObjProgramEditing) ---
    // Write blocks of the program in edit back. Refused, with the problem for the caller to tell,
    // for a block shorter than its place or a layer that DATA does not hold; refused without one
    // on an empty program. A refused block changes nothing.
    Taken SET_Common(const std::string& name, const platform::ByteBuffer& block);
    Taken SET_QH7(const platform::ByteBuffer& block);
    Taken SET_Layer(int layer, const platform::ByteBuffer& block);
    // Replaces the info block (any length; the blocks behind move) and stamps its version; refused
    // when DATA ends before the info block, and with the problem for info pages that do not hold
    // the entries they count.
    Taken SET_Info(const platform::ByteBuffer& block);
    // Becomes the program in edit in its stored form (ZR5ProgClass::Render_Obj): name, common,
    // organ-mode and layer blocks and the tail blocks, so that its name and categories are the
    // edit program's. A program in edit without a common block is refused and nothing changes.
    [[nodiscard]] platform::Outcome Convert(const ZR5ProgClass& program);

    // --- parameters by number (stored_program_parameters.cpp) ---
    // Writes common parameter `number` into DATA by its rule (plain, signed, none-able, 16-bit,
    // bit fields); a value is first clamped to what its rule holds. A number without a rule, the
    // layer count (35 and 765: layers change only by insertion and deletion) and a byte beyond
    // DATA change nothing.
    void PAR_SET_Common(int number, int value);
    // The value of common parameter `number`; 0 for a number without a rule or a DATA shorter
    // than 152 bytes.
    int PAR_GET_Common(int number) const;
    // Writes organ-mode parameter n (0..91, byte 157 + n) coded as the program in edit codes it
    // (every parameter is kept; the value clamped to -128..255) and answers the value a send of it
    // carries (ObjProgramEditing::PAR_SET_QH7 sends it). Outside 0..91 or beyond DATA stores nothing.
    int PAR_SET_QH7(int n, int value);
    // Byte 157 + n; 0 outside the organ block or beyond DATA.
    int PAR_GET_QH7(int n) const;

private:
    std::uint8_t byteAt(std::size_t offset) const { return offset < DATA.size() ? DATA.u8(offset) : 0; }
    int wordAt(std::size_t offset) const { return 256 * byteAt(offset) + byteAt(offset + 1); }
    // Whether layer k is one of the program's layers and DATA holds all of it: the writers of layer
    // fields touch nothing else (a layer beyond the count would lie over the tail blocks).
    bool holdsLayer(int layer) const;
    void setByte(std::size_t offset, int value);
    void setWord(std::size_t offset, int value);
    platform::ByteBuffer copyRange(std::size_t offset, std::size_t length) const;
    [[nodiscard]] bool writeUnpacked(std::size_t offset, std::size_t length, const platform::ByteBuffer& packed);
    [[nodiscard]] bool writeBlock(std::size_t offset, std::size_t length, const platform::ByteBuffer& block);
    [[nodiscard]] bool replaceBlock(std::size_t offset, std::size_t oldLength, const platform::ByteBuffer& block);
    platform::ByteBuffer transferForm(std::size_t offset, std::size_t length) const;
    int modBox(int box, int layer, int slot) const;
    // Whether an info block's counts give exactly its length.
    static bool wholeInfoBlock(const platform::ByteBuffer& block);
    [[nodiscard]] bool readByteForm(std::string_view text);
    [[nodiscard]] bool readBlockForm(std::string_view text);
};
