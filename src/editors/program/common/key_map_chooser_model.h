#pragma once
// What the key map chooser (KeyMSel) shows and does, without Qt: the layer and key map parameter it
// chooses for, the channel whose program in edit takes the choice (captured when it opens), the
// rows of the category shown, the view kind, and the library pane's state.
//
// A row chosen writes its key map id at once into the layer's key map parameter ("Key Map 1" or
// "Key Map 2") through its descriptor. An id outside the descriptor's range ("Key Map 1" takes
// 0..999 once a program's shared layer descriptors are in force) is not chosen: the parameter stays
// as it was and the answer says why, for the window to show once.
//
// The row pop-up copies, pastes or deletes the row's key map; a paste is sent once, by the pop-up,
// and the chooser then chooses it again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/banks/object_popup_menus.h"
#include "editing/core/views/library_pane_state.h"
#include "editing/layer/key_map_categories.h"
#include "platform/dialogs/problem.h"

namespace KeyMapChooser {

inline constexpr int kKeyMapKind = 133;

// The view kinds (Typex).
inline constexpr int kCategoryView = -999;
inline constexpr int kKeyMapView = 133;
inline constexpr int kSampleView = 158;

// The grid: its top, its heading and its rows.
inline constexpr int kGridTop = 29;
inline constexpr int kHeadHeight = 20;
inline constexpr int kRowHeight = 18;

// What the OK button does in the current view.
enum class ExitAction { Close, ToCategories, Nothing };

class KeyMSelModel : public ObjectLibrarian::PaneState {
public:
    using PopEdit = std::function<ObjectSelect_Module::EditChoice(int kind, int id, int x, int y)>;

    KeyMSelModel();

    // The layer (0..31), the organ flag, the key map parameter (0 or 1) and the channel whose
    // program in edit the choices go to; the title and the label name them.
    void ShowMe(int layer, bool organ, int keymap, int channel);
    // The window opened: the opening category.
    void Event_Open() { SelectMe(KeyMapCategories::kOpeningCategory); }

    // The rows of the named category (a name that is no category lists nothing), no row chosen.
    void SelectMe(std::string_view category);
    const std::vector<KeyMapCategories::Row>& rows() const { return rows_; }
    const std::string& heading() const { return heading_; }

    // The grid's row chosen (below 0 or beyond the rows: nothing).
    [[nodiscard]] platform::Outcome SampleG_ValueChanged(int row);
    // Writes the key map id into the layer's key map parameter; refused (the id still recorded)
    // outside the parameter's range.
    [[nodiscard]] platform::Outcome SelectObject_KM(int id);
    // Whether the key map parameter takes the id now.
    bool takes(int id) const;
    // The row pop-up at (x, y) on the screen for the row; the problem to show once.
    [[nodiscard]] platform::Outcome SampleG_Pop(int row, int x, int y);

    // The view kind: 133 hides the category panel, -999 shows it; others change only Typex.
    void Switch_Objects(int kind);
    ExitAction ExitB_Click();

    // The library pane shown or hidden (the category panel hidden while it is shown) in a window
    // `windowWidth` wide; answers the window's new width.
    int ShowLib(bool show, int windowWidth);
    // The pane's button: shows the pane when the librarian has one for key maps, hides it when
    // shown. Answers the window's new width.
    int ButLib_Click(int windowWidth);

    // The grid's height in a window `windowHeight` high: the heading and the whole rows that fit.
    static int gridHeight(int windowHeight);

    int Cur_Keymap = 0;
    bool QH7_ON = false;
    int K_LAYER = 0;
    int Cur_obj_KM = 0;
    int Typex = 0;
    int Cur_obj_SM = 0;
    int channel = 0;  // captured at ShowMe
    std::string title = "Keymap Select";
    std::string stat = "-";
    bool categoriesVisible = true;  // the category panel (KMSelect)
    bool gridChanged = false;       // the rows' names may have changed: repaint

    PopEdit popEdit;

private:
    std::vector<KeyMapCategories::Row> rows_;
    std::string heading_;
};

}  // namespace KeyMapChooser
