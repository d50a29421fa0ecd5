#pragma once
// What the modulation editor overlay shows and does, without Qt. For the program in edit on the
// current channel it lists, on the left, the 39 layer parameters whose value is a control source
// and, on the right, one row per layer of that program with the source that layer assigns to the
// parameter chosen last. Choosing a layer row lets the user pick a new source for that layer (the
// layer page's own menu for the parameter) and then reads the row again.
//
// The two lists are grid models that the overlay's grid controls own; this model sets their rows
// and reads their captions. The layer list is hidden until a parameter is chosen and keeps the
// last chosen parameter and its row count across hiding and showing: showing the overlay again
// does not read the program's layer count, choosing a parameter does.
//
// The layer list reads each source from the layers' modulation-source map, which reads it where the
// layer holds it. While the overlay is open it listens for every change that may change a source
// it lists (a layer or DSP block value of the current channel, a layer or program shown again,
// another channel made current) and paints the layer list anew, so that an edit made in another
// window, the layer page's above all, shows here at once; once a parameter is chosen, a program
// shown with another layer count (another program in edit, another channel) gives the list a row
// per layer of it, as the program common page lists them. Heard while closed, it stops listening.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editors/program/info/overlay_lists_model.h"
#include "model/core/change_hub.h"

namespace ProgramInfo {

// The layer parameters of the left list, in its order.
inline constexpr std::array<int, 39> kModulationSources = {
    17,  9,   86,  91,  98,  103, 83,  14,  136, 137, 138, 139, 112, 116, 113, 117, 114, 118, 115, 119,
    282, 212, 222, 404, 504, 604, 704, 217, 227, 409, 509, 609, 709, 214, 224, 406, 506, 606, 706,
};

class ModulationEditorModel final : public OverlayListsModel {
public:
    // Where the host parks the overlay in its design, and the design size of the overlay.
    static constexpr OverlayRect kDesignPlace{-177, 9, 153, 40};
    // Places inside the panel.
    static constexpr OverlayRect kModCaptionPlace{30, 8, 183, 18};
    static constexpr OverlayRect kModGridPlace{19, 31, 244, 400};
    static constexpr OverlayRect kParCaptionPlace{355, 8, 183, 18};
    static constexpr OverlayRect kParGridPlace{355, 31, 240, 320};
    static constexpr OverlayRect kClosePlace{OverlayPanelModel::kPanelWidth - 76, 414, 52, 18};
    static constexpr const char* kModCaption = "Modulation Sources:";
    static constexpr const char* kParCaption = "Current Assignment:";
    static constexpr const char* kCloseCaption = "Close";

    // The grid models of the left list (ModGrid) and the layer list (ParGrid).
    ModulationEditorModel(Widgets::GridModel& modGrid, Widgets::GridModel& parGrid);

    std::vector<int> AvailMods;  // the left list's parameters; filled once by Event_Open
    int ModType = 0;             // the parameter chosen last; 0 until one is chosen
    int AmtDim = 0;              // the last argument of the last ShowMe, kept for the host

    // Lets the user choose a new source for a parameter of a layer of a channel's program in edit
    // (parameter, channel, layer, x and y offsets of the menu); ModToVP_module::ChangeModValue by
    // default, which returns once the menu has closed.
    std::function<void(int parameter, int channel, int layer, int dx, int dy)> ChangeModValue;

    // The overlay's open event: fills the left list, once for the overlay's life.
    void Event_Open();
    // The grids' open events: columns and colours.
    void ModGrid_Open();
    void ParGrid_Open();

    std::string ModGrid_GetCaption(int row, int column) const;
    std::string ParGrid_GetCaption(int row, int column) const;
    // A value below 1 is no row and does nothing; the column does not matter.
    void ModGrid_ValueChanged(int value, int column);
    void ParGrid_ValueChanged(int value, int column);

    // Fills the layer list for parameter `parameter` from the current channel's program in edit.
    void DisplayMods(int parameter);

    // Lays the overlay over a host `width` x `height` and opens it; the two integers after the kind
    // are not used. The lists stay as they were.
    void ShowMe(const std::string& kind, int a, int b, int width, int height, int amtDim);
    // The close action.
    void ExecuteMe();

private:
    // Listens, from the first ShowMe, for the changes of the sources the layer list shows.
    void followSources();
    void sourceChanged(const Change& change);

    std::vector<Subscription> following_;
};

// The layer count of the program in edit on the current channel; 0 when there is none.
int currentProgramLayerCount();

}  // namespace ProgramInfo
