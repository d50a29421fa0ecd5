// Speed of what the start-up reads from files: the factory objects loaded into a fresh store when
// the data folder is empty (a first start), and the effect definition tables cut from the
// resources. Both run before the main window opens. The benchmark uses the resources folder the
// build generates beside it, and a private empty preferences folder.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "files/data_folder.h"
#include "files/file_state.h"
#include "model/resource_texts.h"
#include "model/object_store.h"
#include "model/edit_state.h"
#include "params/effects/fx_definitions.h"

static void BM_FirstStartFactoryLoad(benchmark::State& state) {
    bench::privatePreferences();
    int programs = 0;
    for (auto _ : state) {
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
