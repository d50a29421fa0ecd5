#pragma once
// The rows from which the program parameter tables are built. A row holds what one table element
// receives in its three set-up calls, InitBounds, InitParams and InitApear; a section is a run of
// rows that one panel shows, defined together and followed by a few direct property stores.
//
// A table keeps its rows as data (one row per element) and its sections as lists of element runs,
// so that a row is found by its element number, never by its caption: several panels reuse the same
// captions for different parameters.

#include <functional>
#include <span>

#include "params/control/init_params_arguments.h"
#include "params/control/parameter_control.h"

namespace ProgramTables {

// Values that every row of the program tables passes and that no reader uses.
using InitParamsArguments::kIgnoredArgument;
using InitParamsArguments::kParamType;
using InitParamsArguments::kQpn;

// Control kinds, as the rows name them.
inline constexpr int kField = StSVirPRGCont::kValueBox;
inline constexpr int kLed = StSVirPRGCont::kLed;
inline constexpr int kSliderH = StSVirPRGCont::kSliderH;
inline constexpr int kKnob = StSVirPRGCont::kKnob;
inline constexpr int kSliderV = StSVirPRGCont::kSliderV;
inline constexpr int kDrag = StSVirPRGCont::kDragField;
inline constexpr int kPicButton = StSVirPRGCont::kPictureButton;
inline constexpr int kDrawbar = StSVirPRGCont::kDrawbar;

struct DescriptorRow {
    int element;
    const char* caption;
    int min;
    int max;
    int cntType;
    int left;
    int top;
    int width;
    int height;
    int valueLabWidth;
    int align;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
    int domain;  // formatter family
    int group;   // panel code
    bool visible;
    int backStyle;
    int xIndex;  // the parameter the element stands for; the element number but where a table shows one twice
    int param;   // formatter code
};

// A property stored directly after a section's set-up calls.
enum class DirectProperty { KnobType, Group, MixP };

struct DirectStore {
    int element;
    DirectProperty property;
    int value;
};

// Elements first to last, both included.
struct ElementRun {
    int first;
    int last;
};

struct DescriptorSection {
    std::span<const ElementRun> elements;  // in row order
    std::span<const DirectStore> stores;
};

// Where a table keeps the descriptor of an element; nullptr for an element that does not exist.
using ControlAt = std::function<StSVirPRGCont*(int element)>;
// The row of an element, or nullptr when the element has none.
using RowOf = std::function<const DescriptorRow*(int element)>;

// Defines the rows of one section on the table's descriptors, with `domainType` as their domain:
// first the InitBounds calls of every row, then the InitParams calls, then the InitApear calls, each
// in row order, then the section's direct stores. Elements of the section without a row are passed
// over. Throws std::logic_error when a row or a store names an element that does not exist.
void defineSection(const DescriptorSection& section, const ControlAt& controlAt, const RowOf& rowOf, int domainType);

// The three set-up calls of one row, in order.
void defineRow(StSVirPRGCont& control, const DescriptorRow& row, int domainType);

void applyStore(StSVirPRGCont& control, const DirectStore& store);

}  // namespace ProgramTables
