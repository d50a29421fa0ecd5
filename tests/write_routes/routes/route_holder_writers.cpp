// A window file calls the writers of the store's own holders: a layer or organ value written
// without its check, announcement or send, a program's common values laid out and taken, a
// modulation source chosen beside the modulation window, the info pages and table taken beside the
// info window.
#include "editors/program/organ/organ_editor_window.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/modulation_sources.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/organ/virtual_parameter_entries_in_store.h"
#include "params/tables/pages/received_program_sections.h"

void windowWrites() {
    const std::array<int, New_ProgramModule::kCommonParameters> values{};
    (void)values;
#if ZR5_ROUTE == 1
    Layer_Module::StoreLayerValue(0, 0, 7, 1);
#elif ZR5_ROUTE == 2
    Layer_Module::StoreLayerValue({}, 0, 0, 7, 1);
#elif ZR5_ROUTE == 3
    New_ProgramModule::StoreOrganValue(0, 8, 1);
#elif ZR5_ROUTE == 4
    New_ProgramModule::APL_PrgCom(0, values);
#elif ZR5_ROUTE == 5
    New_ProgramModule::APL_PrgCom({}, 0, values);
#elif ZR5_ROUTE == 6
    ModToVP_module::ChangeModValue(7, 0, 0, 0, 0);
#elif ZR5_ROUTE == 7
    ModToVP_module::ChangeModValue({}, 7, 0, 0, 0, 0);
#elif ZR5_ROUTE == 8
    VP_Module::TakeCollectedBlocks(0, platform::ByteBuffer{}, platform::ByteBuffer{});
#elif ZR5_ROUTE == 9
    VP_Module::TakeCollectedBlocks({}, 0, platform::ByteBuffer{}, platform::ByteBuffer{});
#endif
}
