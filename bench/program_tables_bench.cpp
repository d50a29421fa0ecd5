// Time to build the program-common and layer parameter tables at start-up, with size-only pictures
// and with the Qt pictures that the program paints.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "model/core/change_hub.h"
#include "params/control/control_picture.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "widgets/controls/qt_control_picture.h"

namespace {

void buildTables(benchmark::State& state) {
    for (auto _ : state) {
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
    }
}

// Headless again: no picture maker stays attached.
void detachPictureMakers() {
    while (auto* maker = changeHub().view<ControlPictures::PictureMaker>()) changeHub().detach(maker);
}

}  // namespace

static void BM_BuildProgramTablesHeadless(benchmark::State& state) {
    detachPictureMakers();
    buildTables(state);
}
BENCHMARK(BM_BuildProgramTablesHeadless)->Unit(benchmark::kMillisecond);

static void BM_BuildProgramTablesWithQtPictures(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zr5_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    Widgets::installQtControlPictures();
    buildTables(state);
    detachPictureMakers();
}
BENCHMARK(BM_BuildProgramTablesWithQtPictures)->Unit(benchmark::kMillisecond);
