/*
 * Turns the where-used search into display text and computes the panel's layout. UsageText hands
 * the search a collection to fill and a sink that passes positions on to the caller's function,
 * then joins the lines.
 */
#include "editors/effects/choosers/effect_chain_usage_model.h"

#include "editing/program/commands/programs_using_objects.h"
#include "model/core/string_collection.h"
#include "model/objects/edit_state.h"

namespace FXUsage {

namespace {

class ProgressSink : public ProgressBar {
public:
    explicit ProgressSink(const std::function<void(int)>& progress) : progress_(progress) {}
    void SetMaximum(int /*maximum*/) override {}
    void SetValue(int value) override {
        if (progress_) progress_(value);
    }

private:
    // Held by reference, so the function must outlive the sink; in UsageText it does, as the sink
    // is a local there.
    const std::function<void(int)>& progress_;
};

}  // namespace

std::string UsageText(int chain, const std::function<void(int)>& progress) {
    STCollection list;
    ProgressSink sink(progress);
    Property_Module::FindFXChainInPrograms(chain, list, &sink);
    std::string text;
    for (int i = 0; i < list.Count; ++i) text += list.Item[static_cast<std::size_t>(i)] + editState().NL;
    return text;
}

bool DisplaysUsage(bool viewOn, int chain) { return viewOn && chain >= 1; }

Layout layoutFor(int height) {
    Layout layout;
    layout.buttonsTop = height - 36;
    // Places are worked out from the bottom up: height 470 gives 434, 416 and 381.
    layout.barTop = layout.buttonsTop - 18;
    layout.textHeight = layout.barTop - 35;
    return layout;
}

}  // namespace FXUsage
