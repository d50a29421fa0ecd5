/*
 * Sets up the program in edit, swaps its raw blocks and ties its layers to a channel. The block
 * copies here store bytes as given, with no length check or expansion.
 */
#include "model/program_in_edit.h"

#include <stdexcept>

#include "model/layer_object.h"

ZR5ProgClass::ZR5ProgClass() {
    // Filling every slot here lets BindChannel use the layers without a null check.
    for (auto& layer : LAY_X) layer = std::make_unique<LayerIntClass>();
}

ZR5ProgClass::~ZR5ProgClass() = default;

// Rename may store a NUL, so the name is cut on reading; without one, the whole name returns.
std::string ZR5ProgClass::ProgramName() const { return pName.substr(0, pName.find('\0')); }

void ZR5ProgClass::Rename(const std::string& name) { pName = name; }

void ZR5ProgClass::CopyFrom_QH7(const platform::ByteBuffer& block) { DAT_K = block; }

void ZR5ProgClass::CopyFrom_Info(const platform::ByteBuffer& block) { DAT_I = block; }

void ZR5ProgClass::CopyFrom_VPS(const platform::ByteBuffer& block) { DAT_VPS = block; }

void ZR5ProgClass::CopyFrom_ARP(const platform::ByteBuffer& block) { DAT_ARP = block; }

void ZR5ProgClass::CopyFrom_PAD(const platform::ByteBuffer& block) { DAT_PAD = block; }

void ZR5ProgClass::BindChannel(int channel) {
    // Checked first, so a refused channel changes no layer.
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    for (auto& layer : LAY_X) layer->SetChannel(channel);
    channel_ = channel;
}
