#pragma once
// What the tests of the layer page's drawn panels share: the layer and program-common descriptor
// tables built, the programs in edit made, the value arrays installed, a page on each of the two
// domains that records what reaches its handler, and the current channel and layer of the test.
// Everything goes back to the start-up state when the fixture goes.

#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/parameter_control_globals.h"
#include "widgets/controls/qt_control_picture.h"

namespace layer_panel_fixture {

// The edits and value menus a domain's handler was handed, in order.
struct RecordingPage : ParameterDomains::DomainPage {
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back(e); }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override { menus.push_back(e); }
    // Whether parameter `index` reached the handler, as an edit or a menu.
    bool reached(int index) const {
        for (const auto& e : edits)
            if (e.index == index) return true;
        for (const auto& e : menus)
            if (e.index == index) return true;
        return false;
    }
    // The parameters that reached it, edits then menus.
    std::vector<int> reachedIndices() const {
        std::vector<int> out;
        for (const auto& e : edits) out.push_back(e.index);
        for (const auto& e : menus) out.push_back(e.index);
        return out;
    }
    void clear() {
        edits.clear();
        menus.clear();
    }
    std::vector<ParameterDomains::ParameterEvent> edits;
    std::vector<ParameterDomains::ParameterEvent> menus;
};

class LayerPanelFixture : public test_support::ParameterControlGlobals {
protected:
    LayerPanelFixture(int channel, int layer) {
        resetParameterState();
        resetEditState();
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSCOM_zr5();
        Program_Banks_Module::MakeEditPrograms();
        ParameterDomains::attachPage(&layerPage, ParameterDomains::kLayer);
        ParameterDomains::attachPage(&commonPage, ParameterDomains::kProgramCommon);
        editState().CUR_CHANNEL = channel;
        editState().CUR_LAYER = layer;
    }
    ~LayerPanelFixture() override {
        ParameterDomains::detachPage(&commonPage, ParameterDomains::kProgramCommon);
        ParameterDomains::detachPage(&layerPage, ParameterDomains::kLayer);
        resetParameterState();
        resetEditState();
    }

    static StSVirPRGCont& lay(int n) { return *New_ProgramModule::layerControl(n); }
    static StSVirPRGCont& com(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }
    static QRect rectOf(const StSVirPRGCont& d) { return {d.Left, d.Top, d.width, d.Height}; }
    static QPoint centreOf(const QRect& r) { return {r.left() + r.width() / 2, r.top() + r.height() / 2}; }
    static QPoint centreOf(const StSVirPRGCont& d) { return centreOf(rectOf(d)); }

    RecordingPage layerPage;
    RecordingPage commonPage;
};

}  // namespace layer_panel_fixture
