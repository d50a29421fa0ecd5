#include "files/factory_presets.h"

#include <cmath>
#include <string>

#include "codec/decimal_text.h"
#include "files/record_readers.h"
#include "files/file_state.h"
#include "model/resource_texts.h"
#include "model/object_store.h"
#include "model/edit_state.h"

namespace Preset_Module {

namespace {

namespace Loader = Load_Obj_from_File_Module;

// The highest id a factory text holds: its last four bytes read as a decimal number.
int highestId(const std::string& text) {
    constexpr std::size_t kDigits = 4;
    const std::size_t from = text.size() > kDigits ? text.size() - kDigits : 0;
    return static_cast<int>(std::trunc(DecimalText::leadingNumber(std::string_view(text).substr(from))));
}

// Makes the factory text the loaded text and answers the highest id to read.
int loadText(const std::string& text) {
    fileState().LoadedDATA = text;
    return highestId(text);
}

// One step of the extra loading: the text from the first marker at or after a 1-based position
// (the whole text when there is none) and the range it holds.
struct ExtraStep {
    const std::string& (*text)();
    const char* marker;
    std::size_t searchFrom;
    enum Kind { Programs, Algorithms, Setups } kind;
    int first;
    int last;
};

void loadExtra(ZR5Class& store, const ExtraStep& step) {
    const std::string& text = step.text();
    const std::size_t at = text.find(step.marker, step.searchFrom - 1);
    fileState().LoadedDATA = at == std::string::npos ? text : text.substr(at);
    constexpr auto kEmptyOnly = Loader::Fill::EmptyCellsOnly;
    switch (step.kind) {
        case ExtraStep::Programs: Loader::LoadTo_Program_All(store, step.first, step.last, false, kEmptyOnly); break;
        case ExtraStep::Algorithms: Loader::LoadTo_Alg_All(store, step.first, step.last, kEmptyOnly); break;
        case ExtraStep::Setups: Loader::LoadTo_Setup_All(store, step.first, step.last, false, kEmptyOnly); break;
    }
}

}  // namespace

void Load_Factory_Presets_Songs(ZR5Class& store) {
    Loader::LoadTo_Song_All(store, 1, loadText(Resource_Texts::ZR5N_SongData()));
}
void Load_Factory_Presets_Programs(ZR5Class& store) {
    Loader::LoadTo_Program_All(store, 1, loadText(Resource_Texts::ZR5N_ProgramData()), false);
}
void Load_Factory_Presets_Setups(ZR5Class& store) {
    Loader::LoadTo_Setup_All(store, 1, loadText(Resource_Texts::ZR5N_SetupData()), false);
}
void Load_Factory_Presets_FXChains(ZR5Class& store) {
    Loader::LoadTo_FXChain_All(store, 1, loadText(Resource_Texts::ZR5N_FXChainData()), false);
}
void Load_Factory_Presets_KeyMaps(ZR5Class& store) {
    Loader::LoadTo_Keymap_All(store, 1, loadText(Resource_Texts::ZR5N_KeyMapData()));
}
void Load_Factory_Presets_PatVel(ZR5Class& store) {
    Loader::LoadTo_Pat_Vel_All(store, 1, loadText(Resource_Texts::ZR5N_PatVelData()));
}
void Load_Factory_Presets_PatShift(ZR5Class& store) {
    Loader::LoadTo_Pat_Shift_All(store, 1, loadText(Resource_Texts::ZR5N_PatShiftData()));
}
void Load_Factory_Presets_PatInt(ZR5Class& store) {
    Loader::LoadTo_Pat_Int_All(store, 1, loadText(Resource_Texts::ZR5N_PatIntData()));
}
void Load_Factory_Presets_Algs(ZR5Class& store) {
    Loader::LoadTo_Alg_All(store, 1, loadText(Resource_Texts::ZR5N_AlgData()));
}

void Load_Extras() { Load_Extra_ZRN(); }

void Load_Extra_ZRN() {
    ZR5Class* store = editState().ZR5OBJ;
    if (!store) return;
    static const ExtraStep kSteps[] = {
        {&Resource_Texts::ZR5N_ProgramData, "4095", 1000, ExtraStep::Programs, 4096, 4223},
        {&Resource_Texts::ZR5N_ProgramData, "3699", 1000, ExtraStep::Programs, 3700, 3739},
        {&Resource_Texts::ZR5N_ProgramData, "3199", 1000, ExtraStep::Programs, 3200, 3590},
        {&Resource_Texts::ZR5N_AlgData, "3199", 100, ExtraStep::Algorithms, 3200, 3590},
        {&Resource_Texts::ZR5N_SetupData, "3199", 1000, ExtraStep::Setups, 3200, 3249},
    };
    for (const ExtraStep& step : kSteps) loadExtra(*store, step);
}

}  // namespace Preset_Module
