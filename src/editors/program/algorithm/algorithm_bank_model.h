#pragma once
// The algorithm bank window without Qt: the stored algorithms of one layer of the current
// channel's program in edit, the choice that makes one of them the layer's algorithm, and the usage
// panel that lists the program layers using an algorithm.
//
// Row r of the grid is algorithm id r, 1 to 2560. A choice hands the id to the descriptor of layer
// parameter 300 for the window's layer, which stores it and sends it (off line it only stores it).
// The usage panel, shown by "Usage" (the window widens to 760; a second press narrows it to 380),
// lists the users of the algorithm last chosen, or before any choice the algorithm of the window's
// layer; "Refresh" searches again. Every search reads the live store.

#include <string>

#include "editing/program/commands/programs_using_objects.h"

namespace AlgorithmBank {
inline constexpr int kLayoutWidth = 323;
inline constexpr int kHeight = 456;
inline constexpr int kUsageWidth = 760;     // the usage panel shows from this width
inline constexpr int kNarrowedWidth = 380;  // the width after the panel is hidden again

// "Algorithm Bank (Layer n)" for the 0-based layer.
std::string Title(int layer);

// The File and MIDI buttons above the grid.
enum class MenuButton { File = 0, Midi = 2 };
// Opens the algorithm bank's File or MIDI menu (algorithm_menus.h) for a layer of the current
// channel at the screen point (x, y), below the button.
void OpenMenu(MenuButton button, int layer, int x, int y);

// The window: shows the state after each change.
class View {
public:
    virtual ~View() = default;
    virtual void Refresh() {}
};

class Model {
public:
    explicit Model(View& view) : view_(view) {}

    // Sets the layer; showing the window modally is the window's part.
    void ShowMe(int layer);
    // A grid row was chosen.
    void Alg_Grid_ValueChanged(int row);
    // "Usage": shows or hides the usage panel.
    void ButU_Click();
    // "Refresh": lists the users of the algorithm last listed again.
    void ResetB_Click() { DisplayUsage(LastChecked); }
    // Fills the usage panel for the algorithm while it shows; an id below 1 changes nothing.
    void DisplayUsage(int id);
    // The window became active: the next parameter change carries its full address, the layer's
    // algorithm is asked for (on line) and the Edit menu acts on algorithms.
    void Event_Activate();
    // The progress bar the search drives.
    void setProgressBar(ProgressBar* bar) { bar_ = bar; }

    std::string WindowTitle() const { return Title(C_Layer); }
    int cur_Obj = 0;
    int C_Layer = 0;
    bool Usage = false;
    int LastChecked = 0;
    int width = kLayoutWidth;
    std::string usageText;  // the text of the usage panel

private:
    View& view_;
    ProgressBar* bar_ = nullptr;
};

}  // namespace AlgorithmBank
