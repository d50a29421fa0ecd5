#pragma once
// What the shift-pattern, velocity-pattern and intonation-table choosers show and do, without Qt.
// The three are one design; a Design row holds what differs between them.
//
// The list shows the stored objects of the kind that hold data (by id, or sorted by name) or every
// id of the all-ids list; the list-mode button names the mode its next click shows. A row chosen
// is written at once into the chooser's parameter for the zone captured when the chooser opened
// (the master's "Intonation" for the intonation chooser), and the pattern choosers load it into
// their step pattern panel. An id outside the parameter's range is not chosen: the parameter and
// the panel stay as they were and the answer says why, for the window to show once.
//
// The row pop-up copies, pastes or deletes the row's object; a paste is sent once, by the pop-up,
// and the chooser then shows and chooses it. The library pane takes the whole window while shown.

#include <functional>
#include <string>

#include "editing/banks/object_popup_menus.h"
#include "editing/core/views/library_pane_state.h"
#include "editing/files/object_lists.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace PatternChooser {

// The chooser's list modes: the button shows the next one.
inline constexpr int kFoundMode = 0;
inline constexpr int kSortedMode = 1;
inline constexpr int kAllMode = 2;
inline constexpr int kSortedAgain = 99;  // what a delete or a write asks: the sorted list

// The library pane's design size, which the window widens to on its first showing.
inline constexpr int kLibraryWidth = ObjectLibrarian::kPaneWidth;
inline constexpr int kLibraryHeight = ObjectLibrarian::kPaneHeight;

// What one chooser is.
struct Design {
    const char* title;       // set by ShowMe
    int type;                // the SysEx type its opener passes (DomX)
    int kind;                // the object-message kind code of its objects
    int parameter;           // the setup zone parameter written, or the master parameter
    bool master;             // true: the master parameter; false: the setup zone parameter
    const char* allHeading;  // heading of the all-ids list
    int allCount;            // ids of the all-ids list: 1..allCount
    int panelType;           // the step pattern panel's kind; 0 for no panel
    int width;               // size when created
    int height;
    int minHeight;           // minimum height (the minimum width is kMinWidth)
    int gridHeight;          // the list's height when created
    int selectNoneLeft;
    bool boldCaptions;       // "OK" and "SELECT NONE " in bold
    int panelHeight;         // the step pattern panel's height (0: none)
};

inline constexpr int kMinWidth = 384;
inline constexpr int kMaxSize = 2000;

extern const Design kShiftDesign;
extern const Design kVelocityDesign;
extern const Design kIntonationDesign;

// A pattern loaded into the step pattern panel: its id, its body after the 20-byte name, its name.
struct PanelLoad {
    int id = 0;
    platform::ByteBuffer body;
    std::string name;
};

class ChooserModel : public ObjectLibrarian::PaneState {
public:
    using PopEdit = std::function<ObjectSelect_Module::EditChoice(int kind, int id, int x, int y)>;
    using LoadPanel = std::function<void(const PanelLoad&)>;

    ChooserModel(const Design& design, CommandModule::ObjectGrid& grid);

    const Design& design() const { return design_; }

    // The opener's type and the zone the choice is written to, captured now.
    void ShowMe(int type, int zone);
    // The window opened: the list in the current mode ("Found:" in a new window).
    void Event_Open() { GridShowType(GridMode); }
    // Modes 0 found, 1 or 99 sorted by name, 2 every id of the all-ids list; others change nothing.
    void GridShowType(int mode);
    // The grid's row value chosen (below 0: nothing).
    [[nodiscard]] platform::Outcome SnGrid_ValueChanged(int value);
    // Makes the id the choice: recorded, written into the parameter, loaded into the panel.
    // Refused (nothing written or loaded, the id still recorded) when outside the parameter's range.
    [[nodiscard]] platform::Outcome SelectObject(int id);
    std::string SnGrid_GetCaption(int id, int column) const;
    // The row pop-up at (x, y) on the screen for the id chosen last; the problem to show once.
    [[nodiscard]] platform::Outcome SnGrid_Pop(int x, int y);

    // Once the object deleted through the pop-up is gone from the store (at once off line, when the
    // instrument has agreed on line): the note that the parameter still names it, else nothing.
    std::string TakeDeletedChoiceNote();

    // The library pane's button: shows the pane when the librarian has one for the kind, hides it when
    // shown. Answers the window's new width.
    int ButLib_Click(int windowWidth);

    // The range the parameter takes, from its descriptor.
    struct Range {
        int min = 0;
        int max = -1;
    };
    Range parameterRange() const;

    int Cur_Obj = 0;
    int MBn = 0;
    int MPr = 0;
    int DomX = 0;
    int GridMode = kFoundMode;
    int zone = 0;  // the zone captured at ShowMe
    std::string title;
    std::string modeCaption = "Found";
    bool gridChanged = false;  // the rows may show new names: repaint
    int deletedId = 0;         // the id deleted through the pop-up, until its note is taken

    PopEdit popEdit;
    LoadPanel loadPanel;

private:
    bool writeParameter(int id);
    int parameterValue() const;
    void loadIntoPanel(int id);

    const Design& design_;
    CommandModule::ObjectGrid& grid_;
};

}  // namespace PatternChooser
