// The algorithm working copy of a layer object: reading the 24 algorithm bytes, building them, and
// the renumbering of sources between slot and sequential numbering.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/algorithm/algorithm_connections.h"
#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "platform/data/array_index.h"

namespace {

namespace ac = algorithm_connections;

constexpr int kNoSourceByte = 10;  // "no source" in the algorithm bytes

using platform::at;

// Moves each multi-block stage's two-output flag between the stage's first and last block: to
// the last block for the algorithm bytes, to the first block for the layer object.
enum class FlagEnd { First, Last };

// A set bit in ends marks a block that closes a stage, and first follows the start of the current
// one. With ends = 10 (bits 1 and 3) the stages are blocks 0-1 and 2-3, so Last copies flag 0 to 1
// and flag 2 to 3. The flag is copied and not cleared, so both ends hold it afterwards; a stage of
// one block keeps its own.
void moveStageFlags(int type, ac::Flags& flags, FlagEnd to) {
    const int ends = ac::StageEnds(type);
    if (ends == 0) return;
    int first = 0;
    for (int block = 0; block < 4; ++block) {
        if ((ends & (1 << block)) == 0) continue;
        if (block > first) {
            if (to == FlagEnd::Last) {
                flags[at(block)] = flags[at(first)];
            } else {
                flags[at(first)] = flags[at(block)];
            }
        }
        first = block + 1;
    }
}

}  // namespace

void LayerIntClass::UnPackAlg(value_write_keys::LayerValues, const platform::ByteBuffer& block) {
    // The check stands before the first write, so a refused block leaves the working copy as it
    // was. Bytes past kAlgorithmSize are ignored.
    if (block.size() < static_cast<std::size_t>(kAlgorithmSize)) {
        throw std::length_error("algorithm block of " + std::to_string(block.size()) + " bytes is too short (24 needed)");
    }
    for (int i = 0; i < kAlgorithmSize; ++i) A.value_[at(i)] = block.u8(at(i));
    // Halving drops the low bit of bytes 1 to 3, and the results weigh 1, 2 and 4: bytes 2, 0 and
    // 3 give 1 + 0 + 4 = 5. A larger byte can push the type past 7, which PackAlg treats as
    // unknown.
    AlgType.value_ = A.value_[1] / 2 + 2 * (A.value_[2] / 2) + 4 * (A.value_[3] / 2);
    for (int i = 0; i < 4; ++i) {
        NoIns.value_[at(i)] = A.value_[at(15 + i)];
        NoOuts.value_[at(i)] = A.value_[at(20 + i)];
    }
    NoIns.value_[4] = A.value_[19];
    for (int j = 0; j < 5; ++j) {
        for (int s = 0; s < 2; ++s) {
            const int byte = A.value_[at(5 + 2 * j + s)];
            // In the working copy 0 stands for no source, so the byte value 10 becomes 0 before
            // the renumbering sees it.
            ConnectIN.value_[at(j)][at(s)] = byte == kNoSourceByte ? 0 : byte;
        }
    }
    // The renumbering reads NoOuts, so the flags are moved before it runs.
    moveStageFlags(AlgType, NoOuts.value_, FlagEnd::First);
    renumberToSequential();
}

platform::ByteBuffer LayerIntClass::PackAlg(value_write_keys::LayerValues) {
    // Built from copies: the working copy keeps its sequential numbers and its flags.
    ac::Flags flags = NoOuts.value_;
    ac::Connections sources = ConnectIN.value_;
    const bool known = AlgType >= 0 && AlgType <= 7;
    // Each join bit of the type goes into bit 1 of its byte while bit 0 stays: type 5 turns bytes
    // 1, 0, 1 into 3, 0, 3. An unknown type writes no joins. Bytes 0 and 4 are not written in this
    // method and go out as A holds them.
    for (int k = 1; k <= 3; ++k) {
        const int join = known ? (AlgType >> (k - 1)) & 1 : 0;
        A.value_[at(k)] = (A.value_[at(k)] & 1) + 2 * join;
    }
    moveStageFlags(AlgType, flags, FlagEnd::Last);
    ac::AdjConPk(AlgType, flags, sources);
    for (int j = 0; j < 5; ++j) {
        for (int s = 0; s < 2; ++s) {
            const int source = sources[at(j)][at(s)];
            A.value_[at(5 + 2 * j + s)] = source == 0 ? kNoSourceByte : source;
        }
    }
    for (int i = 0; i < 5; ++i) A.value_[at(15 + i)] = NoIns.value_[at(i)];
    for (int i = 0; i < 4; ++i) A.value_[at(20 + i)] = flags[at(i)];
    return MIDI_codec_Module::Data_EnCode(std::vector<int>(A.begin(), A.end()), kPackedAlgorithmSize);
}

// Replaces the working copy with the edit state's algorithm model before packing, so of the
// earlier algorithm only bytes 0 and 4 and the low bits of bytes 1 to 3 remain in the result.
platform::ByteBuffer LayerIntClass::MakeAlg(value_write_keys::LayerValues key) {
    const Alg_Fun_Module::AlgControl& model = editState().AlgCnt;
    NoIns.value_ = model.NoIns;
    NoOuts.value_ = model.NoOuts;
    ConnectIN.value_ = model.ConnectIN;
    AlgType.value_ = model.AlgTypeNo;
    return PackAlg(key);
}

void LayerIntClass::renumberToSequential() { ac::AdjConUnpk(AlgType, NoOuts.value_, ConnectIN.value_); }
void LayerIntClass::AdjConUnpk(value_write_keys::LayerValues) { renumberToSequential(); }
// Unlike PackAlg, this leaves ConnectIN itself in slot numbers. AdjConUnpk has to run before the
// next PackAlg, which would otherwise convert them a second time.
void LayerIntClass::AdjConPk(value_write_keys::LayerValues) { ac::AdjConPk(AlgType, NoOuts.value_, ConnectIN.value_); }

// The first argument is fixed for each of these methods and does not follow AlgType, while the
// flags are the current ones. ConnectIN stays as it is.
int LayerIntClass::AO00(int source) const { return ac::SequentialToSlot(0, NoOuts.value_, source); }
int LayerIntClass::AO01(int source) const { return ac::SequentialToSlot(1, NoOuts.value_, source); }
int LayerIntClass::AO02(int source) const { return ac::SequentialToSlot(2, NoOuts.value_, source); }
int LayerIntClass::AO03(int source) const { return ac::SequentialToSlot(3, NoOuts.value_, source); }
int LayerIntClass::AO04(int source) const { return ac::SequentialToSlot(4, NoOuts.value_, source); }
int LayerIntClass::AO05(int source) const { return ac::SequentialToSlot(5, NoOuts.value_, source); }
int LayerIntClass::AO06(int source) const { return ac::SequentialToSlot(6, NoOuts.value_, source); }
int LayerIntClass::Ao07(int source) const { return ac::SequentialToSlot(7, NoOuts.value_, source); }
int LayerIntClass::AI00(int source) const { return ac::SlotToSequential(0, NoOuts.value_, source); }
int LayerIntClass::AI01(int source) const { return ac::SlotToSequential(1, NoOuts.value_, source); }
int LayerIntClass::AI02(int source) const { return ac::SlotToSequential(2, NoOuts.value_, source); }
int LayerIntClass::AI03(int source) const { return ac::SlotToSequential(3, NoOuts.value_, source); }
int LayerIntClass::AI04(int source) const { return ac::SlotToSequential(4, NoOuts.value_, source); }
int LayerIntClass::AI05(int source) const { return ac::SlotToSequential(5, NoOuts.value_, source); }
int LayerIntClass::AI06(int source) const { return ac::SlotToSequential(6, NoOuts.value_, source); }
int LayerIntClass::AI07(int source) const { return ac::SlotToSequential(7, NoOuts.value_, source); }
