#include "devtools/send_timing_model.h"

#include <cstddef>
#include <cstdio>
#include <utility>

#include "editing/core/instrument/instrument_sends.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"

namespace SendTiming {

namespace {

constexpr std::array<int, 2> kParameters{kOutGain, kOutPan};

StSVirPRGCont& descriptor(int parameter) { return parameterState().STSCOM[static_cast<std::size_t>(parameter)]; }

int held(int channel, int parameter) {
    return parameterState().PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

}  // namespace

std::string ElapsedText(double seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f sec.", seconds);
    return text;
}

SendTimingModel::SendTimingModel(Clock nowMs) : nowMs_(std::move(nowMs)), timer_(platform::makeTimer()) {
    timer_->setMode(platform::Timer::Mode::Off);
    timer_->setPeriod(kTickPeriodMs);
    timer_->setAction([this] { Timer1_Action(); });
}

SendTimingModel::~SendTimingModel() {
    PushButton2_Action();
    timer_->setAction(nullptr);
}

bool SendTimingModel::running() const { return timer_->mode() != platform::Timer::Mode::Off; }

bool SendTimingModel::PushButton1_Action() {
    if (!running()) {
        if (platform::dialogs().question(kAskText, {"Cancel", "Start"}) != kAskStart) return false;
        keepValues();
    }
    Count = 0;
    timer_->setMode(platform::Timer::Mode::Multiple);
    TmS = static_cast<float>(clockTicks());
    return true;
}

void SendTimingModel::PushButton2_Action() {
    if (!running()) return;
    timer_->setMode(platform::Timer::Mode::Off);
    restoreValues();
}

void SendTimingModel::Timer1_Action() {
    if (InstrumentSends::OutputHolding()) return;
    if (++ValueQ > kGainLast) ValueQ = kGainFirst;
    if (++valueP > kPanLast) valueP = kPanFirst;
    for (int c = 0; c < kChannels; ++c) {
        descriptor(kOutGain).PutValue(c, 0, ValueQ);
        descriptor(kOutPan).PutValue(c, 0, valueP);
    }
    Count += kChangesPerTick;
    NumS = std::to_string(Count);
    const double elapsed = (static_cast<double>(clockTicks()) - static_cast<double>(TmS)) / kClockTicksPerSecond;
    TimeS = ElapsedText(elapsed);
    if (changed) changed();
}

std::int64_t SendTimingModel::clockTicks() const {
    return nowMs_ ? nowMs_() * kClockTicksPerSecond / 1000 : 0;
}

void SendTimingModel::keepValues() {
    for (int c = 0; c < kChannels; ++c)
        for (std::size_t p = 0; p < kParameters.size(); ++p) kept_[static_cast<std::size_t>(c)][p] = held(c, kParameters[p]);
}

void SendTimingModel::restoreValues() {
    for (int c = 0; c < kChannels; ++c)
        for (std::size_t p = 0; p < kParameters.size(); ++p)
            descriptor(kParameters[p]).PutValue(c, 0, kept_[static_cast<std::size_t>(c)][p]);
}

}  // namespace SendTiming
