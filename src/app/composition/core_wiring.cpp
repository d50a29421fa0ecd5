// The core's own seams, wired once for the run: every parameter domain bound to the store with its
// sender, the seams the value controls read, and each domain's page and the core's other handlers.

#include "app/main_window/composition_root.h"

#include "editing/effects/effect_value_dispatch.h"
#include "editing/effects/effect_values_in_store.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/dsp_values_in_store.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/layer/layer_values_in_store.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "editing/program/organ/virtual_parameter_entries_in_store.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/base/setup_eq_send.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "params/control/parameter_domains.h"
#include "params/dsp/dsp_function_catalogue.h"
#include "params/labels/label_dispatchers.h"
#include "params/labels/layer_value_menus.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace app {

namespace {

using Step = void (*)();

// Each binds its domains' descriptions and senders.
constexpr Step kDomainBindings[] = {
    &SetupInEditDispatch::BindSetupValues,          // the setup's zones, base and effects
    &MasterDispatch::BindMasterValues,              // the master's common, MIDI and effects values
    &New_ProgramModule::BindProgramCommonValues,    // the program common values
    &Layer_Module::BindLayerValues,                 // the layer values
    &New_ProgramModule::BindOrganValues,            // organ mode
    &VP_Module::BindEntryValues,                    // the virtual-parameter entries
    &Alg_Fun_Module::BindDspValues,                 // the layers' DSP block values
    &New_FXModule::BindEffectValues,                // the effect rack, panels and modulation rows
};

// The parameter controls read the values of the programs in edit, which they show and edit.

constexpr Step kValueSeams[] = {
    &Alg_Fun_Module::installDspFunctionCatalogue,
    &LabelDispatchers::installLabelDispatchers,
};

constexpr Step kCoreHandlers[] = {
    &New_FXModule::InstallEffectDispatch,
    &New_ProgramModule::InstallProgramCommonDispatch,
    &New_ProgramModule::InstallLayerValueHandlers,
    &Alg_Fun_Module::InstallDspBlockKeys,
    &New_ProgramModule::InstallOrganValueHandlers,
    &VP_Module::InstallVirtualParameterDispatch,
    &SetupDisplay::Install,
    &New_SetupModule::InstallSetupPageHandlers,
    &New_MasterModule::InstallMasterPageHandlers,
    &SetupEqSend::Install,
    &Layer_Module::InstallLayerValueMenus,
};

}  // namespace

void bindParameterDomains() {
    for (const Step bind : kDomainBindings) bind();
}

void installValueSeams() {
    for (const Step install : kValueSeams) install();
}

void installCoreHandlers() {
    for (const Step install : kCoreHandlers) install();
}

}  // namespace app
