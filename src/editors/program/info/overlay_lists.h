#pragma once
// The Qt side of the two list overlays (the modulation editor and the add-entry overlay): on the
// panel two captions and two list grids, placed as the model has them, in the panels' look. A choice
// in the left list goes to the model, then the right list is shown as the model has it; the right
// list starts hidden and is painted anew whenever the model asks.

#include <functional>
#include <string>

#include "editors/program/info/overlay_container.h"
#include "editors/program/info/overlay_lists_model.h"

class Button_Class;
class LabelClass;

namespace Widgets {
class StsGridControl;
}

namespace ProgramInfo {

class OverlayLists : public OverlayContainer {
public:
    Widgets::StsGridControl* ParGrid() const { return parGrid_; }
    LabelClass* StaticText1() const { return staticText1_; }
    LabelClass* StaticText2() const { return staticText2_; }

protected:
    // A caption of the panel: its text and its place in the panel.
    struct Caption {
        const char* text;
        OverlayRect place;
    };
    // A list of the panel: its place, its texts by row (counted from 1) and column, and its grid's
    // open event.
    struct List {
        OverlayRect place;
        std::function<std::string(int row, int column)> caption;
        std::function<void()> open;
    };

    // Makes the two grids on the panel; the owner makes its model from their grid models.
    explicit OverlayLists(QWidget* parent);

    Widgets::StsGridControl* leftGrid() const { return leftGrid_; }

    // Binds the overlay to its model, makes the captions StaticText1 and StaticText2 and opens the
    // left list (named `leftName`, its choices handed to `chosen`) and the right list ParGrid.
    void setUpLists(OverlayListsModel& model, const Caption& first, const Caption& second, const char* leftName,
                    List left, std::function<void(int value, int column)> chosen, List right);
    // Shows the right list as the model has it.
    void syncParGrid();

private:
    Widgets::StsGridControl* leftGrid_;
    Widgets::StsGridControl* parGrid_;
    CaptionSource leftCaptions_;
    CaptionSource parCaptions_;
    LabelClass* staticText1_ = nullptr;
    LabelClass* staticText2_ = nullptr;
    OverlayListsModel* lists_ = nullptr;
};

// A button of the panel in the overlays' look: 11-point text, drawn light once the button opens.
Button_Class* panelButton(QWidget* panel, const char* name, int style, const OverlayRect& at);
// Opens a panel button at every opening of its overlay: the drawn button gives the closing style a
// caption and a width of its own when it opens, so its place and caption are set again after.
void openPanelButton(Button_Class& button, const OverlayRect& at, const QString& caption);

}  // namespace ProgramInfo
