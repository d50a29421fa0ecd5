/*
 * Builds the EQ, compressor and mode-bar controls from place tables, and writes their values into
 * the effect block. Places name a position in the block; adding kEqCells gives the parameter
 * number, under which fx::at supplies the descriptor data. Initialize_STSST_meq creates the
 * controls and then runs over the finished rows three times, for bounds, descriptors and
 * appearance. writeEqCompValue goes the other way, from a control index back to a position and its
 * bytes.
 */
#include "params/tables/value_tables/setup_controls/setup_eq_table.h"

#include <cstddef>
#include <optional>

#include "model/setup/setup_parameter_fields.h"
#include "params/tables/descriptions/eq_compressor_panel.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"

namespace New_SetupModule {

namespace {

namespace fx = setup_effects;
namespace fields = setup_parameter_fields;

// The bar above the panels: position, left, width, visible, value width; top, height and look are
// shared.
struct BarPlace {
    int position;
    int left;
    int width;
    bool visible;
    int valueLabWidth;
};
constexpr std::array<BarPlace, kEqBarRows> kBar = {{
    {282, 323, 182, false, 120},
    {283, 535, 210, false, 140},
    {284, 140, 132, true, 90},
}};
using EqCompressorPanel::kBarTop;
using EqCompressorPanel::kBarHeight;

SetupCompleteDescriptor descriptorOf(const fx::EffectParameter& p) {
    return {p.number, p.name, p.range.min, p.range.max, p.text, setupGroup(p.panel)};
}

// Alignment, bevel, control type and slider size follow from the parameter's look, so the place
// list holds geometry and value width only.
EqRows::Row panelRow(const EqCompressorPanel::Place& r) {
    const fx::EffectParameter& p = fx::at(fx::kEqCells + r.position);
    const EqCompressorPanel::Appearance look = EqCompressorPanel::appearanceOf(p.look);
    return {descriptorOf(p), {p.number, r.left, r.top, r.width, r.height, true, 0, look.cntType, r.valueLabWidth,
                              look.align, look.hasBevel, true, look.sliderSize}};
}

EqRows::Row barRow(const BarPlace& r) {
    const fx::EffectParameter& p = fx::at(fx::kEqCells + r.position);
    return {descriptorOf(p), {p.number, r.left, kBarTop, r.width, kBarHeight, r.visible, 1, StSVirPRGCont::kValueBox,
                              r.valueLabWidth, 1, false, true, 0}};
}

}  // namespace

// The place lists must together hold exactly as many entries as the array has rows, because n runs
// on through all three loops without a bound of its own.
std::array<EqRows::Row, kEqRows + kCompressorRows + kEqBarRows> EqRows::rows() {
    std::array<Row, kEqRows + kCompressorRows + kEqBarRows> out{};
    std::size_t n = 0;
    for (const EqCompressorPanel::Place& r : EqCompressorPanel::eqPlaces()) out[n++] = panelRow(r);
    for (const EqCompressorPanel::Place& r : EqCompressorPanel::compressorPlaces()) out[n++] = panelRow(r);
    for (const BarPlace& r : kBar) out[n++] = barRow(r);
    return out;
}

void Initialize_STSST_meq() {
    // Creates 2300 - 2189 + 1 = 112 controls, of which 43 are described below; the other 69 are
    // only created.
    storeNewControls(kFirstEqControl, kLastEqControl);
    const auto all = EqRows::rows();
    for (const EqRows::Row& r : all) applyBounds(r.place);
    for (const EqRows::Row& r : all) applyDescriptor(r.descriptor);
    for (const EqRows::Row& r : all) applyAppearance(r.place);
}

bool writeEqCompValue(platform::ByteBuffer& block, int index, int value) {
    const fx::EffectParameter* p = fx::find(index);
    if (p == nullptr || !fx::onEqPages(*p)) return false;
    const int position = fx::positionOf(*p, 1);
    const std::optional<fields::EffectField> field = fields::effectField(position);
    if (!field) return false;
    // The end is exclusive, so a field may finish exactly at the block's size. Control 2189 uses
    // bytes 188 and 189, giving an end of 190: a block of 190 bytes is enough, one of 189 is
    // refused before anything is written.
    const std::size_t end = fields::firstEffectByte(position, field->form) + fields::effectByteCount(field->form);
    if (end > block.size()) return false;
    return fields::storeEffect(block, 0, position, value).has_value();
}

}  // namespace New_SetupModule
