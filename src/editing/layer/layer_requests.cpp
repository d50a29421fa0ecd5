/*
 * Holds back a repeated request for a layer while the first is unanswered. AskLayerAndAlgorithm
 * notes the channel and layer in layersAskedFor; LayerArrived takes that pair out, and the timer
 * clears the whole set.
 */
#include "editing/layer/layer_requests.h"

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/request_transaction.h"

namespace Layer_Module {

namespace {

using ObjectKinds::kEditBuffer;

// Forgets every layer asked for once the answers are overdue.
platform::Timer& forgetTimer() {
    std::unique_ptr<platform::Timer>& timer = editingState().layersAskedTimer;
    if (!timer) {
        timer = platform::makeTimer();
        timer->setPeriod(RequestTransaction::kAnswerTimeoutMs);
        timer->setAction([] { editingState().layersAskedFor.clear(); });
    }
    return *timer;
}

}  // namespace

void AskLayerAndAlgorithm(int channel, int layer) {
    // insert() reports false for a pair already in the set, so testing and noting are one step.
    if (!editingState().layersAskedFor.insert({channel, layer}).second) return;
    forgetTimer().setMode(platform::Timer::Mode::Single);
    (void)DumpReq_Module::AskSection({DumpReq_Module::kLayerEdits, channel, layer});  // an edit sent since overtakes its answer
    (void)DumpReq_Module::ASK_ALG(kEditBuffer, channel, layer);
}

// Erasing a pair that was not asked for has no effect, so unrequested layers may be reported too.
void LayerArrived(int channel, int layer) { editingState().layersAskedFor.erase({channel, layer}); }

}  // namespace Layer_Module
