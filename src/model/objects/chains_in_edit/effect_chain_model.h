#pragma once
// The working model of one effect chain as the effect chain editor sees it: the chain's base
// segment and box segments as the instrument sends them, their unpacked blocks, and the tables
// decoded from them (the preset of each box, each box's algorithm with its parameter count, offset
// and category, and the fifteen modulation rows).
//
// Segments: the base segment (Chain) is 20 name bytes, NUL padded, then the chain block packed 7 in
// 8 and ended by F7; a box segment (ChainBox) is the box block packed 7 in 8 and ended by F7. They
// are the segments as taken. A value lives in the unpacked blocks (DAT_C, DAT_X), where every edit
// writes it; the segments a write or a save sends are derived from the blocks (BaseSegment,
// BoxSegment): a block that still holds what it was taken as gives back its segment byte for byte,
// an edited one is packed again.
//
// Chain block (DAT_C): LFOs at 4-8 and 12-16, ASRs at 20-25 and 28-33, functions at 35-49, fifteen
// modulation rows of ten bytes from 50, the box count at 201, the preset id of box i at 202 + 2i.
// Modulation row: in use (0, or 255 when empty; any value below 128 reads as in use), target box,
// parameter (16 bits, 255 255 when empty), then adjust, source and depth, each a sign byte (0 or
// 255) and a low byte.
//
// Box block (DAT_X): the effect algorithm id at 2-3; the box's parameter values from
// 6 + 2 x POffset on, 16 bits each, a value above 32000 standing for value - 65536.
//
// Damaged input (a block too short for what is read from it, more than 16 boxes, a box outside
// 0..15) is refused and leaves the model as it was; the result carries kDamagedChainText for the
// caller to tell. Nothing here shows a message.

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "model/objects/chains_in_edit/effect_chain_record.h"
#include "model/core/change_hub.h"
#include "model/core/keyed_value.h"
#include "model/core/taken.h"
#include "model/core/value_write_keys.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class FXChainClass {
public:
    static constexpr int kBoxes = ObjectKinds::kEffectBoxes;
    static constexpr int kModRows = effect_parameters::kModulationRows;  // rows 0 to 14 are used
    static constexpr int kModTable = 33;        // the row tables hold 0 to 32
    static constexpr std::size_t kBlockLength = 500;  // DAT_C and DAT_X after construction

    // The model's values: read by anyone; written by the model's own methods and, with the key of
    // the chains in edit (model/core/value_write_keys.h), by the chain editors, the chain receive
    // and the other holders of the key (write(key)).
    template <class Value>
    using Keyed = KeyedValue<Value, value_write_keys::ChainsInEdit, FXChainClass>;
    Keyed<std::array<int, kBoxes>> FXID;
    Keyed<platform::ByteBuffer> DAT_C{std::in_place, kBlockLength};
    Keyed<std::array<platform::ByteBuffer, kBoxes>> DAT_X;
    Keyed<std::array<int, kBoxes>> NoOfBoxParam;
    Keyed<std::array<int, kBoxes>> FXAlg;
    Keyed<std::array<int, kBoxes>> POffset;
    Keyed<std::array<std::string, kBoxes>> AlgCat;
    Keyed<std::array<platform::ByteBuffer, kBoxes>> ChainBox;
    Keyed<std::array<std::string, kBoxes>> FXBOXNAME;
    Keyed<std::array<int, kModTable>> ModExists;
    Keyed<std::array<int, kModTable>> ModNo;
    Keyed<std::array<int, kModTable>> ModAdj;
    Keyed<std::array<int, kModTable>> ModSrc;
    Keyed<std::array<int, kModTable>> ModDph;
    Keyed<platform::ByteBuffer> Chain;
    Keyed<bool> ROM;

    // A 500-byte zero chain block and box blocks, every modulation row empty.
    FXChainClass();

    // The writers below take the key of the chains in edit, as the members' writes do.
    // Takes a base segment for the chain slot (which becomes editState().Cur_Chain): unpacks the
    // chain block, decodes the modulation rows, the preset ids and names of the boxes, and
    // refreshes the chain views. Refused, with the damaged-chain problem, for a damaged segment;
    // once taken, its problems are those the views met showing it (ChainView::APL_FXMOD).
    Taken SetChain(value_write_keys::ChainsInEdit, const platform::ByteBuffer& segment, int chainSlot);
    // Stores one edited value at a chain block position (FXChainEditing::UpdChain also sends it).
    // False, with nothing stored, for a position outside the block.
    [[nodiscard]] bool StoreChainValue(value_write_keys::ChainsInEdit, int position, int value);
    // Takes the segment of box 0 to 15: unpacks it, reads its algorithm and the algorithm's
    // parameter count, offset and category, fills the rack values (through StoreRackValue, the one
    // place a rack value is written) and refreshes the chain views.
    // The damaged-chain problem, with nothing changed, for a damaged segment or a box outside 0..15.
    [[nodiscard]] platform::Outcome SetChainBox(value_write_keys::ChainsInEdit, const platform::ByteBuffer& segment, int box);
    // The length of a box segment without its closing F7, and the length its block gives it: the
    // block packed 7 in 8 (MIDI_codec_Module::PackedLength) of effect_parameters::boxBlockLength
    // of the word count at block bytes 4 and 5. A block too short to hold its count counts none.
    struct SegmentLength {
        std::size_t got = 0;
        std::size_t expected = 0;
        bool whole() const { return got == expected; }
    };
    static SegmentLength BoxSegmentLength(const platform::ByteBuffer& segment);
    // The base segment to write: Chain when DAT_C holds what it was taken as (or there is no
    // base), else Chain's name field followed by DAT_C packed 7 in 8 with its F7.
    platform::ByteBuffer BaseSegment() const;
    // The segment of box 0 to 15 to write: empty for a box without a segment (or outside 0..15);
    // ChainBox(box) when DAT_X(box) holds what it was taken as, else DAT_X(box) packed with its F7.
    platform::ByteBuffer BoxSegment(int box) const;
    // The chain name: the first 20 bytes of Chain cut before the first NUL; empty under 20 bytes.
    std::string ChainName() const;

    // The data-file record of the model under the id: "FX***Data>" id, "FXCh*Data>" BaseSegment()
    // "<FXCh*Data", "FXBX*Data>" nn BoxSegment(nn) "<FXBX*Data" nn for each counted box with a
    // segment, "<FX***Data" id. The empty text when Chain is empty.
    std::string Format_FXC(int id) const;
    // Whether Format_FXC's record reads back as the segments it was written of (see
    // effect_chain_record.h); the writers refuse a model whose record would not.
    bool RecordReadsBack() const;
    // Reads the model from a record: the base through SetChain (for the current chain slot), then
    // each counted box through SetChainBox; a counted box without a section gets an empty segment.
    // A text without "FXCh*Data>" changes nothing. A damaged record (a base or a box that is not
    // whole) is refused whole and changes nothing, with the damaged-chain problem saying what.
    Taken U_Format_FXC(value_write_keys::ChainsInEdit, const std::string& text);

    // Chain block byte 201, at most 16.
    int NoOfBoxes() const;
    // The fifteen modulation rows, chain block bytes 50 to 199.
    platform::ByteBuffer GET_MODS() const;
    // Modulation row r (bytes 50 + 10r to 59 + 10r); the bytes up to the block's end when the row
    // runs over it, empty when it starts beyond it.
    platform::ByteBuffer GET_MOD(int row) const;

private:
    // The blocks as the segments gave them, which tell an edited block from one left alone.
    platform::ByteBuffer takenBase_;
    std::array<platform::ByteBuffer, kBoxes> takenBoxes_;

    // The segments Format_FXC writes.
    EffectChainRecord::Sections RecordSections() const;
    void decodeModulationRow(int row);
    // The row table of a modulation column: ModExists, ModNo, ModAdj, ModSrc or ModDph.
    std::array<int, kModTable>& modulationColumn(int column);
    void storeModulationValue(int position, int value);
};

namespace EffectChainViews {

// What takes a chain block the model has applied: the modulation rows (the editing layer's base
// application, installed at start-up). Answers the problems it met (rows naming boxes the chain
// does not have), which the chain model passes to its caller.
class BaseApplier {
public:
    virtual ~BaseApplier() = default;
    virtual platform::Outcome APL_FXMOD(const platform::ByteBuffer& block) = 0;
};
// The applier from now on (nullptr: none, a chain block fills no modulation rows), and the one installed.
void installBaseApplier(BaseApplier* applier);
BaseApplier* installedBaseApplier();

// What shows an effect chain model: the effect chain editor window with its rack and chain map, the
// more-parameters window, and the spoken list interface's chain list. The model announces each
// step on the change hub (Subject::EffectChainOrganized, EffectChainCaption, EffectChainBoxShown);
// a window listens while it is open (Listen), so with none listening nothing is shown.
class ChainView {
public:
    virtual ~ChainView() = default;
    // The chain now counts this many boxes.
    virtual void OrganizeChain(int /*boxes*/) {}
    // The chain map caption of a box (editState().ChainMapCaption) has changed.
    virtual void ChainMapSetCaption(int /*box*/) {}
    // A rack slot shows the box's algorithm.
    virtual void Select_FX(int /*box*/, int /*algorithm*/, int /*parameterCount*/, const std::string& /*category*/) {}
};

struct ChainListening {
    Subscription organized, caption, shown;
};
[[nodiscard]] ChainListening Listen(ChainView& view);

// The box a rack slot was last told to show (Select_FX's arguments).
struct ShownBox {
    int algorithm = 0;
    int parameterCount = 0;
    std::string category;
};
const ShownBox& shownBox(int box);

void TellOrganized(int boxes);
void TellCaption(int box);
// Records what the rack slot of `box` shows and announces it.
void TellBoxShown(int box, int algorithm, int parameterCount, const std::string& category);

// The effect chain editor window (FXWin) listens to Subject::EffectChainEditorOpen while it exists
// (EditorWindowOpen); it shows boxes as a ChainView too.
[[nodiscard]] Subscription ListenAsEditorWindow();
[[nodiscard]] bool EditorWindowOpen();

}  // namespace EffectChainViews
