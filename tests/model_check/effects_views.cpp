// The chain editor ("Effect Chain") as its user keeps it open through each run. Its agreement reads
// what each box panel of the rack last showed on screen (model_check/shown_panel_values.h): the
// value each descriptor's picture was drawn with (FXRackCon::drawnValueOf), as a paint copied its
// place to the screen, against the store's value of its rack key. A rack value written beside its
// announcement, or announced under another chain, is not drawn again and shows; so does a panel
// that keeps a picture of its own.

#include <QCoreApplication>
#include <QRect>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "model/objects/edit_state.h"
#include "model_check/effects_world.h"
#include "model_check/shown_panel_values.h"
#include "params/control/parameter_control.h"
#include "platform/events/timer.h"

namespace model_check::effects_world {

namespace {

using Panels = std::array<std::unique_ptr<ShownWidgetValues>, ObjectKinds::kEffectBoxes>;

Panels& shownPanels() {
    static Panels panels;
    return panels;
}

// The descriptors a box panel paints now, each where it is drawn; they follow the box's effect.
std::vector<ShownWidgetValues::Place> descriptorPlaces(const FXRackCon& panel) {
    std::vector<ShownWidgetValues::Place> places;
    for (int i = 0; i < EffectBoxPanel::kParameters; ++i) {
        if (!panel.model().Painted(i)) continue;
        const StSVirPRGCont* d = panel.model().descriptor(i);
        places.push_back({i, QRect(d->Left, d->Top, d->width, d->Height), [&panel, i] { return panel.drawnValueOf(i); }});
    }
    return places;
}

std::optional<int> storedOf(const FXRackCon& panel, int index) {
    const StSVirPRGCont* d = panel.model().descriptor(index);
    return d != nullptr ? d->storedValue(0, 0) : std::nullopt;
}

void forgetPanels() {
    for (std::unique_ptr<ShownWidgetValues>& shown : shownPanels()) shown.reset();
}

}  // namespace

// The chain editor opened as its user opens it and the chain in edit read as it reads it: the chain
// arrives, the rack is laid out and each box panel asks for its box, and every box has arrived
// before the run's first step, as it has before a user edits. The editor's own request timer is
// stopped (it would read the same chain again).
void followRackFromNow(const EffectsBench& bench) {
    closeChainEditor();
    FXWinWindow& window = FXWin();
    window.OpenMe(0);
    window.model().ReqTmr->setMode(platform::Timer::Mode::Off);
    for (int box = 0; box < ObjectKinds::kEffectBoxes; ++box) {
        FXRackCon* panel = window.FXRack(box);
        auto shown = std::make_unique<ShownWidgetValues>();
        shown->followLaidOut(*panel, [panel] { return descriptorPlaces(*panel); });
        shownPanels()[static_cast<std::size_t>(box)] = std::move(shown);
    }
    QCoreApplication::processEvents();
    (void)bench.readChainInEdit();
    for (std::size_t asked = 0; asked != bench.instrument().received.size();) {
        asked = bench.instrument().received.size();
        QCoreApplication::processEvents();
        bench.deliver();
    }
}

void closeChainEditor() {
    forgetPanels();
    releaseFXWin();
}

void stopRackPainting(int box) {
    if (FXWinWindow* window = openFXWin()) window->FXRack(box)->setUpdatesEnabled(false);
}

std::optional<std::string> shownRackDiffers() {
    if (openFXWin() == nullptr) return std::nullopt;
    QCoreApplication::processEvents();  // the panels paint what they were asked to
    for (int box = 0; box < ObjectKinds::kEffectBoxes; ++box) {
        const std::unique_ptr<ShownWidgetValues>& shown = shownPanels()[static_cast<std::size_t>(box)];
        if (shown == nullptr) continue;
        const std::string where = "the chain editor's rack, chain " + std::to_string(editState().Cur_Chain) + " box " +
                                  std::to_string(box);
        if (shown->widget == nullptr) return where + " was closed";
        const FXRackCon& panel = *static_cast<const FXRackCon*>(shown->widget.data());
        if (std::optional<std::string> wrong =
                firstShownOtherwise(*shown, where, [&panel](int index) { return storedOf(panel, index); }))
            return wrong;
    }
    return std::nullopt;
}

}  // namespace model_check::effects_world
