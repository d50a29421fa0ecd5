/*
 * Turns a received note into what the monitor shows and works out where each part is drawn.
 * SetKeyNoteSm records the tick, asks LayersHolding which layers of the current program take the
 * note, colours their bars and restarts the one-shot timer whose action clears the display. The
 * geometry functions first hold their argument to the valid range, so a note or layer outside it
 * gets the nearest valid place.
 */
#include "ui/play/layer_monitor_model.h"

#include <algorithm>
#include <cstddef>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"

namespace LayerMonitor {

namespace {

// The place of each note of an octave (C to B) on the keyboard picture. B sits on its own key, in
// the octave's last columns, so that its tick is not drawn over the next C.
constexpr int kTickOffsets[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 23};

constexpr int kLeftColumn = 30;
constexpr int kRightColumn = 160;
constexpr int kFirstTop = 45;
constexpr int kRowPitch = 12;
constexpr int kRows = kBars / 2;
constexpr platform::Rect kOutlineSize{0, 0, 100, 8};
constexpr platform::Rect kBarInset{3, 2, 94, 4};
constexpr int kNumberLeftOfOutline = 18;
constexpr int kNumberBaselineBelowTop = 8;

int heldNote(int note) { return std::clamp(note, 0, 127); }
int heldLayer(int layer) { return std::clamp(layer, 0, kBars - 1); }

}  // namespace

// Note 60 is octave 5, place 0, so its tick starts at 5 * 25 = 125; note 127 starts at 250 + 15 =
// 265 and still fits the 270-pixel window.
int TickX(int note) {
    const int n = heldNote(note);
    return kOctaveWidth * (n / 12) + kTickOffsets[n % 12];
}

platform::Rect Tick(int note) { return {TickX(note), 0, kTickWidth, kTickHeight}; }

// Layer 17 falls in the right column at row 17 % 16 = 1, so its outline starts at x 160, y 45 + 12
// = 57.
platform::Rect Outline(int layer) {
    const int l = heldLayer(layer);
    return {l < kRows ? kLeftColumn : kRightColumn, kFirstTop + kRowPitch * (l % kRows), kOutlineSize.width,
            kOutlineSize.height};
}

platform::Rect Bar(int layer) {
    const platform::Rect o = Outline(layer);
    return {o.left + kBarInset.left, o.top + kBarInset.top, kBarInset.width, kBarInset.height};
}

TextAt Number(int layer) {
    const platform::Rect o = Outline(layer);
    return {o.left - kNumberLeftOfOutline, o.top + kNumberBaselineBelowTop, std::to_string(heldLayer(layer) + 1) + "."};
}

std::vector<bool> LayersHolding(int note) {
    const EditState& state = editState();
    const ZR5ProgClass* program = state.ZR5EDIT[static_cast<std::size_t>(std::clamp(state.CUR_CHANNEL, 0, 15))].get();
    if (program == nullptr) return {};
    const int layers = std::clamp(program->ProgramLayerNo, 0, kBars);
    std::vector<bool> holding;
    holding.reserve(static_cast<std::size_t>(layers));
    for (int i = 0; i < layers; ++i) {
        const LayerIntClass* layer = program->LAY_X[static_cast<std::size_t>(i)].get();
        // An empty slot still takes an entry, because the index in the result is the layer number.
        if (layer == nullptr) {
            holding.push_back(false);
            continue;
        }
        const int low = layer->DAT_L[static_cast<std::size_t>(layer_parameters::kKeyZoneLow)];
        const int high = layer->DAT_L[static_cast<std::size_t>(layer_parameters::kKeyZoneHigh)];
        holding.push_back(note >= low && note <= high);
    }
    return holding;
}

WhatPlayModel::WhatPlayModel() : timerNT_(platform::makeTimer()) {
    barColour.fill(kBackground);
    timerNT_->setPeriod(kClearMs);
    timerNT_->setMode(platform::Timer::Mode::Off);
    timerNT_->setAction([this] { TimerNT_Action(); });
}

void WhatPlayModel::SetKeyNoteSm(int /*channel*/, int note) {
    const int n = heldNote(note);
    // A repeated note keeps its first place in the list, so ticks cannot grow past 128 entries.
    if (std::find(ticks.begin(), ticks.end(), n) == ticks.end()) ticks.push_back(n);
    const std::vector<bool> holding = LayersHolding(n);
    // LayersHolding caps its list at kBars, which keeps this index inside barColour.
    for (std::size_t i = 0; i < holding.size(); ++i) barColour[i] = holding[i] ? kLit : kBackground;
    tell();
    timerNT_->setMode(platform::Timer::Mode::Single);
}

void WhatPlayModel::TimerNT_Action() {
    // A later note adds ticks and bar colours but does not set the strip colour back.
    stripColour = kCleared;
    ticks.clear();
    barColour.fill(kCleared);
    tell();
}

void WhatPlayModel::tell() const {
    if (changed) changed();
}

}  // namespace LayerMonitor
