/*
 * Keeps the tile's values and turns pointer positions into actions. Each setter stores its value
 * first and then calls elementChanged, so an override that paints at once sees the new state. A
 * press either fires immediately (menu, mute, solo) or arms MDown, in which case the click waits
 * for the release.
 */
#include "widgets/edit/layer_summary_tile_model.h"

#include <algorithm>
#include <cmath>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace LayerTiles {

namespace {

// Pixels of the thumbnail per envelope time unit, held in single precision.
constexpr float kTimeScale = static_cast<float>(35.0 / 369.0);

// The name of key map `id` in the store; empty for an id the store does not hold.
std::string keyMapName(std::int64_t id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // Only the upper end is tested here; Set_KeyMap passes no id below 1.
    if (!store || id > store->KeyMap.lastId()) return {};
    return store->KeyMap[static_cast<int>(id)].Name();
}

int scaled(std::int64_t time, int from) {
    // The scale is 35 / 369, about 0.095 pixels per unit: time 100 from column 1 gives 10.48, cut
    // to 10. The clamp comes before the cast because converting a double outside int's range is
    // undefined.
    const double x = static_cast<double>(time) * static_cast<double>(kTimeScale) + from;
    return static_cast<int>(std::clamp(std::trunc(x), -1.0e6, 1.0e6));
}

}  // namespace

Rect elementRect(Element element, int ledWidth, int ledHeight) {
    switch (element) {
        case Element::NamePlate: return {75, 9, 150, 18};
        case Element::KeyMap1: return {235, 6, 120, 12};
        case Element::KeyMap2: return {235, 18, 120, 12};
        case Element::Gain: return {385, 15, 50, 14};
        case Element::KeyZone: return {465, 8, 269, 18};
        case Element::Envelopes: return {755, 5, 76, 23};
        case Element::MuteLed: return {20, 20, ledWidth, ledHeight};
        case Element::SoloLed: return {45, 20, ledWidth, ledHeight};
    }
    return {};
}

void ButtonLayerModel::Set_NameCap(const std::string& name) {
    // Needs three leading blanks: an empty name or one of two blanks does not match and is shown
    // as given.
    plateShowsKeyMap_ = name.compare(0, 3, "   ") == 0;
    CapName = plateShowsKeyMap_ ? mCapName : name;
    elementChanged(Element::NamePlate);
}

void ButtonLayerModel::Set_KeyMap(int which, std::int64_t id) {
    if (which != 0 && which != 1) return;
    const std::string name = id >= 1 ? keyMapName(id) : std::string();
    if (which == 0) mCapName = name;
    // Id 5 named "Piano" gives "5 Piano"; an id past the store's last gives the number and a
    // trailing blank.
    CapKeyMap[which] = id >= 1 ? std::to_string(id) + " " + name : std::string();
    elementChanged(which == 0 ? Element::KeyMap1 : Element::KeyMap2);
    // mCapName is already updated above, so the plate copies the new name, and is redrawn only if
    // the text differs.
    if (which == 0 && plateShowsKeyMap_ && CapName != mCapName) {
        CapName = mCapName;
        elementChanged(Element::NamePlate);
    }
}

void ButtonLayerModel::Set_Gain(const std::string& text) {
    CapGain = text;
    elementChanged(Element::Gain);
}

void ButtonLayerModel::Set_KeyZone(std::int64_t low, std::int64_t high) {
    KeyL = KeyboardBars::clampMidi(low);
    KeyR = KeyboardBars::clampMidi(high);
    elementChanged(Element::KeyZone);
}

EnvelopePoints ButtonLayerModel::envelopePoints(std::int64_t delay, std::int64_t attack, std::int64_t release,
                                                int peakRow) {
    // Each stage starts at the truncated end of the one before. Delay 100, attack 200 and release
    // 300 give columns 10, 28 and 56. The polygon starts and ends on row 16, with its shoulders on
    // row 12.
    const int x1 = scaled(delay, 1);
    const int x2 = scaled(attack, x1);
    const int x3 = scaled(release, x2);
    return {0, 1, 16, 1, 12, x1, 12, x2, peakRow, x3, 12, 68, 12, 68, 16};
}

void ButtonLayerModel::Set_ASR(std::int64_t delay1, std::int64_t attack1, std::int64_t release1,
                               std::int64_t delay2, std::int64_t attack2, std::int64_t release2) {
    AX1 = envelopePoints(delay1, attack1, release1, 1);
    // Peaks one row above the first envelope, so equal envelopes do not share their peak point.
    AX2 = envelopePoints(delay2, attack2, release2, 0);
    elementChanged(Element::Envelopes);
}

void ButtonLayerModel::Set_Mute(int value) {
    Mute = value;
    elementChanged(Element::MuteLed);
}

void ButtonLayerModel::Set_Solo(int value) {
    Solo = value;
    elementChanged(Element::SoloLed);
}

std::optional<std::string> ButtonLayerModel::title() const {
    if (Index < 0) return std::nullopt;
    // Index 0 gives "LAYER 1". Widening before the addition keeps the largest int from
    // overflowing.
    return "LAYER " + std::to_string(static_cast<std::int64_t>(Index) + 1);
}

std::optional<int> ButtonLayerModel::ledFrame(int state) {
    if (state < 0 || state > 2) return std::nullopt;
    return state;
}

bool ButtonLayerModel::inReleaseArea(int x, int y, int width, int height) {
    // At width 854 x runs from 21 to 833. The last term cuts out the lower left part, where the
    // LEDs are.
    return x >= 21 && x <= width - 21 && y >= 0 && y <= height && !(x < 70 && y > 20);
}

bool ButtonLayerModel::press(int x, int y, bool contextual, bool copyDialogOpen) {
    if (copyDialogOpen) return false;
    // Cleared first, so the release after a menu, mute or solo press finds MDown false and raises
    // no Click.
    MDown = false;
    if (contextual) {
        raisePop(x, y);
        return true;
    }
    if (inMuteArea(x, y)) {
        // Any state other than 0 goes to 0, so 2 becomes 0 and not 1.
        Mute = Mute == 0 ? 1 : 0;
        elementChanged(Element::MuteLed);
        raisePopMute(Mute);
        return true;
    }
    if (inSoloArea(x, y)) {
        Solo = Solo == 0 ? 1 : 0;
        elementChanged(Element::SoloLed);
        raisePopSolo(Solo);
        return true;
    }
    if (!inPressArea(x)) return false;
    MDown = true;
    pressed_ = true;
    return true;
}

void ButtonLayerModel::release(int x, int y, int width, int height) {
    if (!MDown) return;
    // The raised face is painted before Click, so the tile does not stay pressed while a slow
    // handler runs.
    pressed_ = false;
    repaintNow();
    if (inReleaseArea(x, y, width, height)) raiseClick();
}

std::string ButtonLayerModel::tooltip(int x, int y) {
    if (inMuteArea(x, y)) return "Mute";
    if (inSoloArea(x, y)) return "Solo";
    return {};
}

}  // namespace LayerTiles
