#pragma once
// Fixture of the program-common panel tests: the program-common table built afresh with Qt pictures,
// and a page that keeps each edit in the channel's value array, the way the common page handler
// does, so that a redraw shows the edited value.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "support/parameter_control_globals.h"
#include "widgets/controls/qt_control_picture.h"

namespace common_panel_test {

using ParameterDomains::ParameterEvent;
using ParameterDomains::ValueArray;

class StoringCommonPage : public ParameterDomains::DomainPage, public ParameterDomains::ValueArrays {
public:
    void ValueChanged(const ParameterEvent& e) override {
        edits.emplace_back(e.index, e.value);
        values[{e.channel, e.index}] = e.value;
    }
    void ShowMenu(const ParameterEvent& e) override { menus.emplace_back(e.channel, e.index); }
    std::optional<int> read(ValueArray array, int i, int j, int /*k*/) const override {
        if (array != ValueArray::PRG_COM) return std::nullopt;
        const auto found = values.find({i, j});
        return found == values.end() ? std::optional<int>(0) : found->second;
    }

    std::map<std::pair<int, int>, int> values;  // (channel, parameter) -> value
    std::vector<std::pair<int, int>> edits;     // (parameter, value)
    std::vector<std::pair<int, int>> menus;     // value menus opened: (channel, parameter)
};

class CommonPanelTest : public test_support::ParameterControlGlobals {
protected:
    CommonPanelTest() {
        resetParameterState();
        resetEditState();
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSCOM_zr5();
        ParameterDomains::attachPage(&page, ParameterDomains::kProgramCommon);
        ParameterDomains::setValueArrays(&page);
        editState().CUR_CHANNEL = 3;
    }
    ~CommonPanelTest() override {
        ParameterDomains::setValueArrays(nullptr);
        ParameterDomains::detachPage(&page, ParameterDomains::kProgramCommon);
        resetParameterState();
        resetEditState();
    }

    static StSVirPRGCont& com(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }

    StoringCommonPage page;
};

}  // namespace common_panel_test
