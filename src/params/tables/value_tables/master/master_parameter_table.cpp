/*
 * Builds the master table's controls and hands out controls and values by index. The build runs at
 * once or is put off by a flag that the next masterControl call acts on. Page controls come first,
 * then the effect rows, and an exception from either empties every slot.
 */
#include "params/tables/value_tables/master/master_parameter_table.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/master/master_effect_table.h"
#include "params/tables/value_tables/master/master_tables_state.h"

namespace New_MasterModule {

namespace {

bool inTable(int index) { return index >= 0 && index <= kLastMasterIndex; }

// The table keeps ownership; the pointer is good only until the slot is replaced or cleared.
StSVirPRGCont* heldControl(int index) {
    if (!inTable(index)) return nullptr;
    return masterTablesState().MSTPAR[static_cast<std::size_t>(index)].get();
}

// The build itself reads the slots as they are, never asking for a build.
StSVirPRGCont& rowControl(int index) {
    StSVirPRGCont* control = heldControl(index);
    if (!control) throw std::logic_error("master parameter " + std::to_string(index) + " has no control");
    return *control;
}

}  // namespace

StSVirPRGCont* masterControl(int index) {
    if (masterTablesState().MSTPAR_onFirstRead) Initialize_MSTPAR();
    return heldControl(index);
}

std::optional<std::int64_t> masterValue(int index) {
    if (!inTable(index)) return std::nullopt;
    // Reading a value never starts a pending build; only masterControl does.
    return masterTablesState().MST_PAR[static_cast<std::size_t>(index)];
}

void defineBlock(std::span<const MasterRow> rows) {
    for (const MasterRow& r : rows) {
        // This first pass touches every row's control, so a missing one throws before any row of
        // the block gets its parameters or look.
        rowControl(r.index).InitBounds(r.left, r.top, r.width, r.height, r.visible, r.backStyle);
    }
    for (const MasterRow& r : rows) {
        rowControl(r.index).InitParams(r.index, r.caption, ParameterDomains::kMaster, r.min, r.max, r.domain,
                                       kIgnoredArgument, kParamType, r.param, r.group, kQpn);
    }
    for (const MasterRow& r : rows) {
        rowControl(r.index).InitApear(r.cntType, r.valueLabWidth, r.align, r.hasBevel, r.hasCaption, r.sliderSize);
    }
}

void Initialize_MSTPAR_ZR5() {
    for (const auto block : pageBlocks()) defineBlock(block);
}

void Initialize_MSTPAR_OnFirstRead() { masterTablesState().MSTPAR_onFirstRead = true; }

void Initialize_MSTPAR() {
    // Cleared before the work starts, so a masterControl call during the build cannot start a
    // second one. After a failure it stays cleared: later reads find empty slots and do not try
    // again.
    masterTablesState().MSTPAR_onFirstRead = false;
    MasterControls& controls = masterTablesState().MSTPAR;
    try {
        // Every slot from 0 to 299 gets a control, including those no page row describes.
        for (int i = 0; i <= kLastPageControl; ++i) {
            auto control = std::make_unique<StSVirPRGCont>();
            control->KnobType = kPageKnobStrip;
            controls[static_cast<std::size_t>(i)] = std::move(control);
        }
        // Must follow the loop above, because laying out a page row needs its control; the effect
        // rows create their own.
        Initialize_MSTPAR_ZR5();
        Initialize_STSMSTeffect();
    } catch (...) {
        // A half-built table would leave pages with rows that are missing or undescribed.
        for (auto& slot : controls) slot.reset();
        throw;
    }
}

}  // namespace New_MasterModule
