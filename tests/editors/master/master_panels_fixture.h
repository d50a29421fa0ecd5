#pragma once
// What the master panel and master settings window tests share: the master table built with Qt
// pictures and value texts, reading the master values, and a recorder of what the master domain's
// page handler is handed (installed over any page handler attached before it).

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <vector>

#include "model/core/change_hub.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/controls/qt_control_picture.h"
#include "support/write_seam.h"

namespace master_panels_fixture {

// What a master control hands its page: an edit (index, value) or a value menu (index).
struct PageCall {
    enum class Kind { ValueChanged, ShowMenu } kind;
    int index;
    int value;
    bool operator==(const PageCall&) const = default;
};

class RecordingMasterPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        calls.push_back({PageCall::Kind::ValueChanged, e.index, e.value});
    }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override {
        calls.push_back({PageCall::Kind::ShowMenu, e.index, 0});
    }
    std::vector<PageCall> calls;
};

inline void installMasterControls() {
    Widgets::installQtControlPictures();
    LabelDispatchers::installLabelDispatchers();
    New_MasterModule::Initialize_MSTPAR();
}

inline StSVirPRGCont& control(int n) { return *New_MasterModule::masterControl(n); }
inline std::int64_t masterValue(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
inline void setMasterValue(int n, std::int64_t v) { New_MasterModule::MasterValueWrites::put(test_seam::key, static_cast<std::size_t>(n), v); }
inline QRect rectOf(const StSVirPRGCont& d) { return {d.Left, d.Top, d.width, d.Height}; }
inline QPoint middleOf(const StSVirPRGCont& d) { return {d.Left + d.width / 2, d.Top + d.Height / 2}; }

}  // namespace master_panels_fixture
