// The effect box clipboard: a paste, a move and an import of effect boxes of the chain in edit,
// with the chain base rewritten to match (the target's effect id, and the modulation rows that aim
// at the target emptied on a paste, swapped on a move).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/core/object_name_field.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/views/transfer_window_views.h"

using platform::ByteBuffer;

namespace EffectTransfer {

namespace {
constexpr std::size_t kRowStart = 50;    // row r at 50 + 10 r
constexpr std::size_t kRowLength = 10;
constexpr std::size_t kFxIdStart = 202;  // box j at 202 + 2 j, high byte first
constexpr int kNoTarget = 128;           // a target byte from 128 up names no box
constexpr std::size_t kStoredHeader = 12;

bool validRow(int row) { return row >= 0 && row < effect_parameters::kModulationRows; }
bool validBox(int box) { return box >= 0 && box < ObjectKinds::kEffectBoxes; }
std::size_t rowAt(int row) { return kRowStart + kRowLength * static_cast<std::size_t>(row); }
std::size_t fxIdAt(int box) { return kFxIdStart + 2 * static_cast<std::size_t>(box); }

// The first bytes of the message just sent, by which its acknowledgement is known. Off line nothing
// was sent, and the last message sent is another's: nothing is kept, and no reply can match.
std::optional<ByteBuffer> storedHeader() {
    if (!MIDI_Module::OnLine()) return std::nullopt;
    const ByteBuffer& sent = portState().SysexSend;
    return sent.mid(0, std::min(sent.size(), kStoredHeader));
}

// The chain's name field followed by the packed base.
ByteBuffer basePayload(const ByteBuffer& base) {
    ByteBuffer payload;
    if (const FXChainClass* chain = editState().chainInEdit()) {
        payload = chain->Chain.mid(0, std::min<std::size_t>(chain->Chain.size(), ObjectKinds::kNameLength));
    }
    payload.resize(ObjectKinds::kNameLength);
    payload.append(MIDI_codec_Module::Data_Pack(base));
    return payload;
}

}  // namespace

void FXBoxObjClass::ResetMOD(int row) {
    if (!validRow(row) || Base.size() < rowAt(row) + kRowLength) return;
    for (std::size_t i = 0; i < kRowLength; ++i) Base.setU8(rowAt(row) + i, i < 4 ? std::uint8_t{255} : std::uint8_t{0});
}

void FXBoxObjClass::SetMOD(int row, const ByteBuffer& block) {
    if (!validRow(row) || block.size() < kRowLength || Base.size() < rowAt(row) + kRowLength) return;
    for (std::size_t i = 0; i < kRowLength; ++i) Base.setU8(rowAt(row) + i, block.u8(i));
}

std::optional<int> FXBoxObjClass::GetBASEMODno(int row) const {
    if (!validRow(row) || Base.size() <= rowAt(row) + 1) return std::nullopt;
    const int box = Base.u8(rowAt(row) + 1);
    if (box >= kNoTarget) return std::nullopt;
    return box;
}

void FXBoxObjClass::SetBASEMODno(int row, int box) {
    if (!validRow(row) || !validBox(box) || Base.size() <= rowAt(row) + 1) return;
    Base.setU8(rowAt(row) + 1, static_cast<std::uint8_t>(box));
}

void FXBoxObjClass::SetNewFID(int box, int fxid) {
    if (!validBox(box) || Base.size() < fxIdAt(box) + 2) return;
    Base.setU8(fxIdAt(box), static_cast<std::uint8_t>((fxid / 256) & 0xFF));
    Base.setU8(fxIdAt(box) + 1, static_cast<std::uint8_t>(fxid & 0xFF));
}

void FXBoxObjClass::SendBox(int target) {
    if (DATAX[0].empty() || !validBox(target)) return;
    if (editState().offline) return SendCopy(target);  // on line
    const int chain = editState().Cur_Chain;
    // A box the chain model refuses goes no further: the base stays as it is.
    if (!Sent_Module::Send_Edit_FXChainBox(chain, target, MIDI_codec_Module::Data_Pack(DATAX[0]), 1, true)) return;
    const FXChainClass* model = editState().chainInEdit();
    if (!model) return;
    Base = model->DAT_C;
    for (int row = 0; row < effect_parameters::kModulationRows; ++row) {
        if (GetBASEMODno(row) == target) ResetMOD(row);
    }
    SetNewFID(target, FID[0]);
    (void)Sent_Module::Send_Edit_FXBase(chain, basePayload(Base), 1, false);  // the model shows what it took
}

void FXBoxObjClass::SendCopy(int target) {
    if (!validBox(target)) return;
    ToBX_A = target;
    (void)takenByOne(&TransferWindowViews::RecFX_ShowMe, kPaste, target, 0);
}

void FXBoxObjClass::Paste_Send_Box() {
    const FXChainClass* model = editState().chainInEdit();
    if (!model || !validBox(ToBX_A)) return;
    Base = model->DAT_C;
    for (int row = 0; row < effect_parameters::kModulationRows; ++row) {
        if (GetBASEMODno(row) == ToBX_A) ResetMOD(row);
    }
    if (DATAX[0].empty()) return;
    const int chain = editState().Cur_Chain;
    if (!Sent_Module::Send_Edit_FXChainBox(chain, ToBX_A, MIDI_codec_Module::Data_Pack(DATAX[0]), 1, false)) return;
    Err_Mess_A = storedHeader();
}

void FXBoxObjClass::Paste_Send_Base() {
    SetNewFID(ToBX_A, FID[0]);
    Sent_Module::Send_Edit_FXBase_JS(editState().Cur_Chain, basePayload(Base), 1);
    Err_Mess_Base = storedHeader();
}

void FXBoxObjClass::Exchange(int boxA, int boxB) {
    ToBX_A = boxA;
    ToBX_B = boxB;
    if (DATAX[0].empty() || DATAX[1].empty() || !validBox(boxA) || !validBox(boxB)) return;
    const FXChainClass* model = editState().chainInEdit();
    if (!model) return;
    Base = model->DAT_C;
    for (int row = 0; row < effect_parameters::kModulationRows; ++row) {
        const std::optional<int> target = GetBASEMODno(row);
        if (target == boxA) SetBASEMODno(row, boxB);
        if (target == boxB) SetBASEMODno(row, boxA);
    }
    SetNewFID(boxA, FID[1]);
    SetNewFID(boxB, FID[0]);
    Exchange_Send_Box_A();
}

void FXBoxObjClass::Exchange_Send_Box_A() {
    Sent_Module::Send_Edit_FXChainBox_JS(editState().Cur_Chain, ToBX_A, MIDI_codec_Module::Data_Pack(DATAX[1]), 1);
    Err_Mess_A = storedHeader();
}

void FXBoxObjClass::Exchange_Send_Box_B() {
    Sent_Module::Send_Edit_FXChainBox_JS(editState().Cur_Chain, ToBX_B, MIDI_codec_Module::Data_Pack(DATAX[0]), 1);
    Err_Mess_B = storedHeader();
}

void FXBoxObjClass::Exchange_Send_Base() {
    Sent_Module::Send_Edit_FXBase_JS(editState().Cur_Chain, basePayload(Base), 5);
    Err_Mess_Base = storedHeader();
}

}  // namespace EffectTransfer
