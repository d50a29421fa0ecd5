#pragma once
// What the add-entry overlay of the info window shows and does, without Qt. It lists the
// controllers 1 to 126 that no info page of the current channel's program in edit uses yet, with
// the number of places where each already drives a modulation destination in the program's layers;
// choosing one lists those places. "Add" (or Return or Enter) hands the description typed and the
// chosen controller to the host through AddVP and closes; "Cancel" or a press outside the panel
// closes without adding.
//
// The two lists are grid models that the overlay's grid controls own. The controller list is built
// anew at every opening, and its selection is cleared with it, so that "Add" only ever takes a
// controller the user chose from the list on screen. The description and the assignment list stay
// from one opening to the next.

#include <functional>
#include <string>
#include <vector>

#include "editors/program/info/overlay_lists_model.h"
#include "widgets/rename/rename_overlay_model.h"

namespace ProgramInfo {

class AddEntryOverlayModel final : public OverlayListsModel {
public:
    static constexpr OverlayRect kDesignPlace{-1000, -1000, 100, 100};
    static constexpr int kFirstController = 1;
    static constexpr int kLastController = 126;
    // Places inside the panel.
    static constexpr OverlayRect kCntCaptionPlace{19, 8, 183, 18};
    static constexpr OverlayRect kCntGridPlace{19, 38, 280, 400};
    static constexpr OverlayRect kParGridPlace{322, 38, 280, 320};
    // As wide as the field under it: at 11 points the caption is wider than the design's 183
    // pixels on screens of more than 72 dots per inch.
    static constexpr OverlayRect kTextCaptionPlace{322, 370, 280, 18};
    static constexpr OverlayRect kFieldPlace{323, 391, 279, 22};
    static constexpr OverlayRect kCancelPlace{OverlayPanelModel::kPanelWidth - 140, 420, 52, 18};
    static constexpr OverlayRect kAddPlace{OverlayPanelModel::kPanelWidth - 76, 420, 52, 18};
    static constexpr int kCancelStyle = Widgets::RenameOverlayModel::kCancelStyle;
    static constexpr int kAddStyle = 5;
    static constexpr const char* kCntCaption = "Available Controllers";
    static constexpr const char* kTextCaption = "New Parameter Description:";
    static constexpr const char* kNoDescription = "Enter Parameter Description.";
    static constexpr const char* kNoController = "Select Valid Parameter.";

    // The grid models of the controller list (CntGrid) and the assignment list (ParGrid).
    AddEntryOverlayModel(Widgets::GridModel& cntGrid, Widgets::GridModel& parGrid);

    std::vector<int> AvailCont;  // controller numbers of the list, ascending
    std::vector<int> ParamNo;    // destinations the chosen controller drives
    std::vector<int> LayerNo;    // the layer (from 0) of each, parallel to ParamNo
    int GlassAmt = 0;            // handed to the panel skin, which does not use it

    std::string text;  // what the description field holds

    // Raised with the description and the controller when the user adds an entry.
    std::function<void(const std::string& description, int controller)> AddVP;

    void CntGrid_Open();
    void ParGrid_Open();
    std::string CntGrid_GetCaption(int row, int column) const;
    std::string ParGrid_GetCaption(int row, int column) const;
    void CntGrid_ValueChanged(int value, int column);

    // Lays the overlay over a host `width` x `height`, rebuilds the controller list with no row
    // selected and opens it; the two integers after the kind are not used.
    void ShowMe(const std::string& kind, int a, int b, int width, int height);
    // With a description and a controller chosen, raises AddVP and closes; otherwise tells the user
    // what is missing and stays open.
    void ExecuteMe();
    // Rebuilds the controller list from the current channel's info pages.
    void InitializeMe();
    // Fills the assignment list of `controller` and shows it, or hides it when there is none.
    void DisplayPar(int controller);
};

}  // namespace ProgramInfo
