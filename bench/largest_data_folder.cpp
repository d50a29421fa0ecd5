#include "largest_data_folder.h"

#include <cstdio>
#include <memory>
#include <string>

#include "bench_support.h"
#include "codec/object_kinds.h"
#include "files/data_folder/bank_texts.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace bench {

namespace {

using ObjectKinds::Kind;
using platform::ByteBuffer;

// The kinds written as soon as objects of their kind arrive, by their object-message kind code.
constexpr int kWrittenOnReceipt[] = {ObjectKinds::kKindSong,           ObjectKinds::kKindKeyMap,
                                     ObjectKinds::kKindShiftPattern,   ObjectKinds::kKindVelocityPattern,
                                     ObjectKinds::kKindIntonation,     ObjectKinds::kKindEffectPreset,
                                     ObjectKinds::kKindSample};

// The resource files the data folder's start-up load reads besides the folder.
constexpr const char* kResourcesLoaded[] = {"ZR5N_ProgramData.dat", "ZR5N_AlgData.dat", "ZR5N_SetupData.dat"};

// A sample setting as small as the factory key maps: a name and two bytes.
constexpr std::size_t kSampleBodyBytes = 2;

// The size an id gets from a mix: ids are spread over the mix by a stride prime to 100.
int sizeFor(int id, const SizeShare* mix, std::size_t rows) {
    int slot = (id * 37) % 100;
    for (std::size_t i = 0; i < rows; ++i) {
        if (slot < mix[i].per100) return mix[i].count;
        slot -= mix[i].per100;
    }
    return mix[rows - 1].count;
}

ByteBuffer nameOf(const char* kind, int id) {
    char name[21];
    std::snprintf(name, sizeof name, "%s %04d", kind, id);
    return ByteBuffer::fromString(name);
}

// The ids of the objects that hold bytes.
template <class Array>
std::vector<int> filledIds(const Array& cells) {
    std::vector<int> ids;
    for (int id = 1; id <= cells.lastId(); ++id) {
        if (!cells[id].DATA.empty()) ids.push_back(id);
    }
    return ids;
}

int lastIdOf(Kind kind) { return ObjectKinds::row(kind).bankTextLastId; }

// Every id 1..last takes the bytes of one of the filled objects (they cycle), renamed when the kind
// has names.
template <class Array, class Shape>
void fillKind(Array& cells, Kind kind, const char* name, Shape shape) {
    const std::vector<int> models = filledIds(cells);
    if (models.empty()) return;
    std::vector<ByteBuffer> copies;
    for (int id : models) copies.push_back(cells[id].DATA);
    for (int id = 1; id <= lastIdOf(kind); ++id) {
        auto& object = cells.write(test_seam::key, id);
        object.DATA = copies[static_cast<std::size_t>(id) % copies.size()];
        if (name) object.ReName(nameOf(name, id));
        shape(object, id);
    }
}

void keepShape(auto&, int) {}

void programLayers(ObjProgramClass& program, int id) {
    const int layers = sizeFor(id, kProgramLayerMix, std::size(kProgramLayerMix));
    while (program.FUN_Layer_Count() < layers) program.Layer_Insert(program.FUN_Layer_Count());
    while (program.FUN_Layer_Count() > layers) program.Layer_Delete(program.FUN_Layer_Count() - 1);
}

void setupZones(ObjSetupClass& setup, int id) {
    const int zones = sizeFor(id, kSetupZoneMix, std::size(kSetupZoneMix));
    while (setup.FUN_Zone_Count() < zones && setup.Zone_Insert(setup.FUN_Zone_Count())) {
    }
    while (setup.FUN_Zone_Count() > zones && setup.Zone_Delete(setup.FUN_Zone_Count() - 1)) {
    }
}

void addSamples(ZR5Class& store) {
    for (int id = 1; id <= lastIdOf(Kind::Sample); ++id) store.Sample.write(test_seam::key, id).PUT(ByteBuffer(kSampleBodyBytes), nameOf("Sample", id));
}

// The factory objects of every kind, as a first start loads them from an empty folder.
void loadFactory(ZR5Class& store) {
    privatePreferences();
    resetFileState();
    editState().ZR5OBJ = &store;
    require(ZR5_File_Module::PreLoad_ZR5());
}

}  // namespace

void fillLargestStore(ZR5Class& store) {
    fillKind(store.Program, Kind::Program, "Program", programLayers);
    fillKind(store.Setup, Kind::Setup, "Multi", setupZones);
    fillKind(store.FXXChain, Kind::FXChain, "Chain", keepShape<ObjFXChainClass>);
    fillKind(store.Alg, Kind::Alg, nullptr, keepShape<ObjAlgClass>);
    fillKind(store.Song, Kind::Song, "Song", keepShape<ObjSongClass>);
    fillKind(store.KeyMap, Kind::KeyMap, "Key map", keepShape<ObjKeyMapClass>);
    fillKind(store.Patt_Vel, Kind::PatVel, "Velocity", keepShape<ObjPatVelClass>);
    fillKind(store.Patt_Shift, Kind::PatShift, "Shift", keepShape<ObjPatShiftClass>);
    fillKind(store.Patt_Int, Kind::PatInt, "Tuning", keepShape<ObjPatIntClass>);
    fillKind(store.FXpreset, Kind::FXPreset, "Preset", keepShape<ObjFXPresetClass>);
    addSamples(store);
}

DataFolderFiles filesOf(const std::filesystem::path& folder) {
    DataFolderFiles found{folder, {}, 0};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        found.files.push_back(entry.path());
        found.bytes += entry.file_size();
    }
    return found;
}

std::vector<std::string> filesTheLoadReads(const DataFolderFiles& folder) {
    std::vector<std::string> files;
    for (const auto& file : folder.files) files.push_back(file.string());
    for (const char* name : kResourcesLoaded) files.push_back((executableFolder() / "resources" / name).string());
    return files;
}

const DataFolderFiles& largestDataFolder() {
    static const DataFolderFiles written = [] {
        printDialogs();
        auto store = std::make_unique<ZR5Class>();
        loadFactory(*store);
        fillLargestStore(*store);
        require(ZR5_File_Module::PreSave_App());
        for (int kind : kWrittenOnReceipt) require(ZR5_File_Module::FILE_OBJ_SAVE(kind));
        editState().ZR5OBJ = nullptr;
        resetFileState();
        return filesOf(ZR5_File_Module::DataFolder());
    }();
    return written;
}

}  // namespace bench
