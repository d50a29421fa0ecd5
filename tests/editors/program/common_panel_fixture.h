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
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "support/parameter_control_globals.h"
#include "widgets/controls/qt_control_picture.h"

namespace common_panel_test {

using ParameterDomains::ParameterEvent;
using parameter_store::Key;

// The page of the common controls, which keeps their edits and stands in the store for the common
// values: a control shows what its key reads, 0 before an edit.
class StoringCommonPage : public ParameterDomains::DomainPage, public parameter_store::DomainValues {
public:
    void ValueChanged(const ParameterEvent& e) override {
        edits.emplace_back(e.index, e.value);
        values[{e.channel, e.index}] = e.value;
    }
    void ShowMenu(const ParameterEvent& e) override { menus.emplace_back(e.channel, e.index); }
    std::optional<parameter_facts::Range> range(const Key&) const override { return std::nullopt; }
    std::optional<int> read(const Key& key) const override {
        const auto found = values.find({key.unit, key.parameter});
        return found == values.end() ? std::optional<int>(0) : found->second;
    }
    bool write(const Key&, int) override { return false; }
    Change changeOf(const Key&, int) const override { return {}; }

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
        parameter_store::parameterStore().bind(ParameterDomains::kProgramCommon, &page);
        editState().CUR_CHANNEL = 3;
    }
    ~CommonPanelTest() override {
        parameter_store::parameterStore().bind(ParameterDomains::kProgramCommon, nullptr);
        ParameterDomains::detachPage(&page, ParameterDomains::kProgramCommon);
        resetParameterState();
        resetEditState();
    }

    static StSVirPRGCont& com(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }

    StoringCommonPage page;
};

}  // namespace common_panel_test
