#pragma once
// ModEditCont, the modulation editor overlay: embedded hidden in a host window (the program common
// page, the info window), it covers the host while open and shows, on a skinned panel, the list
// "Modulation Sources:" of the 39 layer parameters whose value is a control source, the list
// "Current Assignment:" of the source each layer of the current channel's program assigns to the
// parameter chosen, and "Close". A click on a layer row opens the layer page's menu for that
// parameter of that layer. What it shows and does is ModulationEditorModel's; this class places
// the controls and hands the model their events. The host sets OnShow and OnHide and calls ShowMe
// again with its new size when it is resized while the overlay is shown.

#include <string>

#include "editors/program/info/modulation_editor_model.h"
#include "editors/program/info/overlay_lists.h"

class ModEditCont final : public ProgramInfo::OverlayLists {
public:
    explicit ModEditCont(QWidget* parent = nullptr);

    ProgramInfo::ModulationEditorModel& model() { return model_; }

    // Lays the overlay over the host (0, 0, width, height) and shows it; the two integers after
    // the kind are not used.
    void ShowMe(const std::string& TypeX, int a, int b, int Width, int Height, int AmtDim);
    void HideMe();
    void ExecuteMe();
    // Fills the layer list for a layer parameter.
    void DisplayMods(int parameter);

    Widgets::StsGridControl* ModGrid() const { return leftGrid(); }
    Button_Class* ExitOK() const { return exitOK_; }

private:
    void ExitOK_Click();

    ProgramInfo::ModulationEditorModel model_;
    Button_Class* exitOK_ = nullptr;
};
