#include "editing/program/pages/program_common_refresh.h"

#include <array>
#include <cstddef>

#include "editing/layer/layer_page_window.h"
#include "editing/program/pages/program_global_rows.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

constexpr int kGlobalsGroup = 100;
constexpr int kGlobalsOrganGroup = 101;

// The window that redraws a common control of a group. The common page's groups (100, 102, 104,
// 110, 112, 122, 200) have no route here: the page redraws from the store's announcement of the key.
enum class Shown { OrganEditor, Sliders, LayerPage };

struct Route {
    int group;
    Shown on;
};

constexpr std::array<Route, 13> kRoutes{{
    {101, Shown::OrganEditor}, {111, Shown::OrganEditor}, {113, Shown::OrganEditor},
    {115, Shown::OrganEditor}, {116, Shown::OrganEditor}, {119, Shown::OrganEditor},
    {121, Shown::OrganEditor}, {123, Shown::OrganEditor}, {114, Shown::Sliders},
    {117, Shown::LayerPage},   {118, Shown::LayerPage},   {120, Shown::LayerPage},
    {124, Shown::LayerPage},
}};

void redrawOn(Subject window, int channel, int parameter) { changeHub().notify({window, channel, kAny, parameter}); }

void redraw(Shown on, int channel, int parameter) {
    switch (on) {
        case Shown::OrganEditor: redrawOn(Subject::OrganEditorControl, channel, parameter); break;
        case Shown::Sliders: redrawOn(Subject::SliderControl, channel, parameter); break;
        case Shown::LayerPage:
            // The layer page listens while it is hidden too; only an open page is asked to redraw.
            if (Declaration_Module::LAYR_Win()) redrawOn(Subject::LayerPageControl, channel, parameter);
            break;
    }
}

void askCommonSection(int channel) {
    if (MIDI_Module::OnLine()) DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

}  // namespace

void PCMN_Update(int channel, int parameter) {
    if (channel < 0 || channel >= kChannels || parameter < 0 || parameter >= kCommonParameters) return;
    const int group = parameterState().STSCOM[static_cast<std::size_t>(parameter)].Group;
    if (group == kGlobalsGroup) PRGGLB_SET_L();
    if (group == kGlobalsOrganGroup) PRGGLB_SET_K();
    if (group == kGlobalsGroup || group == kGlobalsOrganGroup) askCommonSection(channel);
    for (const Route& route : kRoutes) {
        if (route.group == group) redraw(route.on, channel, parameter);
    }
}

}  // namespace New_ProgramModule
