/*
 * Applies table rows to parameter controls, in a fixed order: bounds, then parameters, then
 * appearance. A section takes all its controls through each step before the next one begins, and
 * ends with its direct property stores; a single row goes through the same three steps alone.
 */
#include "params/tables/descriptions/descriptor_rows.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ProgramTables {

namespace {

StSVirPRGCont& existing(const ControlAt& controlAt, int element) {
    // A row or store that names an element without a control is an error in the tables, so it
    // throws instead of being skipped.
    StSVirPRGCont* control = controlAt(element);
    if (!control) throw std::logic_error("no parameter control for element " + std::to_string(element));
    return *control;
}

void initBounds(StSVirPRGCont& c, const DescriptorRow& r) {
    c.InitBounds(r.left, r.top, r.width, r.height, r.visible, r.backStyle);
}

void initParams(StSVirPRGCont& c, const DescriptorRow& r, int domainType) {
    c.InitParams(r.xIndex, r.caption, domainType, r.min, r.max, r.domain, kIgnoredArgument, kParamType, r.param,
                 r.group, kQpn);
}

void initApear(StSVirPRGCont& c, const DescriptorRow& r) {
    c.InitApear(r.cntType, r.valueLabWidth, r.align, r.hasBevel, r.hasCaption, r.sliderSize);
}

}  // namespace

void defineSection(const DescriptorSection& section, const ControlAt& controlAt, const RowOf& rowOf, int domainType) {
    // Pairs are collected first, so a control missing for a row throws before any control has been
    // changed. The row pointers must stay valid until the last pass.
    std::vector<std::pair<StSVirPRGCont*, const DescriptorRow*>> rows;
    for (const ElementRun& run : section.elements) {
        for (int element = run.first; element <= run.last; ++element) {
            // An element without a row is passed over, and its control is not even looked up.
            if (const DescriptorRow* row = rowOf(element)) rows.emplace_back(&existing(controlAt, element), row);
        }
    }
    for (const auto& [control, row] : rows) initBounds(*control, *row);
    for (const auto& [control, row] : rows) initParams(*control, *row, domainType);
    for (const auto& [control, row] : rows) initApear(*control, *row);
    // Stores run last, so their values stand over whatever the three passes have set.
    for (const DirectStore& store : section.stores) applyStore(existing(controlAt, store.element), store);
}

void defineRow(StSVirPRGCont& control, const DescriptorRow& row, int domainType) {
    initBounds(control, row);
    initParams(control, row, domainType);
    initApear(control, row);
}

void applyStore(StSVirPRGCont& control, const DirectStore& store) {
    switch (store.property) {
        case DirectProperty::KnobType: control.KnobType = store.value; break;
        case DirectProperty::Group: control.Group = store.value; break;
        case DirectProperty::MixP: control.MixP = store.value; break;
    }
}

}  // namespace ProgramTables
