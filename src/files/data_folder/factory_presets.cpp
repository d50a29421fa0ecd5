#include "files/data_folder/factory_presets.h"

#include <cmath>
#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace Preset_Module {

namespace {

namespace Loader = Load_Obj_from_File_Module;
using ObjectKinds::Kind;

// The highest id a factory text holds: its last four bytes read as a decimal number.
int highestId(const std::string& text) {
    constexpr std::size_t kDigits = 4;
    const std::size_t from = text.size() > kDigits ? text.size() - kDigits : 0;
    return static_cast<int>(std::trunc(DecimalText::leadingNumber(std::string_view(text).substr(from))));
}

// Loads the records of ids 1 to the text's highest id of one kind from its factory text.
platform::Outcome loadFactory(ZR5Class& store, ObjectKinds::Kind kind, const std::string& text) {
    fileState().LoadedDATA = text;
    return Loader::LoadTo_Kind_All(store, kind, 1, highestId(text));
}

// One step of the extra loading: the text from the first marker at or after a 1-based position
// (the whole text when there is none) and the range it holds.
struct ExtraStep {
    const std::string& (*text)();
    const char* marker;
    std::size_t searchFrom;
    ObjectKinds::Kind kind;
    int first;
    int last;
};

platform::Outcome loadExtra(ZR5Class& store, const ExtraStep& step) {
    const std::string& text = step.text();
    const std::size_t at = text.find(step.marker, step.searchFrom - 1);
    fileState().LoadedDATA = at == std::string::npos ? text : text.substr(at);
    return Loader::LoadTo_Kind_All(store, step.kind, step.first, step.last, Loader::Fill::EmptyCellsOnly);
}

}  // namespace

platform::Outcome Load_Factory_Presets_Songs(ZR5Class& store) {
    return loadFactory(store, Kind::Song, Resource_Texts::ZR5N_SongData());
}
platform::Outcome Load_Factory_Presets_Programs(ZR5Class& store) {
    return loadFactory(store, Kind::Program, Resource_Texts::ZR5N_ProgramData());
}
platform::Outcome Load_Factory_Presets_Setups(ZR5Class& store) {
    return loadFactory(store, Kind::Setup, Resource_Texts::ZR5N_SetupData());
}
platform::Outcome Load_Factory_Presets_FXChains(ZR5Class& store) {
    return loadFactory(store, Kind::FXChain, Resource_Texts::ZR5N_FXChainData());
}
platform::Outcome Load_Factory_Presets_KeyMaps(ZR5Class& store) {
    return loadFactory(store, Kind::KeyMap, Resource_Texts::ZR5N_KeyMapData());
}
platform::Outcome Load_Factory_Presets_PatVel(ZR5Class& store) {
    return loadFactory(store, Kind::PatVel, Resource_Texts::ZR5N_PatVelData());
}
platform::Outcome Load_Factory_Presets_PatShift(ZR5Class& store) {
    return loadFactory(store, Kind::PatShift, Resource_Texts::ZR5N_PatShiftData());
}
platform::Outcome Load_Factory_Presets_PatInt(ZR5Class& store) {
    return loadFactory(store, Kind::PatInt, Resource_Texts::ZR5N_PatIntData());
}
platform::Outcome Load_Factory_Presets_Algs(ZR5Class& store) {
    return loadFactory(store, Kind::Alg, Resource_Texts::ZR5N_AlgData());
}

platform::Outcome Load_Extras() { return Load_Extra_ZRN(); }

platform::Outcome Load_Extra_ZRN() {
    ZR5Class* store = editState().ZR5OBJ;
    if (!store) return {};
    static const ExtraStep kSteps[] = {
        {&Resource_Texts::ZR5N_ProgramData, "4095", 1000, Kind::Program, 4096, 4223},
        {&Resource_Texts::ZR5N_ProgramData, "3699", 1000, Kind::Program, 3700, 3739},
        {&Resource_Texts::ZR5N_ProgramData, "3199", 1000, Kind::Program, 3200, 3590},
        {&Resource_Texts::ZR5N_AlgData, "3199", 100, Kind::Alg, 3200, 3590},
        {&Resource_Texts::ZR5N_SetupData, "3199", 1000, Kind::Setup, 3200, 3249},
    };
    platform::Outcome loaded;
    for (const ExtraStep& step : kSteps) loaded += loadExtra(*store, step);
    return loaded;
}

}  // namespace Preset_Module
