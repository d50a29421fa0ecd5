#pragma once
// One layer of a program in edit: the layer's 318-byte block as the instrument stores it, the
// layer's parameter values decoded from it, its display name, and a working copy of the layer's
// algorithm (the wiring of its four DSP blocks) with the operations that read and build the 24
// algorithm bytes.
//
// One form: a value lives in DAT_L (or the DSP row); the block is derived from the values when it
// is needed (Block), so an edit writes the value alone and no reader meets bytes older than it.
// MLbL keeps what no value holds (the name, the bits no field uses, the bytes as received).
//
// DSP block values: the layer's rows of the DSP block tables (ModToVP_module) are those of the
// channel the layer is bound to (`SetChannel`, called by the program in edit that owns the layer),
// so layers of different channels never share a row. A layer bound to no channel keeps its own
// private row. `DspRow(layer)` reaches the row either way.
//
// Short blocks are refused, never read or written past their end: SETLayer, Collect_Layer and
// UnPackAlg throw std::length_error and leave the layer unchanged; RenameLayer does nothing on a
// block that has no name field and says so in its result.

#include <array>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "model/core/keyed_value.h"
#include "model/core/value_write_keys.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/parameters/program_sections.h"
#include "platform/data/byte_buffer.h"

class LayerIntClass {
public:
    static constexpr int kBlockSize = static_cast<int>(ProgramSections::kLayerBlockLength);  // a layer block
    static constexpr int kDecodedSize = 284;     // bytes 0..283 hold every decoded value
    static constexpr int kNameOffset = 290;      // the layer name, 20 bytes padded with NUL
    // Bytes of the block that the program code reads or writes directly (two-byte values: high byte
    // here, low byte in the byte named or the next).
    static constexpr int kCategoryMainByte = 16;
    static constexpr int kCategorySubByte = 17;
    static constexpr int kKeyMapByte = 142;
    static constexpr int kAlgHighByte = 158;
    static constexpr int kAlgLowByte = 160;  // byte 159 holds another parameter
    static constexpr int kInsertByte = 276;
    static constexpr int kFxModeByte = 280;
    static constexpr int kFxRouteByte = 281;
    static constexpr int kParameterCount = 501;  // DAT_L(0..500)
    static constexpr int kAlgorithmSize = 24;    // an algorithm block
    static constexpr int kPackedAlgorithmSize = 28;  // its 7-in-8 packed form, without the F7
    static constexpr int kLayerCount = ObjectKinds::kLayerSlots;  // layer slots 0..32

    // --- properties, in declared order ---
    // The layer block as taken (SETLayer, Collect_Layer, RenameLayer); empty in a new object. Its
    // bytes at a value's place may be older than the value: read the block through Block(). Read by
    // anyone; written by the layer's own methods and, with the key of the layers' values, by a
    // restored or test state.
    KeyedValue<platform::ByteBuffer, value_write_keys::LayerValues, LayerIntClass> MLbL;
    // Values by layer parameter number, read by anyone; written by the layer's own methods and, with
    // the key (model/core/value_write_keys.h), where PRG_LAY places a layer value.
    using Values = std::array<int, kParameterCount>;
    KeyedValue<Values, value_write_keys::LayerValues, LayerIntClass> DAT_L;
    // The algorithm's working copy, the layer's tag, version and display name: read by anyone;
    // written by the layer's own methods (the algorithm built, unpacked or renumbered, a block
    // decoded), the program in edit's (the layer summary names it) and, with the key of the layers'
    // values, by a holder (a restored or test state, the content generator's algorithms).
    template <class Value>
    using Keyed = KeyedValue<Value, value_write_keys::LayerValues, LayerIntClass>;
    Keyed<std::array<int, 51>> A;                     // algorithm bytes 0..23; 24..50 stay 0
    Keyed<std::array<int, 5>> NoIns;                  // input count of algorithm rows 0..4
    Keyed<std::array<int, 4>> NoOuts;                 // two-output flag of DSP blocks 0..3
    Keyed<int> AlgType;                               // block-grouping type 0..7
    Keyed<std::array<std::array<int, 2>, 5>> ConnectIN;  // (row, source), sequential numbering
    Keyed<int> LayerTag;                              // layer block byte 0
    Keyed<int> L_VersionMj;                           // layer block byte 14
    Keyed<int> L_VersionMn;                           // layer block byte 15
    Keyed<std::string> Layer_Name;                    // display name, set by the layer summary

    // A layer name as it stands in 20 bytes from `at` (of a layer block or a layer summary's
    // record): its bytes up to the first of 20 or below, which pad the name (NUL, blanks' stand-ins
    // and other control bytes); shorter where the bytes end first.
    static std::string NameIn(const platform::ByteBuffer& bytes, std::size_t at);

    LayerIntClass() = default;
    // A copy has the values, algorithm and DSP row of the original but is bound to no channel.
    LayerIntClass(const LayerIntClass& other);
    ~LayerIntClass() = default;

    // --- operations ---
    // The layer block (after Collect_Layer) packed 7-in-8 with F7.
    platform::ByteBuffer PackLayer(int layer);
    // Builds the 24 algorithm bytes into A from the working copy and returns them packed (28 bytes
    // and F7), with the key of the layers' values. The rest of the working copy is not changed, so
    // packing twice gives the same bytes.
    platform::ByteBuffer PackAlg(value_write_keys::LayerValues);
    // Each of the next rebuilds the working copy, with the key of the layers' values as PackAlg.
    // Loads the working copy from the first 24 bytes of an unpacked algorithm block. Throws
    // std::length_error, changing nothing, when the block is shorter than 24 bytes.
    void UnPackAlg(value_write_keys::LayerValues, const platform::ByteBuffer& block);
    // Loads the working copy from editState().AlgCnt and returns PackAlg().
    platform::ByteBuffer MakeAlg(value_write_keys::LayerValues);
    // Renumber ConnectIN from slot to sequential numbering, and back.
    void AdjConUnpk(value_write_keys::LayerValues);
    void AdjConPk(value_write_keys::LayerValues);
    // Sequential -> slot number (AO..) and slot -> sequential number (AI..) for block-grouping
    // type 0..7, with this layer's current two-output flags.
    int AO00(int source) const;
    int AI00(int source) const;
    int AI01(int source) const;
    int AI02(int source) const;
    int AI03(int source) const;
    int AI04(int source) const;
    int AI05(int source) const;
    int AI06(int source) const;
    int AI07(int source) const;
    int AO01(int source) const;
    int AO02(int source) const;
    int AO03(int source) const;
    int AO04(int source) const;
    int AO05(int source) const;
    int AO06(int source) const;
    int Ao07(int source) const;
    // Writes the name, cut or padded with NUL to 20 bytes, into block bytes 290..309. Returns false
    // and changes nothing when the block is too short to hold the name (an empty block included).
    [[nodiscard]] bool RenameLayer(value_write_keys::LayerValues, const std::string& name);
    // Keeps a copy of the block and decodes it into DAT_L, LayerTag, the version bytes and the
    // layer's DSP row `layer` (0..32). An empty block empties MLbL and decodes nothing. A non-empty
    // block shorter than 284 bytes, or a layer outside 0..32, throws std::length_error or
    // std::out_of_range and changes nothing.
    // With the key (model/core/value_write_keys.h): the program's own methods and a restored state.
    void SETLayer(value_write_keys::LayerValues, int layer, const platform::ByteBuffer& block);
    // A new layer bound to no channel that holds the block as SETLayer decodes it: a copy of a
    // block's layer to read or to work on.
    static LayerIntClass Decoded(int layer, const platform::ByteBuffer& block);
    // Back to a new layer's values, its private row included; the channel binding stays, and the
    // channel's DSP rows are not touched. With the key of the layers' values.
    void Clear(value_write_keys::LayerValues);
    // The layer block derived from the values: MLbL with DAT_L, the DSP row `layer` and LayerTag
    // written in. A value whose place already holds it is left as it is (so an unedited layer gives
    // back its own bytes); a value that does not fit its place is clamped. Empty for an empty MLbL;
    // a non-empty MLbL shorter than 284 bytes or a layer outside 0..32 throws. Every reader of the
    // layer's bytes takes them from here (or from Collect_Layer): an edit writes only the values.
    platform::ByteBuffer Block(int layer) const;
    // Block(layer) taken into MLbL, which it returns (MLbL itself, to read); the DSP row's function
    // bytes follow. An empty MLbL is returned unchanged; what Block refuses throws, writing nothing.
    const platform::ByteBuffer& Collect_Layer(int layer);

    // --- channel binding and DSP rows ---
    // Binds the layer to the DSP tables of MIDI channel 0..15 (throws std::out_of_range otherwise).
    void SetChannel(int channel);
    // Unbinds the layer; it goes on with a private row holding the values of its last row.
    void ClearChannel();
    std::optional<int> Channel() const { return channel_; }
    // The layer's DSP row `layer` (0..32): the channel tables' row of a bound layer, else the
    // layer's private row. Throws std::out_of_range for a layer outside 0..32. Writable with the key
    // of the DSP rows (model/core/value_write_keys.h).
    ModToVP_module::LayerDspRow& DspRow(ModToVP_module::DspRowKey, int layer);
    const ModToVP_module::LayerDspRow& DspRow(int layer) const;

private:
    friend class ZR5ProgClass;
    friend class value_writers::TestSeam;  // a test's layer put back as kept (test_seam::copy)
    // Takes the values, algorithm and DSP row of `other`; this layer keeps its own channel binding.
    // Only the program in edit assigns its layers (a slot gives its layer, not a place to assign).
    LayerIntClass& operator=(const LayerIntClass& other);
    // Sets MLbL to a new empty block (the layer's own; Clear empties a layer whole).
    void Constructor();
    void copyValuesFrom(const LayerIntClass& other);
    void takeBlock(int layer, const platform::ByteBuffer& block);
    ModToVP_module::LayerDspRow& ownDspRow(int layer);
    void renumberToSequential();

    std::array<int, 51> AP{};  // not used by the layer object; copied with its values
    std::optional<int> channel_;
    ModToVP_module::LayerDspRow ownRow_{};
    int lastLayer_ = 0;  // the layer index of the last SETLayer or Collect_Layer
};
