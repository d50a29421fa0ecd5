/*
 * Creates, empties and fills a program in edit. Public names such as DAT_C and CMN_E are
 * references to private members, so members are assigned in place and readers see a change at
 * once. The setters store their value and stop there; expanding and collecting the common block
 * are separate steps. A flag per layer records whether its block came for the current program:
 * layerBlockTaken sets it, ForgetLayerBlocks drops them all, and AwaitInstrumentCommon arms the
 * check made when the next common section is taken.
 */
#include "model/objects/programs_in_edit/program_in_edit.h"

#include <stdexcept>

#include "model/core/name_fields.h"
#include "model/objects/programs_in_edit/layer_object.h"

ZR5ProgClass::ZR5ProgClass() = default;

ZR5ProgClass::~ZR5ProgClass() = default;

void ZR5ProgClass::Clear(ProgramBlocksKey) {
    // Every member but the layer objects and the channel, as the constructor leaves it.
    Notes.value_.clear();
    layerCount_ = 0;
    categorySub_ = 0;
    categoryMain_ = 0;
    LayerCatM.value_ = {};
    LayerCatS.value_ = {};
    commonElements_ = {};
    commonBlock_ = {};
    Alg_Data.write({}) = {};
    QH7on.value_ = false;
    // Leaves no organ block at all, which the optional tells apart from a kept but empty one.
    QH7_Data.value_.reset();
    GlobalsON.value_ = false;
    organBlock_ = {};
    info_ = {};
    idAux1_ = 0;
    idAux2_ = 0;
    idInsert_ = 0;
    idLayInsert_ = {};
    LayFXMode.value_ = {};
    idAlg_ = {};
    versionMajor_ = 0;
    versionMinor_ = 0;
    name_.clear();
    // Slots not reached yet stay unmade, so clearing builds no layers.
    LAY_X.clearMade(value_write_keys::LayerValues{});
    layerBlockCame_ = {};
    awaitingInstrumentCommon_ = false;
    DAT_VPS.value_ = {};
    DAT_ARP.value_ = {};
    DAT_PAD.value_ = {};
}

bool ZR5ProgClass::LayerBlockCame(int layer) const {
    return layer >= 0 && layer < kLayerSlots && layerBlockCame_[static_cast<std::size_t>(layer)];
}

void ZR5ProgClass::ForgetLayerBlocks() {
    layerBlockCame_ = {};
    // Also cancels a pending wait, so AwaitInstrumentCommon has to be called after this, not
    // before.
    awaitingInstrumentCommon_ = false;
}

void ZR5ProgClass::AwaitInstrumentCommon() { awaitingInstrumentCommon_ = true; }

// The caller must have checked that layer is 0..32; the index is used as it is.
void ZR5ProgClass::layerBlockTaken(int layer) { layerBlockCame_[static_cast<std::size_t>(layer)] = true; }

std::string ZR5ProgClass::ProgramName() const { return MacModule::WithoutPad(pName); }

void ZR5ProgClass::Rename(ProgramBlocksKey, const std::string& name) { name_ = name; }

void ZR5ProgClass::SetLayerCount(ProgramBlocksKey, int count) { layerCount_ = count; }

void ZR5ProgClass::SetCategory(ProgramBlocksKey, int main) { categoryMain_ = main; }

void ZR5ProgClass::SetSubCategory(ProgramBlocksKey, int sub) { categorySub_ = sub; }

void ZR5ProgClass::CopyFrom_QH7(ProgramInEditKey, const platform::ByteBuffer& block) { organBlock_ = block; }

void ZR5ProgClass::CopyFrom_Info(ProgramBlocksKey, const platform::ByteBuffer& block) { info_ = block; }

void ZR5ProgClass::CopyFrom_VPS(ProgramBlocksKey, const platform::ByteBuffer& block) { DAT_VPS.value_ = block; }

void ZR5ProgClass::CopyFrom_ARP(ProgramBlocksKey, const platform::ByteBuffer& block) { DAT_ARP.value_ = block; }

void ZR5ProgClass::CopyFrom_PAD(ProgramBlocksKey, const platform::ByteBuffer& block) { DAT_PAD.value_ = block; }

void ProgramInEditWrites::putCommonElement(Key, ZR5ProgClass& program, int n, int value) {
    if (n >= 0 && n < ZR5ProgClass::kCommonElements) program.commonElements_[static_cast<std::size_t>(n)] = value;
}

void ProgramInEditWrites::putCommonElements(Key, ZR5ProgClass& program,
                                            const std::array<int, ZR5ProgClass::kCommonElements>& values) {
    program.commonElements_ = values;
}

void ProgramInEditWrites::putCommonBlock(Key, ZR5ProgClass& program, const platform::ByteBuffer& block) {
    // CMN_E and the named fields keep their old values until SetCommonEXP runs.
    program.commonBlock_ = block;
}

void ProgramInEditWrites::putEffectIds(Key, ZR5ProgClass& program, int insert, int aux1, int aux2) {
    // CollectCommon copies the ids from CMN_E over these fields, so ids put here alone do not
    // survive it.
    program.idInsert_ = insert;
    program.idAux1_ = aux1;
    program.idAux2_ = aux2;
}

void ProgramInEditWrites::putVersion(Key, ZR5ProgClass& program, int major, int minor) {
    program.versionMajor_ = major;
    program.versionMinor_ = minor;
}

void ZR5ProgClass::BindChannel(int channel) {
    // Tested before anything changes, so a refused channel leaves the layers and channel_ as they
    // were.
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    LAY_X.bindChannel(channel);
    channel_ = channel;
}
