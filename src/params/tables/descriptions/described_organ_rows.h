#pragma once
// Organ control rows built from the organ parameter description (model/parameters/organ_parameter_description.h):
// a panel gives only where it draws a parameter's control, and the row takes the caption, range,
// control kind, panel code and value-text code of the parameter from its description when the
// program is compiled.

#include <array>
#include <cstddef>

#include "model/parameters/organ_parameter_description.h"
#include "params/tables/descriptions/descriptor_rows.h"

namespace ProgramTables {

// Where a panel draws the control of an organ parameter: its own geometry and look settings.
struct OrganPlace {
    int element;  // the organ parameter number
    int left;
    int top;
    int width;
    int height;
    int valueLabWidth;
    int align;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
};

// The control kind of an organ look.
constexpr int controlKind(organ_parameters::Look look) {
    using L = organ_parameters::Look;
    switch (look) {
        case L::Field: return kField;
        case L::Led: return kLed;
        case L::Knob: return kKnob;
        case L::Drag: return kDrag;
        case L::BrownDrawbar:
        case L::WhiteDrawbar:
        case L::BlackDrawbar: return kDrawbar;
        case L::None: break;
    }
    throw "an organ parameter without a look";
}

// The row of a place: every organ row is visible, plain-backed, of value-list kind 0, and stands
// for the parameter of its element.
constexpr DescriptorRow describedOrganRow(const OrganPlace& place) {
    const organ_parameters::OrganParameter& p = organ_parameters::at(place.element);
    return {place.element, p.name, p.range.min, p.range.max, controlKind(p.look),
            place.left, place.top, place.width, place.height, place.valueLabWidth,
            place.align, place.hasBevel, place.hasCaption, place.sliderSize, 0,
            organ_parameters::code(p.panel), true, 0, place.element, organ_parameters::code(p.text)};
}

template <std::size_t N>
constexpr std::array<DescriptorRow, N> describedOrganRows(const OrganPlace (&places)[N]) {
    std::array<DescriptorRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = describedOrganRow(places[i]);
    return rows;
}

}  // namespace ProgramTables
