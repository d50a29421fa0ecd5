/*
 * Drives the transport's object-message engine for a dialog that lends it three controls. The
 * dialog starts a receive, may stop it, and must make the engine let go before the controls are
 * destroyed, because the engine holds plain pointers.
 */
#include "editing/core/range_receive_engine.h"

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/notices/received_words.h"
#include "midi/transport.h"

namespace RangeReceiveEngine {

namespace {

IOClass& engine() { return transport().I_O_I; }

}  // namespace

void ReceiveRange(ProgressBar* bar, StatusLabel* label, platform::Timer* timer, int kind, int first, int last,
                  long length) {
    // The controls go in before the request, so that progress has somewhere to go from the first
    // reply.
    engine().PREPARE_CONTROLS(bar, label, timer);
    engine().REQUEST_ROM_BANK(kind, first, last, 0, length);
}

void StopReceive() { engine().STOP_RECEIVE(); }

bool ControlsOn() { return engine().Controls_ON; }

bool HoldsAny(const ProgressBar* bar, const StatusLabel* label, const platform::Timer* timer) {
    const IOClass& io = engine();
    // One match is enough. A null argument matches an empty slot, as after LetGoOfControls.
    return io.PBar == bar || io.StatLab == label || io.TimerTM == timer;
}

void LetGoOfControls() {
    IOClass& io = engine();
    io.Controls_ON = false;
    io.PBar = nullptr;
    io.StatLab = nullptr;
    io.TimerTM = nullptr;
}

std::string ReceivedText() {
    const IOClass& io = engine();
    const std::optional<ObjectKinds::Kind> kind = ObjectKinds::kindOfObjectCode(io.Ob_Type);
    // A type code without a known kind still gets a sentence, with the plain word "objects".
    const std::string_view objects = kind ? ObjectKinds::row(*kind).objects : std::string_view("objects");
    return ReceivedWords::ReceivedText(objects, io.TakenIds(), io.EmptyIds());
}

}  // namespace RangeReceiveEngine
