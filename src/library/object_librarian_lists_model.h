#pragma once
// The two lists of the object librarian pane: the instrument bank (BnGrid, over editState().ZR5OBJ)
// and the buffer bank (ObGrid, over the pane's own store). Each list shows ids 1 to 2560 of the
// pane's kind in one of three display modes, stepped by its mode button:
//   Found  the ids whose object holds data, ascending;
//   A...Z  the same ids ordered by name (letter case ignored; equal names keep ascending ids, so
//          two objects of one name stand next to each other);
//   All    one plain row per id 1 to 2560, present or not.
// Found and A...Z are snapshots taken when the button is pressed; the cell texts are read from the
// store whenever a row is painted. No Qt.

#include <optional>
#include <string>
#include <vector>

class ZR5Class;

namespace CommandModule {
class ObjectGrid;
}

namespace ObjectLibrarian {

// Display modes, as the mode property holds them: the mode the next press shows.
inline constexpr int kModeFound = 0;
inline constexpr int kModeSorted = 1;
inline constexpr int kModeSortedAlias = 99;  // also shows A...Z
inline constexpr int kModeAll = 2;

// One step of a mode button: the caption it takes, the text after TypeName in the heading, the
// mode property after it.
struct ModeStep {
    const char* caption;
    const char* heading;
    int next;
};
// The step a press with mode `type` makes; none for a type outside 0, 1, 2 and 99.
std::optional<ModeStep> modeStep(int type);

// Whether the lists know the kind (by its object-message code): 103, 112, 133, 138, 151, 155, 156,
// 158, 163, 164. Algorithms (149) and any other code list nothing.
bool listsKind(int kind);
// Whether the cell texts know the kind: 103, 112, 133, 156, 158, 163, 164.
bool captionsKind(int kind);

// The ids 1 to 2560 whose object of the kind holds data, ascending or by name.
std::vector<int> presentIds(int kind, const ZR5Class& store, bool sortedByName);

// The text of one cell: column 0 the id in decimal, column 1 the object's name (empty for an
// absent object); other columns, kinds without captions and a missing store give "".
std::string cellCaption(int kind, const ZR5Class* store, int id, int column);

// One list of the pane: its mode property and its mode button's caption.
struct ListSide {
    int GridMode = kModeFound;
    std::string modeCaption = "Found";

    // Shows the list in mode `type` under TypeName + the mode's text, filling `grid` from `store`
    // (Found and A...Z; no rows without a store) or as 2560 plain rows (All); a type outside the
    // table changes nothing.
    void GridShowType(int type, int kind, const std::string& typeName, const ZR5Class* store,
                      CommandModule::ObjectGrid& grid);
};

}  // namespace ObjectLibrarian
