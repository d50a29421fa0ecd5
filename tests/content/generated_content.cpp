/*
 * Fills a store from all the factory texts and turns a store into a list of byte strings that can
 * be compared with ==. Loading goes on after a failure and adds each outcome to the one returned,
 * so a caller learns of every kind that failed.
 */
#include "content/generated_content.h"

#include "codec/tagged_records.h"
#include "files/data_folder/factory_presets.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"

namespace generated_content {

platform::Outcome loadEveryFactoryKind(ZR5Class& store) {
    platform::Outcome loaded = Preset_Module::Load_Factory_Presets_Programs(store);
    loaded += Preset_Module::Load_Factory_Presets_Setups(store);
    loaded += Preset_Module::Load_Factory_Presets_FXChains(store);
    loaded += Preset_Module::Load_Factory_Presets_Songs(store);
    loaded += Preset_Module::Load_Factory_Presets_KeyMaps(store);
    loaded += Preset_Module::Load_Factory_Presets_Algs(store);
    loaded += Preset_Module::Load_Factory_Presets_PatVel(store);
    loaded += Preset_Module::Load_Factory_Presets_PatShift(store);
    loaded += Preset_Module::Load_Factory_Presets_PatInt(store);
    // LoadTo_FX_Presets_All is given no text: it works from LoadedDATA in the shared file state,
    // which must therefore be set first. Whatever LoadedDATA held before is replaced.
    fileState().LoadedDATA = ZR5_File_Module::GET_DATA_FROM_FILE(
        RecordTags::kFXPresetBank.start, RecordTags::kFXPresetBank.end, Resource_Texts::FXPresetData());
    loaded += Load_Obj_from_File_Module::LoadTo_FX_Presets_All(store);
    return loaded;
}

namespace {

template <class Array>
void appendKind(std::vector<std::string>& image, const Array& cells) {
    // Empty cells are added too, lastId included, so a given position stands for the same kind and
    // id in every image.
    for (int id = 0; id <= cells.lastId(); ++id) image.push_back(cells[id].DATA.toString());
}

}  // namespace

std::vector<std::string> storeImage(const ZR5Class& store) {
    std::vector<std::string> image;
    appendKind(image, store.Program);
    appendKind(image, store.Setup);
    appendKind(image, store.FXXChain);
    appendKind(image, store.Alg);
    appendKind(image, store.Song);
    appendKind(image, store.KeyMap);
    appendKind(image, store.Patt_Vel);
    appendKind(image, store.Patt_Shift);
    appendKind(image, store.Patt_Int);
    appendKind(image, store.Sample);
    appendKind(image, store.FXpreset);
    return image;
}

}  // namespace generated_content
