#include "model/objects/programs_in_edit/program_in_edit.h"

#include <stdexcept>

#include "model/objects/programs_in_edit/layer_object.h"

ZR5ProgClass::ZR5ProgClass() = default;

ZR5ProgClass::~ZR5ProgClass() = default;

void ZR5ProgClass::Clear() {
    // Every member but the layer objects and the channel, as the constructor leaves it.
    Notes.clear();
    ProgramLayerNo = 0;
    ProgramCatS = 0;
    ProgramCatM = 0;
    LayerCatM = {};
    LayerCatS = {};
    commonElements_ = {};
    commonBlock_ = {};
    Alg_Data = {};
    QH7on = false;
    QH7_Data.reset();
    GlobalsON = false;
    organBlock_ = {};
    DAT_I = {};
    ID_Aux1 = 0;
    ID_Aux2 = 0;
    ID_Insert = 0;
    ID_LayInsert = {};
    LayFXMode = {};
    ID_Alg = {};
    P_VersionMj = 0;
    P_VersionMn = 0;
    pName.clear();
    LAY_X.clearMade();
    DAT_VPS = {};
    DAT_ARP = {};
    DAT_PAD = {};
}

std::string ZR5ProgClass::ProgramName() const { return pName.substr(0, pName.find('\0')); }

void ZR5ProgClass::Rename(const std::string& name) { pName = name; }

void ZR5ProgClass::CopyFrom_QH7(ProgramInEditKey, const platform::ByteBuffer& block) { organBlock_ = block; }

void ZR5ProgClass::CopyFrom_Info(const platform::ByteBuffer& block) { DAT_I = block; }

void ZR5ProgClass::CopyFrom_VPS(const platform::ByteBuffer& block) { DAT_VPS = block; }

void ZR5ProgClass::CopyFrom_ARP(const platform::ByteBuffer& block) { DAT_ARP = block; }

void ZR5ProgClass::CopyFrom_PAD(const platform::ByteBuffer& block) { DAT_PAD = block; }

void ProgramInEditWrites::putCommonElement(Key, ZR5ProgClass& program, int n, int value) {
    if (n >= 0 && n < ZR5ProgClass::kCommonElements) program.commonElements_[static_cast<std::size_t>(n)] = value;
}

void ProgramInEditWrites::putCommonElements(Key, ZR5ProgClass& program,
                                            const std::array<int, ZR5ProgClass::kCommonElements>& values) {
    program.commonElements_ = values;
}

void ProgramInEditWrites::putCommonBlock(Key, ZR5ProgClass& program, const platform::ByteBuffer& block) {
    program.commonBlock_ = block;
}

void ZR5ProgClass::BindChannel(int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    LAY_X.bindChannel(channel);
    channel_ = channel;
}
