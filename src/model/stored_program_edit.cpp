// A stored program and the programs in edit: copying a stored program into the program in edit of
// a channel and showing it there, and writing blocks of the program in edit back into a stored
// program.

#include <algorithm>
#include <string>

#include "midi/protocol/receive_hooks.h"
#include "midi/protocol/sysex_frame.h"
#include "model/global_state.h"
#include "model/layer_summary_view.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"
#include "model/stored_program.h"
#include "platform/dialogs.h"

namespace {

using platform::ByteBuffer;

constexpr int kSummaryRows = 16;

ZR5ProgClass* editProgram(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    return Program_Banks_Module::ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

bool refuseShort(const ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return false;
    platform::dialogs().message("The " + what + " holds " + std::to_string(block.size()) + " bytes instead of " +
                                std::to_string(needed) + ". The stored program is unchanged.");
    return true;
}

}  // namespace

// The last layer index the copy carries: 0 for an organ program, else the layer count - 1 (at most
// the last layer a program in edit holds).
void ObjProgramClass::copyToEditProgram(int channel) const {
    ZR5ProgClass* edit = editProgram(channel);
    if (!OK() || edit == nullptr) return;
    ReceiveHooks::ReceiveDisplay& display = ReceiveHooks::receiveDisplay();
    edit->CopyFrom_Common(Name(), GET_Common());
    display.Display_Common(channel);
    if (QH7on()) {
        edit->DAT_K = GET_QH7();
        display.Display_QH7(channel);
        edit->Set_Layer(0, GET_Layer(0));
        display.Display_Layer(channel, 0);
        return;
    }
    const int layers = std::min(FUN_Layer_Count(), kMaxLayers);
    for (int k = 0; k < layers; ++k) {
        edit->Set_Layer(k, GET_Layer(k));
        display.Display_Layer(channel, k);
    }
}

void ObjProgramClass::Mod_Program_Obj(int channel, int /*id*/) const { copyToEditProgram(channel); }

void ObjProgramClass::Bring_Program_Obj(int channel, int /*id*/) const {
    if (!Model_Module::OFF_LINE || !OK() || editProgram(channel) == nullptr) return;
    copyToEditProgram(channel);
    LayerSummary::View* summary = LayerSummary::view();
    if (summary == nullptr || Declaration_Module::PrgCOMM_Win != 1) return;
    if (channel != Declaration_Module::CUR_CHANNEL) return;
    const int last = QH7on() ? 0 : std::min(FUN_Layer_Count(), kMaxLayers) - 1;
    for (int row = 0; row < kSummaryRows; ++row) summary->SetRowVisible(row, row <= last);
    summary->Set_BLayers(last);
}

bool ObjProgramClass::SET_Common(const std::string& name, const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kCommonLength, "common block") || DATA.size() < kCommonAt + kCommonLength) {
        return false;
    }
    ReName(ByteBuffer::fromString(name));
    writeBlock(kCommonAt, kCommonLength, block);
    Stamp_Version();
    return true;
}

bool ObjProgramClass::SET_QH7(const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kQH7Length, "organ-mode block")) return false;
    if (!writeBlock(kQH7At, kQH7Length, block)) return false;
    Stamp_Version_QH7();
    return true;
}

bool ObjProgramClass::SET_Layer(int layer, const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kLayerLength, "layer block")) return false;
    if (!holdsLayer(layer) || !writeBlock(OF_Layer(layer), kLayerLength, block)) {
        platform::dialogs().message("Layer " + std::to_string(layer + 1) +
                                    " does not exist in the stored program. The stored program is unchanged.");
        return false;
    }
    Stamp_Version_Layer(layer);
    return true;
}

bool ObjProgramClass::SET_Info(const ByteBuffer& block) {
    const std::size_t at = OF_Info();
    if (DATA.size() < at) return false;
    if (!wholeInfoBlock(block)) {
        platform::dialogs().message("The info pages do not hold the entries they count. The stored program is "
                                    "unchanged.");
        return false;
    }
    replaceBlock(at, Len_Info(), block);
    Stamp_Version_Info();
    return true;
}
