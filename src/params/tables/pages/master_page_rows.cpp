// The 81 rows of the master pages: the MIDI page (receive side, then transmit side), the master
// table page, the EQ page, the compressor page and the EQ and compressor bar. Each row shows its
// parameter as its description gives it (model/setup_fields/master_parameter_description.h; the EQ, compressor
// and bar rows: model/setup/setup_effect_description.h) at its place on the page.

#include <cstddef>

#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/descriptions/eq_compressor_panel.h"
#include "params/tables/value_tables/master/master_effect_table.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace New_MasterModule {

namespace {

namespace mp = master_parameters;
namespace fx = setup_effects;

// Where a MIDI or master table row sits: a control with its caption, its value aligned right.
struct PagePlace {
    int number;
    int domain;  // the side of the page, stored as the page gives it
    int left;
    int top;
    int width;
    bool visible;
    int valueLabWidth;
    bool hasBevel;
    int sliderSize;
};
constexpr int kRowHeight = 24;

// number, side, left, top, width, visible, value width, bevel, slider size
constexpr PagePlace kMidiReceive[] = {
    {51, 1, 330, 32, 128, true, 60, false, 100},  {52, 1, 330, 60, 188, true, 70, false, 100},
    {53, 1, 330, 83, 188, true, 70, false, 100},  {55, 1, 330, 111, 188, true, 100, false, 100},
    {57, 1, 330, 134, 188, true, 100, false, 100}, {58, 1, 330, 157, 96, true, 40, false, 100},
    {59, 1, 464, 157, 128, true, 60, false, 100}, {60, 1, 330, 185, 188, true, 90, false, 100},
};

constexpr PagePlace kMidiTransmit[] = {
    {42, 0, 44, 32, 240, true, 160, false, 100},  {43, 0, 44, 57, 240, true, 160, false, 100},
    {45, 0, 44, 134, 187, true, 100, false, 100}, {47, 0, 44, 159, 187, true, 100, false, 100},
    {48, 0, 44, 85, 129, true, 50, false, 100},   {49, 0, 44, 185, 187, true, 100, false, 100},
    {50, 0, 44, 221, 187, true, 40, false, 100},  {62, 0, 44, 107, 129, true, 50, true, 0},
};

constexpr PagePlace kMasterTable[] = {
    {2, 1, 358, 160, 160, true, 60, false, 100},  {4, 1, 31, 27, 131, true, 50, true, 100},
    {6, 1, 31, 51, 131, true, 50, true, 100},     {8, 1, 358, 27, 180, true, 100, false, 100},
    {10, 1, 358, 51, 180, true, 100, false, 100}, {12, 1, 358, 75, 180, true, 100, false, 100},
    {14, 1, 358, 99, 180, true, 55, true, 100},   {16, 0, 31, 136, 164, true, 80, false, 100},
    {18, 1, 358, 208, 160, false, 40, false, 100}, {20, 0, 31, 99, 131, true, 55, false, 100},
    {21, 0, 184, 27, 105, true, 60, true, 100},   {22, 0, 293, 27, 38, true, 30, true, 100},
    {24, 0, 184, 51, 147, true, 70, false, 100},  {26, 0, 184, 75, 87, true, 160, false, 100},
    {29, 1, 358, 184, 160, true, 55, false, 100}, {30, 0, 31, 284, 123, true, 45, false, 100},
    {32, 0, 31, 260, 254, true, 160, false, 100}, {33, 0, 31, 160, 214, true, 80, false, 100},
    {34, 0, 31, 75, 131, true, 55, false, 100},   {36, 0, 358, 123, 180, true, 100, false, 100},
    {40, 0, 31, 193, 254, true, 140, false, 100}, {70, 0, 31, 226, 254, true, 140, false, 100},
};

// The bar above the EQ and compressor pages: position, left, width, visible, value width; top,
// height and look are shared.
struct BarPlace {
    int position;
    int left;
    int width;
    bool visible;
    int valueLabWidth;
};
constexpr BarPlace kBar[] = {
    {282, 123, 182, true, 120},
    {283, 335, 210, true, 140},
    {284, 140, 132, false, 90},
};
using EqCompressorPanel::kBarTop;
using EqCompressorPanel::kBarHeight;

constexpr int groupOf(mp::Page page) { return page == mp::Page::Table ? kMasterTableGroup : kMidiGroup; }

template <std::size_t N>
constexpr std::array<MasterRow, N> pageRows(const PagePlace (&places)[N]) {
    std::array<MasterRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        const PagePlace& r = places[i];
        const mp::MasterParameter& p = mp::at(r.number);
        rows[i] = {p.number, p.name, p.range.min, p.range.max, p.text, groupOf(p.page), r.domain, r.left, r.top,
                   r.width, kRowHeight, r.visible, 0, ProgramTables::controlKind(p.look), r.valueLabWidth, 1,
                   r.hasBevel, true, r.sliderSize};
    }
    return rows;
}

template <std::size_t N>
std::array<MasterRow, N> panelRows(const std::array<EqCompressorPanel::Place, N>& places) {
    std::array<MasterRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        const EqCompressorPanel::Place& r = places[i];
        const fx::EffectParameter& p = fx::at(fx::kEqCells + r.position);
        const EqCompressorPanel::Appearance look = EqCompressorPanel::appearanceOf(p.look);
        rows[i] = {fx::masterNumber(p), p.name, p.range.min, p.range.max, p.text, masterGroup(p.panel), 0, r.left,
                   r.top, r.width, r.height, true, 0, look.cntType, r.valueLabWidth, look.align, look.hasBevel, true,
                   look.sliderSize};
    }
    return rows;
}

constexpr std::array<MasterRow, std::size(kBar)> barRows() {
    std::array<MasterRow, std::size(kBar)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BarPlace& r = kBar[i];
        const fx::EffectParameter& p = fx::at(fx::kEqCells + r.position);
        rows[i] = {fx::masterNumber(p), p.name, p.range.min, p.range.max, p.text, kBarGroup, 0, r.left, kBarTop,
                   r.width, kBarHeight, r.visible, 1, ProgramTables::controlKind(p.look), r.valueLabWidth, 1, false,
                   true, 0};
    }
    return rows;
}

constexpr auto kMidiReceiveRows = pageRows(kMidiReceive);
constexpr auto kMidiTransmitRows = pageRows(kMidiTransmit);
constexpr auto kMasterTableRows = pageRows(kMasterTable);
const auto kEqRows = panelRows(EqCompressorPanel::eqPlaces());
const auto kCompressorRows = panelRows(EqCompressorPanel::compressorPlaces());
constexpr auto kBarRows = barRows();

const std::array<std::span<const MasterRow>, 6> kPageBlocks = {
    kMidiReceiveRows, kMidiTransmitRows, kMasterTableRows, kEqRows, kCompressorRows, kBarRows,
};

}  // namespace

std::span<const std::span<const MasterRow>> pageBlocks() { return kPageBlocks; }

}  // namespace New_MasterModule
