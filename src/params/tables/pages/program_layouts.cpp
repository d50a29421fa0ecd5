/*
 * Switches the shared program-common and layer controls between a standard and an organ-mode
 * arrangement. layOutForChannel picks the arrangement from the channel's QH7_MODE flag, and two
 * flags in tablesState let the chosen initializer skip work already done. Both initializers run
 * the same layOut sequence and differ only in the Layout passed in, whose lookups supply rows and
 * panel codes. The results are written into the one set of controls, so the last layout applied
 * holds for every channel.
 */
#include "params/tables/pages/program_layouts.h"

#include <array>
#include <functional>
#include <span>

#include "model/objects/edit_state.h"
#include "params/control/control_state.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/tables_state.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using P = DirectProperty;

// The sections that both layouts re-define, in the order they are defined.
constexpr ElementRun kLayoutOutput[] = {{55, 55}, {57, 58}};
constexpr ElementRun kLayoutBendRanges[] = {{37, 37}, {53, 53}};
constexpr ElementRun kLayoutGlobals[] = {{100, 100}};
// A run names its first and last element, both included. Element 1 is left out here because the
// organ layout has no row for it.
constexpr ElementRun kLayoutKeyMap[] = {{0, 0}, {2, 2}};
constexpr ElementRun kLayoutPedals[] = {{22, 23}};
constexpr ElementRun kLayoutLevel[] = {{76, 76}};
// Covers 19 elements; a run may only be widened if both layouts have a row for each added element.
constexpr ElementRun kLayoutModulation[] = {{210, 228}};
// The knob type is not a column of the rows, so it is stored separately, with the same values in
// both layouts.
constexpr DirectStore kLayoutOutputStores[] = {{55, P::KnobType, 1}, {58, P::KnobType, 2}};

// These two counts cut organLayoutCodes() by position: stores 0 to 13, 14 to 29, then the rest for
// the layer. Adding a store to either common group means raising the counts to match.
constexpr std::size_t kLayoutFxRoutingCodes = 14;    // the first stores: program FX routing
constexpr std::size_t kLayoutCommonCodes = 30;       // then the program-global LFO, functions and ASR

// Where a layout takes its rows and its panel codes from.
struct Layout {
    std::function<const DescriptorRow*(int element)> commonRow;
    std::function<const DescriptorRow*(int element)> layerRow;
    // An empty result leaves the control's present code alone. For common element 84 the organ
    // layout gives 121 and the standard one 122.
    std::function<std::optional<int>(const CodeStore&)> code;
};

template <std::size_t N>
using Index = std::array<const DescriptorRow*, N>;

template <std::size_t N>
Index<N> indexOf(std::span<const DescriptorRow> rows) {
    Index<N> index{};
    for (const DescriptorRow& row : rows) index[static_cast<std::size_t>(row.element)] = &row;
    // The index points into the caller's rows, which must outlive it. Elements without a row stay
    // null, a repeated element keeps its last row, and element numbers must lie below N as nothing
    // checks them here.
    return index;
}

template <std::size_t N>
const DescriptorRow* at(const Index<N>& index, int element) {
    return element >= 0 && element < static_cast<int>(N) ? index[static_cast<std::size_t>(element)] : nullptr;
}

StSVirPRGCont* layoutCommonControl(int element) {
    if (element < 0 || element >= kProgramCommonControls) return nullptr;
    return &controlState().STSCOM[static_cast<std::size_t>(element)];
}

void storeCodes(std::span<const CodeStore> stores, const Layout& layout) {
    for (const CodeStore& store : stores) {
        const auto code = layout.code(store);
        if (!code) continue;
        StSVirPRGCont* control = store.common ? layoutCommonControl(store.element) : layerControl(store.element);
        if (control) control->Group = *code;
    }
}

// No element is both re-defined and given a bare code, so the two kinds of step write to different
// controls.
void layOut(const Layout& layout) {
    const auto common = [&](std::span<const ElementRun> runs, std::span<const DirectStore> stores = {}) {
        defineSection({runs, stores}, layoutCommonControl, layout.commonRow, ParameterDomains::kProgramCommon);
    };
    const auto layer = [&](std::span<const ElementRun> runs) {
        defineSection({runs, {}}, layerControl, layout.layerRow, ParameterDomains::kLayer);
    };
    const std::span<const CodeStore> codes = organLayoutCodes();
    common(kLayoutOutput, kLayoutOutputStores);
    common(kLayoutBendRanges);
    storeCodes(codes.first(kLayoutFxRoutingCodes), layout);
    common(kLayoutGlobals);
    storeCodes(codes.subspan(kLayoutFxRoutingCodes, kLayoutCommonCodes - kLayoutFxRoutingCodes), layout);
    layer(kLayoutKeyMap);
    layer(kLayoutPedals);
    layer(kLayoutLevel);
    layer(kLayoutModulation);
    storeCodes(codes.subspan(kLayoutCommonCodes), layout);
}

// The start-up rows of both tables, and the panel codes they give.
const Layout& standardLayout() {
    static const auto commonRows = indexOf<kProgramCommonControls>(programCommonRows());
    static const auto layerRows = indexOf<kLayerControlSlots>(layerParameterRows());
    static const Layout layout{
        [](int e) { return at(commonRows, e); },
        [](int e) { return at(layerRows, e); },
        [](const CodeStore& s) -> std::optional<int> {
            const DescriptorRow* row = s.common ? at(commonRows, s.element) : at(layerRows, s.element);
            if (!row) return std::nullopt;
            return row->group;
        },
    };
    return layout;
}

const Layout& organLayout() {
    // Only the re-defined elements have rows here; the others are null, which is why the code
    // lookup below reads the store itself.
    static const auto commonRows = indexOf<kProgramCommonControls>(organLayoutCommonRows());
    static const auto layerRows = indexOf<kLayerControlSlots>(organLayoutLayerRows());
    static const Layout layout{
        [](int e) { return at(commonRows, e); },
        [](int e) { return at(layerRows, e); },
        [](const CodeStore& s) -> std::optional<int> { return s.code; },
    };
    return layout;
}

bool tablesBuilt() { return layerControl(0) != nullptr; }

}  // namespace

void Initialize_STSLAY_STD() {
    TablesState& state = tablesState();
    // Returning before the flags change lets a call made too early be repeated once the layer
    // table exists.
    if (state.Initialize_STSLAY_STD_OK || !tablesBuilt()) return;
    state.Initialize_STSLAY_STD_OK = true;
    state.Initialize_STSLAY_QH7_OK = false;
    layOut(standardLayout());
}

void Initialize_STSLAY_QH7() {
    TablesState& state = tablesState();
    if (state.Initialize_STSLAY_QH7_OK || !tablesBuilt()) return;
    state.Initialize_STSLAY_QH7_OK = true;
    state.Initialize_STSLAY_STD_OK = false;
    layOut(organLayout());
}

void layOutForChannel(int channel) {
    // The range test also guards the QH7_MODE index when CUR_CHANNEL itself is out of range.
    if (channel != editState().CUR_CHANNEL || channel < 0 || channel >= kChannels) return;
    if (editState().QH7_MODE[static_cast<std::size_t>(channel)]) {
        Initialize_STSLAY_QH7();
    } else {
        Initialize_STSLAY_STD();
    }
}

}  // namespace New_ProgramModule
