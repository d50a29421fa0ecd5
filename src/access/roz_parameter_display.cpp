// The parameter display of the spoken interface: a parameter row's label is resolved to a family
// and a number, the family's descriptor table gives the descriptor, which becomes the active one and
// fills the value chooser of the current style through its CEXE_ROZ; the value is then spoken.

#include <optional>
#include <string>
#include <string_view>

#include "access/roz_class.h"
#include "access/roz_parameter_resolution.h"
#include "editing/core/active_control.h"
#include "editing/layer/layer_values_in_store.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "params/control/parameter_control.h"
#include "model/parameters/parameter_store.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace {

namespace F = RozResolution;

using Lookup = StSVirPRGCont* (*)(int);
// The value the editor holds for a parameter number in its context (channel, layer or zone).
using Reader = std::optional<int> (*)(int number, int channel, int layerOrZone);
std::optional<int> stored(const parameter_store::Key& key) { return parameter_store::parameterStore().value(key); }

std::optional<int> layerValue(int n, int channel, int layer) { return stored(Layer_Module::LayerKey(channel, layer, n)); }
std::optional<int> commonValue(int n, int channel, int) { return stored(New_ProgramModule::CommonKey(channel, n)); }
std::optional<int> organValue(int n, int channel, int) { return stored(New_ProgramModule::OrganKey(channel, n)); }
// The master families' numbers are the master values' cells, which hold the effects values too.
std::optional<int> masterValue(int n, int, int) {
    const auto value = New_MasterModule::masterValue(n);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}
std::optional<int> zoneValue(int n, int, int zone) { return New_SetupModule::SetupValue(zone, n); }
// The setup-wide values (common, effects, EQ and compressor) live in row 0.
std::optional<int> setupWideValue(int n, int, int) { return New_SetupModule::SetupValue(0, n); }

StSVirPRGCont* commonControl(int number) {
    auto& controls = parameterState().STSCOM;
    if (number < 0 || number >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(number)];
}

struct FamilyTable {
    std::string_view family;
    Lookup lookup;  // nullptr for a number whose slot holds no descriptor
    Reader value;
};

// The descriptor table of each family code.
constexpr FamilyTable kTables[] = {
    {F::kMasterTable, &New_MasterModule::masterControl, &masterValue},
    {F::kMasterMidi, &New_MasterModule::masterControl, &masterValue},
    {F::kMasterEffect, &New_MasterModule::masterControl, &masterValue},
    {F::kSetupEffect, &New_SetupModule::setupControl, &setupWideValue},
    {F::kMasterEq, &New_MasterModule::masterControl, &masterValue},
    {F::kMasterCompressor, &New_MasterModule::masterControl, &masterValue},
    {F::kProgramCommon, &commonControl, &commonValue},
    {F::kLayer, &New_ProgramModule::layerControl, &layerValue},
    {F::kZone, &New_SetupModule::setupControl, &zoneValue},
    {F::kSetup, &New_SetupModule::setupControl, &setupWideValue},
    {F::kOrgan, &New_ProgramModule::organControl, &organValue},
};

const FamilyTable* tableOf(std::string_view family) {
    for (const FamilyTable& table : kTables) {
        if (table.family == family) return &table;
    }
    return nullptr;
}

}  // namespace

// A label that names no parameter, or a number whose slot holds no descriptor, changes nothing and
// speaks nothing: no descriptor is made active and no chooser is filled, so no value can be sent.
void RozClass::PARAM_DISPLAY(const std::string& label) {
    const std::optional<RozResolution::Target> target = RozResolution::Resolve(*this, label);
    if (!target) return;
    const FamilyTable* table = tableOf(target->family);
    const Lookup lookup = table ? table->lookup : nullptr;
    StSVirPRGCont* descriptor = lookup ? lookup(target->number) : nullptr;
    if (!descriptor) return;

    // The master families and the setup effects keep the context the last display left.
    VCH = target->channel.value_or(VCH);
    VLR = target->layer.value_or(target->zone.value_or(VLR));
    // A descriptor holds the value a page showed last; the chooser starts from the value the editor
    // holds now for this context, so that stepping it moves on from the parameter's real value.
    if (const std::optional<int> held = table->value(target->number, VCH, VLR)) descriptor->mValue = *held;
    ActiveControl::Take(descriptor);
    DSPL_STPPAR(*descriptor, VCH, VLR);

    // The choosers keep the table's slot rather than the descriptor itself, so a value chosen after
    // the tables were built again reaches the descriptor now there.
    const DescriptorRef source = [lookup, number = target->number] { return lookup(number); };
    ValueBoxL.Source = source;
    ValueBoxC.Source = source;
    descriptor->CEXE_ROZ(VCH, VLR);
    Speech_Module::Talk(editState().Pref_Control[3] != 0 ? ValueBoxC.Text : ValueBoxL.SelectedText());
}
