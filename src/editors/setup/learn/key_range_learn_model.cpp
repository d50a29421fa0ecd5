#include "editors/setup/learn/key_range_learn_model.h"

#include <algorithm>

#include "editing/core/instrument/instrument_sends.h"
#include "model/core/change_hub.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/data/text_case.h"

namespace LearnDialogs {

namespace {

constexpr LearnTarget kTargets[] = {
    {"Szone", TargetDomain::Setup, 17, 18, RangeBar::ZoneKeys},
    {"LZone", TargetDomain::Layer, 106, 107, std::nullopt},
    {"S432", TargetDomain::Setup, 1032, 1033, RangeBar::ArpeggiatorKeys},
    {"S466", TargetDomain::Setup, 266, 267, RangeBar::RiffTrigger},
    {"S468", TargetDomain::Setup, 268, 269, RangeBar::RiffRelease},
    {"S463", TargetDomain::Setup, 265, std::nullopt, RangeBar::RiffRoot},
};

StSVirPRGCont* controlOf(TargetDomain domain, int number) {
    return domain == TargetDomain::Setup ? New_SetupModule::setupControl(number) : New_ProgramModule::layerControl(number);
}

}  // namespace

const LearnTarget* learnTarget(const std::string& tag) {
    for (const LearnTarget& t : kTargets) {
        if (platform::equalsIgnoringCase(tag, t.tag)) return &t;
    }
    return nullptr;
}

bool isZoneTag(const std::string& tag) { return platform::equalsIgnoringCase(tag, "Szone"); }

LearnedRangeBar* openBar(RangeBar bar) { return changeHub().view<LearnedRangeBar>(static_cast<int>(bar)); }

void WriteRange(const LearnTarget& target, int channel, int index, int low, int high) {
    if (StSVirPRGCont* lowControl = controlOf(target.domain, target.low)) lowControl->PutValue(channel, index, low);
    if (target.high) {
        if (StSVirPRGCont* highControl = controlOf(target.domain, *target.high)) {
            highControl->PutValue(channel, index, high);
        }
    }
    if (target.bar) {
        if (LearnedRangeBar* bar = openBar(*target.bar)) bar->Set_Zone(low, high);
    }
}

template <class RouterView>
LearnDialogBase<RouterView>::LearnDialogBase(DialogWindow& window) : window_(window), timer_(platform::makeTimer()) {
    timer_->setPeriod(kCloseDelayMs);
    timer_->setAction([this] { window_.CloseWindow(); });
}

template <class RouterView>
LearnDialogBase<RouterView>::~LearnDialogBase() {
    Event_Close();
}

template <class RouterView>
void LearnDialogBase<RouterView>::Event_Activate() {
    timer_->setMode(platform::Timer::Mode::Off);
    InstrumentSends::SendFullAddressNext();
    if (!attached_) listening_ = LearnDialogViews::Listen(static_cast<RouterView&>(*this));
    attached_ = true;
}

template <class RouterView>
void LearnDialogBase<RouterView>::Event_Deactivate() {
    timer_->setMode(platform::Timer::Mode::Single);
}

template <class RouterView>
void LearnDialogBase<RouterView>::Event_Close() {
    timer_->setMode(platform::Timer::Mode::Off);
    listening_.reset();
    attached_ = false;
}

template <class RouterView>
void LearnDialogBase<RouterView>::TakeTarget(const std::string& tag, int channel, int low, int high) {
    TypeX = tag;
    CIndex = channel;
    ValueL = low;
    ValueH = high;
    window_.ShowRange(ValueL, ValueH);
    window_.ShowUse(!isZoneTag(tag));
}

template class LearnDialogBase<LearnDialogViews::NoteCatchView>;
template class LearnDialogBase<LearnDialogViews::VeloCatchView>;

void KeyRangeLearn::ShowMe(const std::string& tag, int channel, int index, int low, int high) {
    Lindex = index;
    TakeTarget(tag, channel, low, high);
}

void KeyRangeLearn::SetValue(int key) {
    if (Count != 0) {
        CatchNote2 = key;
        ValueL = std::min(CatchNote1, key);
        ValueH = std::max(CatchNote1, key);
        window_.ShowRange(ValueL, ValueH);
        Count = 0;
        return;
    }
    CatchNote1 = key;
    if (platform::equalsIgnoringCase(TypeX, "S463")) {
        ValueL = ValueH = key;
        window_.ShowRange(key, key);
        return;
    }
    Count = 1;
}

void KeyRangeLearn::KeyZone_ValueChanged(int low, int high) {
    ValueL = low;
    ValueH = high;
}

bool KeyRangeLearn::CloseMe() {
    const LearnTarget* target = learnTarget(TypeX);
    if (target == nullptr) return false;
    const int channel = target->domain == TargetDomain::Layer ? CIndex : 0;
    WriteRange(*target, channel, Lindex, ValueL, ValueH);
    return true;
}

}  // namespace LearnDialogs
