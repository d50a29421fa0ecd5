/*
 * Places the overlay's controls on the panel and joins them to the model, which supplies the
 * captions and receives row choices, grid open events and the Close click. The order of
 * construction matters: the base class makes the grids, the model takes references to their grid
 * models, setUpLists binds the two sides, and Event_Open then fills the left list.
 */
#include "editors/program/info/modulation_editor_overlay.h"

#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"

using ProgramInfo::ModulationEditorModel;
using ProgramInfo::openPanelButton;
using ProgramInfo::panelButton;

namespace {

using Modulation = ModulationEditorModel;

}  // namespace

ModEditCont::ModEditCont(QWidget* parent) : OverlayLists(parent), model_(leftGrid()->model(), ParGrid()->model()) {
    setObjectName("ModEdit");
    setUpLists(
        model_, {Modulation::kModCaption, Modulation::kModCaptionPlace},
        {Modulation::kParCaption, Modulation::kParCaptionPlace}, "ModGrid",
        {Modulation::kModGridPlace, [this](int row, int column) { return model_.ModGrid_GetCaption(row, column); },
         [this] { model_.ModGrid_Open(); }},
        [this](int value, int column) { model_.ModGrid_ValueChanged(value, column); },
        {Modulation::kParGridPlace, [this](int row, int column) { return model_.ParGrid_GetCaption(row, column); },
         [this] { model_.ParGrid_Open(); }});
    // setUpLists connects the choices of the left list only, so those of the right list are
    // connected here.
    connect(ParGrid(), &Widgets::StsGridControl::ValueChanged, this,
            [this](int value, int column) { model_.ParGrid_ValueChanged(value, column); });

    exitOK_ = panelButton(BarCan4(), "ExitOK", Button_Class::kCloseStyle, Modulation::kClosePlace);
    // Replaces the OpenMe handler that panelButton set, so the light text colour has to be given
    // again.
    exitOK_->handlers.OpenMe = [](Button_Class& button) {
        button.RC = 35, button.GC = 35, button.BC = 35;
        button.TextColor = QColor(0xEF, 0xEF, 0xEF);
    };
    exitOK_->handlers.Click = [this](Button_Class&) { ExitOK_Click(); };

    model_.Event_Open();
}

void ModEditCont::ShowMe(const std::string& TypeX, int a, int b, int Width, int Height, int AmtDim) {
    openPanelButton(*exitOK_, Modulation::kClosePlace, QString::fromLatin1(Modulation::kCloseCaption));
    model_.ShowMe(TypeX, a, b, Width, Height, AmtDim);
    // Comes after the model has laid out the panel, so the overlay appears at its final place and
    // size.
    show();
    setFocus();
}

// The widget itself is hidden by the OnHide handler that bindPanel gave the panel.
void ModEditCont::HideMe() { model_.HideMe(); }

void ModEditCont::ExecuteMe() { model_.ExecuteMe(); }

void ModEditCont::DisplayMods(int parameter) {
    model_.DisplayMods(parameter);
    syncParGrid();
}

void ModEditCont::ExitOK_Click() { ExecuteMe(); }

