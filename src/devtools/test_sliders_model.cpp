/*
 * Holds the numbers and label texts behind the test sliders and turns a slider move into a
 * structure and parameter number. The two group sliders set the base that ParS_ValueChanged reads,
 * and ShowMe widens the value range it accepts.
 */
#include "devtools/test_sliders_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/views/window_keys.h"
#include "model/objects/edit_state.h"
#include "params/control/control_keys.h"
#include "widgets/slider_strip_design.h"

namespace TestSliders {

namespace {

using ControlKeys::kEscape;

}  // namespace

void Send_NRPN_LayerCC(int /*channel*/, int /*layer*/, int /*parameter*/, int /*value*/) {}

void TestSlidersModel::ShowMe(int mode) {
    SliderMode = mode;
    groupVisible = true;
    title = kShownTitle;
    sliderMax = kShownMax;
}

void TestSlidersModel::Slider1_ValueChanged(int value) {
    slider1 = value;
    StaticText1 = std::to_string(value);
}

void TestSlidersModel::Slider2_ValueChanged(int value) {
    slider2 = value;
    StaticText2 = std::to_string(value);
    // The span of the nine sliders: a base of 10 shows "10 - 18".
    StaticText4 = "Param No.  " + std::to_string(value) + " - " + std::to_string(value + SliderStrip::kSliders - 1);
}

// Structure 2, base 5 and slider 3 give 2 x 64 + 5 + 3 = 136.
int TestSlidersModel::ParameterOf(int index) const { return slider1 * kParametersPerStructure + slider2 + index; }

bool TestSlidersModel::ParS_ValueChanged(int index, int value) {
    // Before ShowMe the limit is 127, so 200 is refused; afterwards it is accepted.
    if (index < 0 || index >= SliderStrip::kSliders || value < kOpenMin || value > sliderMax) return false;
    Send_NRPN_LayerCC(editState().CUR_CHANNEL, editState().CUR_LAYER, ParameterOf(index), value);
    StaticText5 = "Struc: " + std::to_string(slider1) + " Par: " + std::to_string(slider2 + index);
    return true;
}

KeyAnswer TestSlidersModel::Event_KeyDown(const std::string& key) {
    if (!key.empty() && key[0] == kEscape) return KeyAnswer::Close;
    if (key.empty()) return KeyAnswer::Played;  // a key that types nothing plays nothing
    // With no piano installed the key is still answered as Played.
    if (auto* piano = Key_Piano_Module::installedKeyPiano()) piano->PlayNoteON(key);
    return KeyAnswer::Played;
}

void TestSlidersModel::Event_Activate() { InstrumentSends::SendFullAddressNext(); }

}  // namespace TestSliders
