#pragma once
// The program in edit: one program as the instrument holds it, block by block, together with the
// expanded values that the program editors work on. One instance per MIDI channel lives in
// editState().ZR5EDIT; other code makes short-lived instances to read programs.
//
// Blocks (every one a byte buffer holding the instrument's bytes unchanged, 16-bit values high byte
// first): the common block DAT_C (133 bytes), the organ-mode block DAT_K (92 bytes), one 318-byte
// block per layer (held by the layer objects LAY_X), the info pages DAT_I, the virtual parameter
// table DAT_VPS, the arpeggiator block DAT_ARP (34 bytes) and the pad block DAT_PAD (22 bytes).
// The name is kept apart from the blocks, in pName.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "model/core/taken.h"
#include "model/core/keyed_value.h"
#include "model/core/value_write_keys.h"
#include "model/objects/programs_in_edit/layer_slots.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class LayerIntClass;
class ObjProgramClass;
class STCollection;

// The key of the program's writers beside its own methods (model/core/value_write_keys.h).
using ProgramInEditKey = value_write_keys::ProgramInEdit;
// The key of the program's block writers beside the store (model/core/value_write_keys.h).
using ProgramBlocksKey = value_write_keys::ProgramBlocks;

class ZR5ProgClass {
public:
    static constexpr int kLayerSlots = ObjectKinds::kLayerSlots;  // LAY_X(0..32)
    static constexpr int kCommonElements = 201;  // CMN_E(0..200)

    // An empty program: no name, no layers, every block empty, a fresh layer object in each slot.
    ZR5ProgClass();
    ~ZR5ProgClass();
    ZR5ProgClass(const ZR5ProgClass&) = delete;
    ZR5ProgClass& operator=(const ZR5ProgClass&) = delete;

    // Back to an empty program as a new one is, keeping its layer objects (each cleared) and its
    // channel: cheaper than making a new one, whose 33 layers are each a new object. With the key
    // of the program's blocks.
    void Clear(ProgramBlocksKey);

    // --- properties ---------------------------------------------------------------------------
    // The program's notes: nothing of the instrument; emptied with the program, written only with
    // the key of its blocks.
    KeyedValue<std::string, ProgramBlocksKey, ZR5ProgClass> Notes;

private:
    // Read through pName, ProgramLayerNo, ProgramCatM and ProgramCatS; written by this class's own
    // methods (the common block expanded or taken, the program emptied) and, with the key of its
    // blocks, by Rename, SetLayerCount, SetCategory and SetSubCategory.
    std::string name_;
    int layerCount_ = 0;
    int categoryMain_ = 0;
    int categorySub_ = 0;

public:
    const int& ProgramLayerNo = layerCount_;  // common byte 35
    const int& ProgramCatS = categorySub_;    // common byte 6
    const int& ProgramCatM = categoryMain_;   // common byte 5
    // Each layer's categories as its block holds them (the layer summary takes them): written as
    // LayFXMode.
    KeyedValue<std::array<int, kLayerSlots>, ProgramBlocksKey, ZR5ProgClass> LayerCatM;
    KeyedValue<std::array<int, kLayerSlots>, ProgramBlocksKey, ZR5ProgClass> LayerCatS;

private:
    friend class ProgramInEditWrites;
    // Read through CMN_E, DAT_C, DAT_K, DAT_I and the ids below; written by this class's own methods (expanding and
    // collecting the common block, taking a received or copied block, a common value taken) and by
    // ProgramInEditWrites.
    std::array<int, kCommonElements> commonElements_{};
    platform::ByteBuffer commonBlock_;
    platform::ByteBuffer organBlock_;
    platform::ByteBuffer info_;
    int idAux1_ = 0;
    int idAux2_ = 0;
    int idInsert_ = 0;
    std::array<int, kLayerSlots> idLayInsert_{};
    std::array<int, kLayerSlots> idAlg_{};
    std::array<bool, kLayerSlots> layerBlockCame_{};
    bool awaitingInstrumentCommon_ = false;
    int versionMajor_ = 0;
    int versionMinor_ = 0;
    void layerBlockTaken(int layer);

public:
    const std::array<int, kCommonElements>& CMN_E = commonElements_;  // expanded common parameters by parameter number
    const platform::ByteBuffer& DAT_C = commonBlock_;                  // common block
    // Each layer's algorithm section as last taken or sent; written with the key of its blocks.
    KeyedValue<std::array<platform::ByteBuffer, kLayerSlots>, value_write_keys::ProgramBlocks, ZR5ProgClass> Alg_Data;
    // The organ-mode marker (common byte 132), the organ block as last kept and whether the program
    // takes the Globals switch: read by anyone; written by this class's own methods (the common block
    // expanded, the program emptied) and, with the key of its blocks (the marker and the organ block)
    // or of its common values (the Globals switch the common description takes), by a holder.
    KeyedValue<bool, ProgramBlocksKey, ZR5ProgClass> QH7on;
    KeyedValue<std::optional<platform::ByteBuffer>, ProgramBlocksKey, ZR5ProgClass> QH7_Data;
    KeyedValue<bool, ProgramInEditKey, ZR5ProgClass> GlobalsON;
    const platform::ByteBuffer& DAT_K = organBlock_;  // organ-mode block
    // Read-only names of the info pages and the effect and algorithm ids, written by this class's
    // own methods (a block taken, an id assigned, the common block expanded) and, for the info pages,
    // by CopyFrom_Info and Unpack_Info with the key of the program's blocks.
    const platform::ByteBuffer& DAT_I = info_;  // info pages
    const int& ID_Aux1 = idAux1_;                // common bytes 96-97
    const int& ID_Aux2 = idAux2_;                // common bytes 108-109
    const int& ID_Insert = idInsert_;            // common bytes 84-85
    const std::array<int, kLayerSlots>& ID_LayInsert = idLayInsert_;
    // Each layer's effects mode, as its block holds it: written as QH7on.
    KeyedValue<std::array<int, kLayerSlots>, ProgramBlocksKey, ZR5ProgClass> LayFXMode;
    const std::array<int, kLayerSlots>& ID_Alg = idAlg_;
    // The version the common block names, read-only as the ids (the common block expanded writes it).
    const int& P_VersionMj = versionMajor_;  // common byte 31
    const int& P_VersionMn = versionMinor_;  // common byte 32
    const std::string& pName = name_;  // the program name (bytes)
    LayerSlots LAY_X;  // each layer made the first time its slot is reached
    // The virtual parameter table, the arpeggiator block and the pad block: read by anyone; written
    // by this class's own methods and, with the key of its blocks, by CopyFrom_VPS, Unpack_VPTB,
    // CopyFrom_ARP, CopyFrom_PAD and a holder's write (an entry value kept in the table).
    KeyedValue<platform::ByteBuffer, ProgramBlocksKey, ZR5ProgClass> DAT_VPS;
    KeyedValue<platform::ByteBuffer, ProgramBlocksKey, ZR5ProgClass> DAT_ARP;
    KeyedValue<platform::ByteBuffer, ProgramBlocksKey, ZR5ProgClass> DAT_PAD;

    // --- name ---------------------------------------------------------------------------------
    // pName up to its first NUL byte.
    std::string ProgramName() const;
    // Each stores its value unchanged, with the key of the program's blocks; no block changes (the
    // common block takes the count and categories when it is collected).
    void Rename(ProgramBlocksKey, const std::string& name);
    void SetLayerCount(ProgramBlocksKey, int count);
    void SetCategory(ProgramBlocksKey, int main);
    void SetSubCategory(ProgramBlocksKey, int sub);

    // --- common and organ-mode blocks ---------------------------------------------------------
    // Expands DAT_C into CMN_E and the named fields. Bytes beyond the end of a short block read as 0.
    void SetCommonEXP();
    // Writes CMN_E and the named fields back into DAT_C. Bytes beyond the end of a short block are
    // not written.
    void CollectCommon();
    // DAT_C with each value of CMN_E and the named fields that its place does not hold written in
    // (a bit-field byte composed again when one of its fields changed): the block as edited, byte
    // for byte as it came where nothing was edited. The program stays as it is. The program's
    // record and stored form carry this block.
    platform::ByteBuffer CollectedCommon() const;
    // Common parameter n takes the value the program holds: in CMN_E, and for an effect id in its
    // named field too (ID_Insert, ID_Aux1, ID_Aux2), which the readers of the ids read. The program
    // common description's write.
    void SetCommonElement(ProgramInEditKey, int n, int held);
    // Takes a received common section: the 20-byte name field, then the packed common block. A
    // section too short for the name field and a whole common block is refused and changes nothing;
    // the result is success or the problem.
    [[nodiscard]] platform::Outcome Unpack_Common(ProgramBlocksKey, const platform::ByteBuffer& section);
    // A new program, bound to no channel, that took the section as Unpack_Common takes it (`taken`
    // says whether it did): a window's own copy of a received common section.
    static std::unique_ptr<ZR5ProgClass> WithCommonSection(const platform::ByteBuffer& section, platform::Outcome& taken);
    // The common section: the name field (at most 16 bytes of name, NUL-padded to 20; a byte that
    // is neither printable ASCII nor NUL goes as "?") followed by DAT_C packed 7-in-8 with its F7.
    // DAT_C is packed as it is (no collection).
    platform::ByteBuffer PackCommon() const;
    // Sets the name (up to its first NUL) and a copy of the common block, then expands it.
    void CopyFrom_Common(ProgramInEditKey, const std::string& name, const platform::ByteBuffer& block);
    // A new program, bound to no channel, that holds the name and common block as CopyFrom_Common
    // sets them: a window's own copy of a stored program.
    static std::unique_ptr<ZR5ProgClass> WithCommon(const std::string& name, const platform::ByteBuffer& block);

    // Takes a received organ-mode section (packed block); a block shorter than 92 bytes is refused
    // (the result is the problem) and changes nothing.
    [[nodiscard]] platform::Outcome Unpack_QH7(ProgramBlocksKey, const platform::ByteBuffer& section);
    // DAT_K packed 7-in-8 with its F7.
    platform::ByteBuffer PackQH7() const;
    // Sets organ-mode parameter n to v in DAT_K (every parameter that has a byte there) and answers
    // the value that a send of it carries. The organ description's write.
    int SetQH7(ProgramInEditKey, int n, int v);

    // --- layer blocks -------------------------------------------------------------------------
    // The layer index n is 0..32; another index is refused with a message (nothing changes) and
    // packs to "".
    //
    // The packed layer section of layer n (F7 included), or "" for an empty layer block. A layer
    // outside the program packs to "" too: the callers ask only for layers they hold.
    platform::ByteBuffer PackLayer(int layer);
    // The block of layer n derived from its values (LayerIntClass::Block); empty for an empty layer
    // or a layer outside the program. Every reader of the program's layer bytes takes them here.
    platform::ByteBuffer LayerBlock(int layer) const;
    // Layer n takes a copy of a plain layer block (an empty block empties the layer); then its
    // summary is refreshed. A non-empty block shorter than 318 bytes is refused and changes nothing.
    // The result is success or the problem.
    [[nodiscard]] platform::Outcome Set_Layer(ProgramBlocksKey, int layer, const platform::ByteBuffer& block);
    [[nodiscard]] platform::Outcome CopyFrom_Layer(ProgramBlocksKey, int layer, const platform::ByteBuffer& block);
    // Layer n takes the block of a packed layer section; a block shorter than 318 bytes is refused
    // (the result is the problem) and changes nothing.
    [[nodiscard]] platform::Outcome Unpack_Layer(ProgramBlocksKey, int layer, const platform::ByteBuffer& section);
    // Refreshes the per-layer summary (categories, name, effect mode, insert, algorithm) of layer n
    // from its derived block, so that it follows the layer's values.
    void Set_LayerDataEXP(int layer);

    // --- whose layer blocks the slots hold --------------------------------------------------------
    // A layer slot keeps its block when the program in edit becomes another program, but the block
    // is not the new program's until one is taken for it (Set_Layer, CopyFrom_Layer, Unpack_Layer).
    // Whether layer n's block was taken for the program now in edit; false outside 0..32.
    bool LayerBlockCame(int layer) const;
    // The program in edit becomes another program (a stored program is copied in): no layer block
    // has come for it yet.
    void ForgetLayerBlocks();
    // Where an instrument answers, a stored program copied in stands for the program the instrument
    // now holds under its id, and the instrument's own common section of it, the next one taken
    // (Unpack_Common), says whether it is: a section of another name or common block than the one
    // copied means the editor's store and the instrument hold different programs there, and no
    // layer block copied is the instrument's (each comes when the instrument sends it). Call once
    // the common block is copied.
    void AwaitInstrumentCommon();

    // --- other block setters (each stores a copy; nothing else changes) -------------------------
    void CopyFrom_QH7(ProgramInEditKey, const platform::ByteBuffer& block);
    void CopyFrom_Info(ProgramBlocksKey, const platform::ByteBuffer& block);
    void CopyFrom_VPS(ProgramBlocksKey, const platform::ByteBuffer& block);
    void CopyFrom_ARP(ProgramBlocksKey, const platform::ByteBuffer& block);
    void CopyFrom_PAD(ProgramBlocksKey, const platform::ByteBuffer& block);

    // --- info-page and virtual-parameter-table sections ---------------------------------------
    // The section payload: the header 0, 0, length div 256, length mod 256, then the block, packed
    // 7-in-8 with its F7. The block is not changed.
    platform::ByteBuffer Pack_Info() const;
    platform::ByteBuffer Pack_VPS() const;
    // The block becomes the unpacked section without its 4-byte header. A damaged section is
    // refused (the result is the problem) and changes nothing: one that unpacks to fewer than 4
    // bytes, whose header states another length than the block behind it has, or whose block the
    // entries it counts do not fill exactly (info pages: 8-byte head plus the text length of head
    // bytes 6-7; table: 4 bytes an entry). An empty block is whole.
    [[nodiscard]] platform::Outcome Unpack_Info(ProgramBlocksKey, const platform::ByteBuffer& section);
    [[nodiscard]] platform::Outcome Unpack_VPTB(ProgramBlocksKey, const platform::ByteBuffer& section);
    // The same checks without taking the section: success, or the problem Unpack_* would answer.
    [[nodiscard]] static platform::Outcome CheckInfoSection(const platform::ByteBuffer& section);
    [[nodiscard]] static platform::Outcome CheckVPSSection(const platform::ByteBuffer& section);

    // --- stored form and data-file record -----------------------------------------------------
    // Takes the name and every block of a stored program (layers 0 to its layer count - 1). A
    // stored program that holds no bytes changes nothing (not taken). A layer block that is refused
    // keeps its layer; the others are still taken, and the answer holds the refusals.
    Taken CopyFrom_Obj(ProgramBlocksKey, const ObjProgramClass& stored);
    // The stored form: name (20 bytes), stamp, common block, organ-mode block from its second
    // byte, the layers, one 0 byte, info pages, table, arpeggiator and pad blocks. Blocks of fixed
    // length are rendered at their length (zero-filled or cut), and an empty info block or table
    // as an empty 4-byte head, so every block lies where the stored form places it.
    platform::ByteBuffer Render_Obj() const;
    // The data-file record in the block form under the id (at least 4 digits). The layers are
    // packed as PackLayer packs them; the arpeggiator and pad blocks follow the table when they
    // hold bytes. The organ block's first byte is written from the common block's last.
    std::string Format_PRG(int id);
    // Whether Format_PRG's record reads back as this program (a part its reader refuses, as info
    // pages that count more pages than they hold, would come back empty). The program file and
    // the program copy buffer refuse a program whose record would not (the librarian checks its
    // own record, which the name leads).
    bool RecordReadsBack();
    // Reads a record (the text between the record tags). Its sections are walked one after the
    // other, each to the F7 of its packed bytes (BlockFormSections), so that bytes spelling a tag
    // are never cut there or taken for a section. Without a common section, or with one that is
    // refused (the answer holds why), nothing changes (not taken). Otherwise the record is
    // the whole program: a block or layer it lacks is left empty, as is a section that is refused;
    // the other sections are still taken, and the answer holds the refusals.
    Taken U_Format_PRG(ProgramBlocksKey, const std::string& record);
    // Makes this program a copy of another program in edit, block by block (name, common, organ
    // mode, layers 0 to the source's layer count - 1, info, table, arpeggiator, pad). Layers at or
    // beyond that count keep what they held. A layer block the source holds is always taken.
    void CopyFrom_ZR5ProgClass(ProgramBlocksKey, const ZR5ProgClass& source);
    // Reads the record of the id in a whole file text; not taken (nothing changes) when there is none.
    Taken U_Format_PRG_no(const std::string& file, int id);

    // --- effect and algorithm assignment ------------------------------------------------------
    // Each puts the id into its named field (and expanded value) and into the block bytes, high
    // byte first: the program's insert, aux 1 and aux 2 chains at common bytes 84/85, 96/97 and
    // 108/109; a layer's algorithm at layer bytes 158 and 160, its insert chain at 276/277. Nothing
    // is sent. An id outside 0..65535, a layer outside 0..32 or a block too short for the bytes
    // changes nothing. The layer's expanded values keep the old id until it is expanded again.
    void Change_Insert(ProgramBlocksKey, int id);
    void Change_AUX1(ProgramBlocksKey, int id);
    void Change_AUX2(ProgramBlocksKey, int id);
    void Change_LayAlg(ProgramBlocksKey, int layer, int id);
    void Change_LayInsert(ProgramBlocksKey, int layer, int id);
    // Keeps the algorithm data of a layer (0..32) as sent or received.
    void SetAlgData(ProgramBlocksKey, int layer, const platform::ByteBuffer& data);
    // Has no effect.
    void Get_Mod_Source();

    // --- properties report ---------------------------------------------------------------------
    // Appends the report lines: the insert and aux effect chains ("FX Insert: NONE" or id and
    // chain name; "?" names a chain the store does not have), "Layers: QH7" for an organ-mode
    // program (and no more), else "Layers: n" and, per layer, its effect and algorithm lines (or
    // "Layer n NO DATA!" and a line end). Each layer block is decoded again on the way.
    void GetProgramProperty(STCollection& report);

    // --- layer summary -----------------------------------------------------------------------
    // Fills the summary tile of layer 0..31 from that layer's name and values (name, key map 1,
    // key map 2 only for a stereo layer, gain, key zone, the two envelopes) in the tile record
    // (model/objects/programs_in_edit/layer_summary_view.h), only while `channel` is the current channel and the program is
    // not an organ-mode program. Another layer shows nothing.
    void Set_Summary(int channel, int layer);

    // --- channel ------------------------------------------------------------------------------
    // Makes this the program in edit of MIDI channel 0..15: its organ-mode edits are sent on that
    // channel, and its layers use that channel's DSP tables. Throws std::out_of_range otherwise.
    void BindChannel(int channel);
    // The channel this program is the program in edit of; nothing for any other program.
    std::optional<int> EditChannel() const { return channel_; }

private:
    // The named field of the program that holds common parameter n beside CMN_E, or none.
    static int ZR5ProgClass::*memberOf(int number);
    void takeCommon(const std::string& name, const platform::ByteBuffer& block);
    void assignCommonId(int element, int& field, int id);
    platform::ByteBuffer organSharingItsFirstByte(const platform::ByteBuffer& common) const;

    std::optional<int> channel_;
};

// The writes of a program's common values (CMN_E) and common block (DAT_C) beside the program's own
// methods: for a restored or test state. Each writes that copy alone: nothing is expanded,
// collected or announced. An edit goes through the parameter store; a received or copied block
// through the program's methods (Unpack_Common, CopyFrom_Common, CopyFrom_QH7, ...). Each takes
// the tests' key (model/core/value_write_keys.h).
class ProgramInEditWrites {
public:
    using Key = ProgramInEditKey;
    // Common value n (0..200) of the program; another n writes nothing.
    static void putCommonElement(Key, ZR5ProgClass& program, int n, int value);
    static void putCommonElements(Key, ZR5ProgClass& program, const std::array<int, ZR5ProgClass::kCommonElements>& values);
    static void putCommonBlock(Key, ZR5ProgClass& program, const platform::ByteBuffer& block);
    // The program's insert, aux 1 and aux 2 chain ids alone (the named fields, not CMN_E).
    static void putEffectIds(Key, ZR5ProgClass& program, int insert, int aux1, int aux2);
    // The version the program names (P_VersionMj, P_VersionMn), which its collection leaves as it is.
    static void putVersion(Key, ZR5ProgClass& program, int major, int minor);
};
