// Speed of what the start-up reads from files: the factory objects loaded into a fresh store when
// the data folder is empty (a first start), and the effect definition tables cut from the
// resources. Both run before the main window opens. The benchmark uses the resources folder the
// build generates beside it; the factory load runs in an empty preferences folder of its own (the
// run's holds the largest data folder), removed afterwards, and reads the resource files again at
// every run, as a first start does. Both repeat in one process, so that memory freed by one run is
// reused by the next: the first load of the largest folder in a fresh process is the first-load
// benchmark's (data_folder_load_bench.cpp).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/effects/fx_definitions.h"

static void BM_FirstStartFactoryLoad(benchmark::State& state) {
    const std::filesystem::path empty = bench::privatePreferences() / "first-start";
    std::filesystem::create_directories(empty);
    setenv("XDG_CONFIG_HOME", empty.c_str(), 1);
    int programs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Resource_Texts::reset();
        state.ResumeTiming();
        auto store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        bench::require(ZR5_File_Module::PreLoad_ZR5());
        benchmark::DoNotOptimize(store.get());
        programs = 0;
        for (int id = 0; id <= store->Program.lastId(); ++id) programs += store->Program[id].OK() ? 1 : 0;
        editState().ZR5OBJ = nullptr;
    }
    state.counters["programs"] = programs;
    resetFileState();
    bench::privatePreferences();  // XDG_CONFIG_HOME is the run's folder again
    std::filesystem::remove_all(empty);
}
BENCHMARK(BM_FirstStartFactoryLoad)->Unit(benchmark::kMillisecond);

static void BM_EffectDefinitionTablesReadAndCut(benchmark::State& state) {
    for (auto _ : state) {
        Resource_Texts::reset();
        benchmark::DoNotOptimize(FX_Module::parameterRecordCount(1));
    }
    FX_Module::resetDefinitions();
}
BENCHMARK(BM_EffectDefinitionTablesReadAndCut)->Unit(benchmark::kMillisecond);
