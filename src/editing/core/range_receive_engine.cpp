#include "editing/core/range_receive_engine.h"

#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"

namespace RangeReceiveEngine {

namespace {

IOClass& engine() { return transport().I_O_I; }

}  // namespace

void ReceiveRange(ProgressBar* bar, StatusLabel* label, platform::Timer* timer, int kind, int first, int last,
                  long length) {
    engine().PREPARE_CONTROLS(bar, label, timer);
    engine().REQUEST_ROM_BANK(kind, first, last, 0, length);
}

void StopReceive() { engine().STOP_RECEIVE(); }

bool ControlsOn() { return engine().Controls_ON; }

bool HoldsAny(const ProgressBar* bar, const StatusLabel* label, const platform::Timer* timer) {
    const IOClass& io = engine();
    return io.PBar == bar || io.StatLab == label || io.TimerTM == timer;
}

void LetGoOfControls() {
    IOClass& io = engine();
    io.Controls_ON = false;
    io.PBar = nullptr;
    io.StatLab = nullptr;
    io.TimerTM = nullptr;
}

}  // namespace RangeReceiveEngine
