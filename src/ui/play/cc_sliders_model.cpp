/*
 * Holds the sliders' channel, controller, shown value and pending value. A user's move is shown
 * and stored at once and sent when on line, while a received controller only changes mValue and
 * arms a timer whose tick makes it visible. Taking a channel reloads all sliders from the
 * controller table.
 */
#include "ui/play/cc_sliders_model.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "editing/core/channel_messages.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/views/controller_slider_views.h"
#include "model/objects/edit_state.h"
#include "params/control/control_keys.h"

namespace CCSliders {

namespace {

using ControlKeys::kEscape;
constexpr int kFirstPrintable = 32;

bool isSlider(int index) { return index >= 0 && index < kSliders; }

// Without the unsigned cast, a byte of 128 or more could turn negative and pass for a control key.
// An empty key gives 0.
int firstByte(const std::string& key) { return key.empty() ? 0 : static_cast<unsigned char>(key[0]); }

}  // namespace

std::string ChannelText(int channel) { return "Chn. " + std::to_string(channel + 1); }

KeyAnswer CloseField_KeyDown(const std::string& key) {
    if (key.size() == 1 && std::tolower(static_cast<unsigned char>(key[0])) == 'w') return KeyAnswer::Close;
    const int code = firstByte(key);
    // Escape is itself below 32, so it must be tested before the control-key rule.
    if (code == kEscape) return KeyAnswer::Close;
    if (code < kFirstPrintable) return KeyAnswer::LeaveToField;
    return KeyAnswer::Play;
}

KeyAnswer Event_KeyDown(const std::string& key) {
    return firstByte(key) == kEscape ? KeyAnswer::Close : KeyAnswer::Play;
}

CCSlidersModel::CCSlidersModel() : timCC_(platform::makeTimer()) {
    for (std::size_t i = 0; i < ParS.size(); ++i) ParS[i].CCNumber = kDrawbars[i].controller;
    timCC_->setPeriod(kTimCCMs);
    timCC_->setMode(platform::Timer::Mode::Off);
    timCC_->setAction([this] { TimCC_Action(); });
}

void CCSlidersModel::Event_Activate() {
    M_Channel = std::clamp(editState().CUR_CHANNEL, 0, 15);
    MIDIbox = ChannelText(M_Channel);
    giveChannel(M_Channel);
    NoDump = true;
}

void CCSlidersModel::SetSliders() {
    for (std::size_t i = 0; i < ParS.size(); ++i) {
        Slider& s = ParS[i];
        // Setting both values drops any pending change, so a tick still due cannot put back a
        // value of the former channel.
        s.value = s.mValue = ControllerSliderViews::CC_DATA(M_Channel, kDrawbars[i].controller);
    }
    tell();
}

void CCSlidersModel::ParS_ValueChanged(int index, int value) {
    if (!isSlider(index) || value < kMin || value > kMax) return;
    Slider& s = ParS[static_cast<std::size_t>(index)];
    s.value = s.mValue = value;
    ControllerSliderViews::Store_CC_DATA(s.Channel, kDrawbars[static_cast<std::size_t>(index)].controller, value);
    tell();
    // The channel goes into the low four bits of the status byte: channel 9 gives 0xB0 + 9 = 0xB9.
    if (InstrumentLink::OnLine()) ChannelMessages::Send(true, kControllerStatus + (s.Channel & 0x0F), s.CCNumber, value);
}

void CCSlidersModel::MIDIbox_MouseDown(std::optional<int> chosen) {
    if (chosen && *chosen >= 0 && *chosen <= 15) {
        M_Channel = *chosen;
        MIDIbox = ChannelText(M_Channel);
    }
    giveChannel(M_Channel);
}

void CCSlidersModel::TimCC_Action() {
    bool moved = false;
    for (Slider& s : ParS) {
        // With 40 shown and 64 pending the slider moves to 64. Of several values received before
        // the tick, only the last is shown.
        if (s.mValue < kMin || s.mValue == s.value) continue;
        s.value = s.mValue;
        moved = true;
    }
    if (moved) tell();
}

void CCSlidersModel::UpdateSliders(int controller, int value) {
    for (std::size_t i = 0; i < ParS.size(); ++i) {
        if (kDrawbars[i].controller == controller) ParS[i].mValue = std::clamp(value, kMin, kMax);
    }
    timCC_->setMode(platform::Timer::Mode::Single);
}

void CCSlidersModel::giveChannel(int channel) {
    for (Slider& s : ParS) s.Channel = channel;
    // SetSliders reads M_Channel and not the argument, so callers store M_Channel first.
    SetSliders();
}

void CCSlidersModel::tell() const {
    if (changed) changed();
}

}  // namespace CCSliders
