#pragma once
// Fixture of the program table tests: every table, value array, holder and global that the builders
// touch is brought back to its start-up state before and after each test. Pictures stay headless.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/descriptor_rows.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/virtual_parameter_table_bytes.h"

namespace program_tables_test {

// What a descriptor row gives a control's look: caption, range, kind, bounds and appearance.
struct ControlLooks {
    std::string caption;
    int min, max, kind, left, top, width, height, labelWidth, align;
    bool bevel, hasCaption;
    int sliderSize;
};

inline void expectLooks(const StSVirPRGCont& c, const ControlLooks& w) {
    EXPECT_EQ(c.caption, w.caption);
    EXPECT_EQ(c.Min, w.min);
    EXPECT_EQ(c.Max, w.max);
    EXPECT_EQ(c.CntType, w.kind);
    EXPECT_EQ(c.Left, w.left);
    EXPECT_EQ(c.Top, w.top);
    EXPECT_EQ(c.width, w.width);
    EXPECT_EQ(c.Height, w.height);
    EXPECT_EQ(c.ValueLabWidth, w.labelWidth);
    EXPECT_EQ(c.Align, w.align);
    EXPECT_EQ(c.HasBevel, w.bevel);
    EXPECT_EQ(c.HasCaption, w.hasCaption);
    EXPECT_EQ(c.SliderSize, w.sliderSize);
}

class ProgramTablesTest : public ::testing::Test {};

// The virtual parameter table of a channel's program in edit, decoded with `count` entries (1..255)
// of no value: the entries whose values (vp_Value) a received organ section reads through the store.
inline VP_Module::VPTClass& entryTableOf(int channel, int count = 30) {
    std::unique_ptr<VP_Module::VPTClass>& held = parameterState().INFOVP[static_cast<std::size_t>(channel)];
    if (!held) {
        held = std::make_unique<VP_Module::VPTClass>();
        held->Constructor();
    }
    (void)held->Decode_VP(test_support::synthEntryTable(std::vector<int>(static_cast<std::size_t>(count), 255)));
    return *held;
}

// A page that keeps the edits its domain reports.
class EditLog : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back(e); }
    std::vector<ParameterDomains::ParameterEvent> edits;
};

// A page that names the store's key of a control's value as the key of its range, as the run's page
// of the domain does for the values whose range depends on others: the control draws with the
// store's range.
class StoreKeyPage : public ParameterDomains::DomainPage {
public:
    explicit StoreKeyPage(int domain) : domain_(domain) {}
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        return parameter_store::Key{domain_, e.channel, e.layer, e.index};
    }

private:
    int domain_;
};

// The elements first to last of each pair, both included.
inline std::set<int> elementsOf(const std::vector<std::pair<int, int>>& runs) {
    std::set<int> elements;
    for (const auto& [first, last] : runs) {
        for (int e = first; e <= last; ++e) elements.insert(e);
    }
    return elements;
}

// A table of (panel code, runs of elements) turned into the code of each element.
using CodeRuns = std::pair<int, std::vector<std::pair<int, int>>>;
inline std::map<int, int> codesByElement(std::initializer_list<CodeRuns> table) {
    std::map<int, int> byElement;
    for (const auto& [code, runs] : table) {
        for (const int e : elementsOf(runs)) byElement[e] = code;
    }
    return byElement;
}

inline std::vector<int> sectionElements(const ProgramTables::DescriptorSection& section) {
    std::vector<int> elements;
    for (const auto& run : section.elements) {
        for (int e = run.first; e <= run.last; ++e) elements.push_back(e);
    }
    return elements;
}

}  // namespace program_tables_test
