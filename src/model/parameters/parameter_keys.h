#pragma once
// The parameter store's keys, made in this one place for every domain: which of the key's parts
// (unit, layer, parameter) each domain fills, and with what. Every reader and writer of a value,
// the controls among them, names the value by the key made here.

#include "model/parameters/domain_codes.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"

namespace parameter_keys {

namespace D = ParameterDomains;
using parameter_store::Key;

// A layer value of the program on a channel. Both views of a layer element (the output panel's
// second view of Level) name the one value.
constexpr Key layerKey(int channel, int layer, int parameter) {
    return {D::kLayer, channel, layer, layer_parameters::viewedParameter(parameter)};
}
// A DSP block value of a layer, by its layer element number.
constexpr Key dspKey(int channel, int layer, int element) { return {D::kDspBlocks, channel, layer, element}; }
constexpr Key commonKey(int channel, int parameter) { return {D::kProgramCommon, channel, 0, parameter}; }
constexpr Key organKey(int channel, int parameter) { return {D::kOrganMode, channel, 0, parameter}; }
// An entry's value in the virtual parameter table of the program in edit on a channel, by its
// entry control's element (200 + entry).
constexpr Key entryKey(int channel, int element) { return {D::kInfoPage, channel, 0, element}; }

// The effect values of a chain: a box's rack value, a panel cell, a modulation row's field.
constexpr Key rackKey(int chainCode, int box, int index) { return {D::kEffectRack, chainCode, box, index}; }
constexpr Key panelKey(int chainCode, int cell) { return {D::kEffectPanels, chainCode, 0, cell}; }
constexpr Key modulationKey(int chainCode, int row, int column) {
    return {D::kEffectModulation, chainCode, row, column};
}

// The master in edit: a common or MIDI value, and an effects value by its control's number.
constexpr Key masterKey(int parameter) { return {D::kMaster, 0, 0, parameter}; }
constexpr Key masterEffectsKey(int number) { return {D::kMasterEffects, 0, 0, number}; }

// The setup in edit: a zone's value, a base value, an effects value by its control's number.
constexpr Key zoneKey(int zone, int parameter) { return {D::kSetup, zone, 0, parameter}; }
constexpr Key setupBaseKey(int number) { return {D::kSetupBase, 0, 0, number}; }
constexpr Key setupEffectsKey(int number) { return {D::kSetupEffects, 0, 0, number}; }

}  // namespace parameter_keys
