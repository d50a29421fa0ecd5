// The parameter display of the spoken interface: a parameter row's label is resolved to a family
// and a number, the family's descriptor table gives the descriptor, which becomes the active one and
// fills the value chooser of the current style through its CEXE_ROZ; the value is then spoken.

#include <optional>
#include <string>
#include <string_view>

#include "access/roz_class.h"
#include "access/roz_parameter_resolution.h"
#include "model/edit_state.h"
#include "model/speech_module.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/layer_parameter_table.h"
#include "params/tables/master_parameter_table.h"
#include "params/tables/organ_mode_table.h"
#include "params/tables/setup_control_table.h"

namespace {

namespace F = RozResolution;

using Lookup = StSVirPRGCont* (*)(int);

StSVirPRGCont* commonControl(int number) {
    auto& controls = parameterState().STSCOM;
    if (number < 0 || number >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(number)];
}

struct FamilyTable {
    std::string_view family;
    Lookup lookup;  // nullptr for a number whose slot holds no descriptor
};

// The descriptor table of each family code.
constexpr FamilyTable kTables[] = {
    {F::kMasterTable, &New_MasterModule::masterControl},
    {F::kMasterMidi, &New_MasterModule::masterControl},
    {F::kMasterEffect, &New_MasterModule::masterControl},
    {F::kSetupEffect, &New_SetupModule::setupControl},
    {F::kMasterEq, &New_MasterModule::masterControl},
    {F::kMasterCompressor, &New_MasterModule::masterControl},
    {F::kProgramCommon, &commonControl},
    {F::kLayer, &New_ProgramModule::layerControl},
    {F::kZone, &New_SetupModule::setupControl},
    {F::kSetup, &New_SetupModule::setupControl},
    {F::kOrgan, &New_ProgramModule::organControl},
};

Lookup tableOf(std::string_view family) {
    for (const FamilyTable& table : kTables) {
        if (table.family == family) return table.lookup;
    }
    return nullptr;
}

}  // namespace

// A label that names no parameter, or a number whose slot holds no descriptor, changes nothing and
// speaks nothing: no descriptor is made active and no chooser is filled, so no value can be sent.
void RozClass::PARAM_DISPLAY(const std::string& label) {
    const std::optional<RozResolution::Target> target = RozResolution::Resolve(*this, label);
    if (!target) return;
    const Lookup lookup = tableOf(target->family);
    StSVirPRGCont* descriptor = lookup ? lookup(target->number) : nullptr;
    if (!descriptor) return;

    // The master families and the setup effects keep the context the last display left.
    VCH = target->channel.value_or(VCH);
    VLR = target->layer.value_or(target->zone.value_or(VLR));
    parameterState().STSACT = descriptor;
    parameterState().ACT_READY = true;
    DSPL_STPPAR(*descriptor, VCH, VLR);

    // The choosers keep the table's slot rather than the descriptor itself, so a value chosen after
    // the tables were built again reaches the descriptor now there.
    const DescriptorRef source = [lookup, number = target->number] { return lookup(number); };
    ValueBoxL.Source = source;
    ValueBoxC.Source = source;
    descriptor->CEXE_ROZ(VCH, VLR);
    Speech_Module::Talk(editState().Pref_Control[3] != 0 ? ValueBoxC.Text : ValueBoxL.SelectedText());
}
