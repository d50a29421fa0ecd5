/*
 * Decides what the two settings windows request and redraw, with the page given at construction
 * choosing the frame, the refresh order and whether a timer exists. Activation sends the request,
 * and Display runs later, when the caller has the values.
 */
#include "editors/master/master_settings_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/section_requests.h"
#include "editors/master/master_panel_lists.h"

namespace MasterSettings {

namespace {

void askMasterMidi() { (void)SectionRequests::AskMasterMidi(); }  // the frame is only for a repeat

}  // namespace

PageModel::PageModel(Page page) : page_(page) {
    // The MIDI page keeps timerR_ null, which is why Closed and ArmTimerR test it.
    if (page_ != Page::Table) return;
    timerR_ = platform::makeTimer();
    timerR_->setPeriod(kTimerRPeriod);
    timerR_->setAction(askMasterMidi);
}

const Frame& PageModel::frame() const { return page_ == Page::Midi ? kMidiFrame : kTableFrame; }

std::span<const int> PageModel::refreshOrder() const {
    if (page_ == Page::Midi) return MasterPanels::kDisplayMTR;
    return MasterPanels::kDisplayTAB;
}

void PageModel::Display(const std::function<void(int)>& redraw) const {
    for (const int n : refreshOrder()) redraw(n);
}

void PageModel::Activated() const {
    askMasterMidi();
    InstrumentSends::SendFullAddressNext();
}

void PageModel::Closed() {
    // Stopped here because the model can outlive the close until its window is deleted.
    if (timerR_) timerR_->setMode(platform::Timer::Mode::Off);
    if (page_ == Page::Midi) InstrumentCommands::AskChannel();
}

void PageModel::ArmTimerR() {
    if (timerR_) timerR_->setMode(platform::Timer::Mode::Single);
}

}  // namespace MasterSettings
