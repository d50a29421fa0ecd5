#pragma once
// The objects of an all-data image that the loader offers, one kind at a time: the present user
// objects (holding data and not flagged as factory objects) in ascending id order, Multis and
// programs 1 to 2048, FX chains 1 to 7000, algorithms 1 to 2560. A row shows the id in four digits
// and the name; an algorithm, which has no name, shows "Alg " and its id instead. The object list,
// the counts and the pop-up menu of the load-mode dialog all walk the same objects. None of these
// changes the image.

#include <optional>
#include <string>
#include <vector>

#include "loaders/arrangement/loader_view_state.h"

class ZR5Class;

namespace LoaderObjectList {

// "0000": four decimal digits with leading zeros.
std::string IdText(int id);
// The chooser row of an object-message kind code: 155 Multis, 138 programs, 156 FX chains,
// 149 algorithms; none for another code.
std::optional<int> KindOfCode(int kindCode);

// The rows of the present user objects of a kind (chooser row 0 to 3; none for another row).
std::vector<LoaderView::ObjectRow> PresentObjects(const ZR5Class& image, int kind);

// Lists the kind (chooser row) in the object list: ModeP takes the kind, the dependency view
// (dependency list, table, options button, both displays, send button and label) is hidden with its
// contents kept, and ListObj is rebuilt. Another row changes nothing.
void DisplayObj(LoaderView::State& state, const ZR5Class& image, int kind);
// The number of present user objects of the kind with that code; 0 for another code.
int Display_NofO(const ZR5Class& image, int kindCode);
// The rows of the pop-up menu for the kind with that code, replacing what the menu held: the id in
// four digits, a blank and the name ("0007 Alg 0007" for algorithm 7); none for another code.
void DisplayObjElse(const ZR5Class& image, int kindCode, std::vector<std::string>& menu);

// The id of a row of the object list, read back from its column 0; none when it is no number.
std::optional<int> RowId(const LoaderView::ObjectRow& row);

}  // namespace LoaderObjectList
