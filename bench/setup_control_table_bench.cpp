// Speed of the setup control table's start-up build and of the zone page layout, which run at
// every editor start and every opening of the zone page.

#include <benchmark/benchmark.h>

#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

static void BM_SetupControlTableStartUpBuild(benchmark::State& state) {
    for (auto _ : state) New_SetupModule::Initialize_STSSTP();
    resetParameterState();
}
BENCHMARK(BM_SetupControlTableStartUpBuild);

static void BM_ZonePageLayout(benchmark::State& state) {
    New_SetupModule::Initialize_STSSTP();
    for (auto _ : state) New_SetupModule::Initialize_STSSTP_IF_zone();
    resetParameterState();
}
BENCHMARK(BM_ZonePageLayout);
