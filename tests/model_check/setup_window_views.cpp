// The setup's effects windows ("Setup FX" and "Setup EQ and Compressor") and the main window's setup
// bank panel as the user keeps them open through each run, and the agreements that read what they
// last showed on screen. The effects windows' drawn panels and own fields are read as they last
// painted them (model_check/shown_panel_values.h): the value each control's picture was drawn with,
// as a paint copied it to the screen, against the store's value of its effects key; so are their
// send rows' knobs and buttons. The setup bank panel's grid is read as it last painted its rows
// (model_check/painted_grid.h): each row's id and name against what the store holds. A value
// written beside the store's announcement is not drawn again and shows; so does a window that keeps
// a picture of its own.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/banks/setup_bank_panel.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "model/parameters/parameter_store.h"
#include "model_check/painted_grid.h"
#include "model_check/stored_announcements.h"
#include "model_check/setup_world.h"
#include "model_check/shown_panel_values.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/paramcontrols/par_control_row.h"

namespace model_check::setup_world {

namespace {

using AuxWindow::Buttons;
using parameter_store::parameterStore;

constexpr int kSetupBankColumns = 2;  // the id, the name
// Tall enough for the grid to list the setups the steps store most often (kSetupsListedAtTop).
constexpr int kSetupBankWidth = 400;
constexpr int kSetupBankHeight = 1200;

std::optional<int> effectInStore(int n) {
    const effect_block_values::EffectBlock& block = effect_block_values::setup();
    return block.placed(n) ? parameterStore().value(block.keyOf(n)) : std::nullopt;
}

// What the open windows showed: the effects windows' drawn panels, knobs and buttons, and the setup
// bank panel's grid, each with the words that name it.
struct ShownSetupWindows : ShownWindows {
    std::unique_ptr<SetupBankCon> bank;
    PaintedGrid bankRows{kSetupBankColumns};
    // Beside the grid, which shows the id and name of the setups at its top: what the store
    // announced of every stored setup (model_check/stored_announcements.h).
    StoredAnnouncements announced{ObjectKinds::Kind::Setup};
};

std::unique_ptr<ShownSetupWindows>& shownWindows() {
    static std::unique_ptr<ShownSetupWindows> shown;
    return shown;
}

ButtonComClass* auxButton(SetupAuxWindow& fx, Buttons family, int index) {
    switch (family) {
        case Buttons::Aux1Point: return fx.ParPA1(index);
        case Buttons::Aux2Point: return fx.ParPA2(index);
        case Buttons::OverrideOutput: return fx.ParO(index);
        case Buttons::ChannelOutput: return fx.ParZO(index);
    }
    return nullptr;
}

void followAuxWindow(ShownSetupWindows& shown, SetupAuxWindow& fx) {
    const std::string where = "the Setup FX window";
    shown.follow(where, &fx);  // its own fields
    shown.follow(where + "'s allocation panel", fx.CMN_STPfxalloc());
    shown.follow(where + "'s Aux 1 send row", fx.ParAux1(), sendRowPlaces(*fx.ParAux1(), AuxWindow::rowBase(AuxWindow::SendRow::Aux1)));
    shown.follow(where + "'s Aux 2 send row", fx.ParAux2(), sendRowPlaces(*fx.ParAux2(), AuxWindow::rowBase(AuxWindow::SendRow::Aux2)));
    for (const Buttons family : {Buttons::Aux1Point, Buttons::Aux2Point, Buttons::OverrideOutput, Buttons::ChannelOutput}) {
        for (const int index : AuxWindow::buttonIndexes(family)) {
            ButtonComClass* button = auxButton(fx, family, index);
            if (button == nullptr) continue;
            const int n = AuxWindow::buttonBase(family) + index;
            shown.follow(where + "'s button " + std::to_string(n), button,
                         {{n, button->rect(), [button] { return button->drawnValue(); }}});
        }
    }
}

void followEqWindow(ShownSetupWindows& shown, SetupEqCompWindow& eq) {
    const std::string where = "the Setup EQ and Compressor window";
    shown.follow(where + "'s EQ panel", eq.CMN_STPeq());
    shown.follow(where + "'s compressor panel", eq.CMN_STPcomp());
    shown.follow(where + "'s bar", eq.CMN_STPeqBar());
}

// The setup bank panel listing every setup, as its "All" button lists them.
void openSetupBank(ShownSetupWindows& shown) {
    shown.bank = std::make_unique<SetupBankCon>();
    shown.bank->resize(kSetupBankWidth, kSetupBankHeight);
    shown.bank->ResizeGrids();
    shown.bank->show();
    shown.bank->BOrgClick(SetupBank::kAll);
    shown.bankRows.follow(*shown.bank->SpGrid());
    shown.announced.followFromNow();
}

}  // namespace

void openSetupEffectWindowsNow() {
    closeSetupEffectWindows();
    Setup_AFX().show();  // shown as their page buttons show them, without the raise the screen lacks
    SetupEQCOMP().show();
    auto shown = std::make_unique<ShownSetupWindows>();
    followAuxWindow(*shown, Setup_AFX());
    followEqWindow(*shown, SetupEQCOMP());
    openSetupBank(*shown);
    shownWindows() = std::move(shown);
    QCoreApplication::processEvents();  // the windows paint
}

void closeSetupEffectWindows() {
    shownWindows().reset();
    releaseSetupAuxWindow();
    releaseSetupEqComp();
}

void stopSetupFxWindowRedrawing() {
    if (shownWindows() != nullptr && Setup_AFX_win()) Setup_AFX().setUpdatesEnabled(false);
}

void stopSetupEqPanelRedrawing() {
    if (shownWindows() != nullptr && SetupEQCOMP_Win()) SetupEQCOMP().CMN_STPeq()->setUpdatesEnabled(false);
}

void stopSetupBankRedrawing() {
    if (shownWindows() != nullptr && shownWindows()->bank != nullptr) shownWindows()->bank->SpGrid()->setUpdatesEnabled(false);
}

std::optional<std::string> shownSetupEffectsDiffer() {
    const std::unique_ptr<ShownSetupWindows>& shown = shownWindows();
    if (shown == nullptr) return std::nullopt;
    QCoreApplication::processEvents();  // the windows paint what they were asked to
    return shown->firstShownOtherwise(effectInStore);
}

std::optional<std::string> shownStoredSetupDiffers() {
    const std::unique_ptr<ShownSetupWindows>& shown = shownWindows();
    if (shown == nullptr || shown->bank == nullptr) return std::nullopt;
    QCoreApplication::processEvents();  // the grid paints what it was asked to
    return firstPaintedOtherwise(shown->bankRows, "the setup bank panel's grid",
                                 "the store (a stored setup written without the store's announcement)");
}

std::optional<std::string> storedSetupUnannounced() {
    const std::unique_ptr<ShownSetupWindows>& shown = shownWindows();
    return shown == nullptr ? std::nullopt : shown->announced.firstUnannounced("setup");
}

}  // namespace model_check::setup_world
