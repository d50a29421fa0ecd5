// The four master windows as the user keeps them open through each run: "MIDI Settings", "Master
// Settings", the EQ and compressor window and "Master FX". Their agreement reads what each window
// last showed on screen (model_check/shown_panel_values.h): the value each control's picture was
// drawn with, as a paint copied it to the screen, against the store's value of its master key. A
// master value written beside its announcement is not drawn again and shows; so does a window that
// keeps a picture of its own.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/master/master_effects_show.h"
#include "editors/master/master_eq_window.h"
#include "editors/master/master_fx_window.h"
#include "editors/master/master_panels.h"
#include "editors/master/master_settings_show.h"
#include "editors/master/master_settings_windows.h"
#include "model/parameters/parameter_store.h"
#include "model_check/effects_world.h"
#include "model_check/shown_panel_values.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/paramcontrols/par_control_row.h"

namespace model_check::effects_world {

namespace {

using AuxWindow::Buttons;
using parameter_store::parameterStore;

std::optional<int> storeValue(int n) {
    const std::optional<parameter_store::Key> key = New_MasterModule::MasterKeyOf(n);
    return key ? parameterStore().value(*key) : std::nullopt;
}

// What the open windows showed: their drawn panels, and the rows and buttons of "Master FX", each
// with the words that name it.
using ShownMasterWindows = ShownWindows;

std::unique_ptr<ShownMasterWindows>& shownWindows() {
    static std::unique_ptr<ShownMasterWindows> shown;
    return shown;
}

void followFxWindow(ShownMasterWindows& shown, MasterFxWindow& fx) {
    const std::string where = "the Master FX window";
    shown.follow(where, &fx);  // its own fields
    shown.follow(where + "'s allocation panel", fx.CMN_MSTfxalloc());
    shown.follow(where + "'s Aux 1 send row", fx.ParAux1(), sendRowPlaces(*fx.ParAux1(), AuxWindow::rowBase(AuxWindow::SendRow::Aux1)));
    shown.follow(where + "'s Aux 2 send row", fx.ParAux2(), sendRowPlaces(*fx.ParAux2(), AuxWindow::rowBase(AuxWindow::SendRow::Aux2)));
    for (const Buttons family : {Buttons::Aux1Point, Buttons::Aux2Point, Buttons::OverrideOutput}) {
        for (const int index : AuxWindow::buttonIndexes(family)) {
            ButtonComClass* button = family == Buttons::Aux1Point   ? fx.ParPA1(index)
                                     : family == Buttons::Aux2Point ? fx.ParPA2(index)
                                                                    : fx.ParO(index);
            if (button == nullptr) continue;
            const int n = AuxWindow::buttonBase(family) + index;
            shown.follow(where + "'s button " + std::to_string(n), button,
                         {{n, button->rect(), [button] { return button->drawnValue(); }}});
        }
    }
}

}  // namespace

void openMasterWindowsNow() {
    closeMasterWindows();
    ShowMasterMid();
    ShowMasterTab();
    ShowMasterEqComp();
    ShowMasterFx();
    auto shown = std::make_unique<ShownMasterWindows>();
    shown->follow("the MIDI Settings window", MasterMid().CMN_MSTmidi());
    shown->follow("the Master Settings window", MasterTab().CMN_MSTtab());
    MasterEqCompWindow& eqComp = MasterEQCOMP();
    shown->follow("the Master EQ and Compressor window's EQ panel", eqComp.CMN_MSTeq());
    shown->follow("the Master EQ and Compressor window's compressor panel", eqComp.CMN_MSTcomp());
    shown->follow("the Master EQ and Compressor window's bar", eqComp.CMN_MSTeqBar());
    followFxWindow(*shown, Master_AFX());
    shownWindows() = std::move(shown);
    QCoreApplication::processEvents();  // the windows paint
}

void closeMasterWindows() {
    shownWindows().reset();
    releaseMasterSettingsWindows();
    releaseMasterEqComp();
    releaseMasterFx();
}

void stopMasterMidiPanelRedrawing() {
    if (shownWindows() != nullptr && MasterMid_Win()) MasterMid().CMN_MSTmidi()->setUpdatesEnabled(false);
}

std::optional<std::string> shownMasterDiffers() {
    const std::unique_ptr<ShownMasterWindows>& shown = shownWindows();
    if (shown == nullptr) return std::nullopt;
    QCoreApplication::processEvents();  // the windows paint what they were asked to
    return shown->firstShownOtherwise(storeValue);
}

}  // namespace model_check::effects_world
