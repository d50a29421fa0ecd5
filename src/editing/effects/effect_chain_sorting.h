#pragma once
// The stored effect chains filed by the kind of effect their boxes run, for the effect chain
// chooser's category filter.
//
// Each box of a stored chain has a four-character type code (the category of its effect algorithm
// in the effect name table: "Rvrb", "Dly ", "EQ  ", ...). A table of codes files a box into none,
// one or two of 17 categories; the chain's id is appended to a category's list once per box filed
// there, in ascending chain id order, so a chain with two reverb boxes stands twice in "Reverb".
// No code files a chain under "Echo" or "Drums".
//
// A list is an id list as the chooser's grid takes it: a placeholder 0 at position 0, the chain ids
// from position 1 on (a list with no chain is just {0}). Every call walks the store as it is now
// and hands out its own lists by value, so a chain received, written or erased since the last call
// is always seen and no caller can change another caller's list.
//
// A chain with no data, a damaged chain (a box record that runs past its bytes) and a chain whose
// box count byte says more than 16 boxes are left out; a box whose code the table does not hold
// adds nothing.

#include <array>
#include <optional>
#include <string>
#include <vector>

class ZR5Class;

namespace FXC_Sort_Module {

inline constexpr int kCategories = 17;
// The category names, as the category selector's buttons show them ("Reverb" ... "EQ").
extern const std::array<const char*, kCategories> kCategoryNames;

// The 17 lists, in the order of kCategoryNames.
using CategoryLists = std::array<std::vector<int>, kCategories>;

// Files every stored chain of ids 1 to 7000 of `store` into the 17 lists.
CategoryLists Sort_FX_boxes(const ZR5Class& store);

// The list of the category named `name` (one of kCategoryNames, whole and exact) over the store in
// use (editState().ZR5OBJ; without one every list is {0}); nothing for any other name.
std::optional<std::vector<int>> Get_FXBoxType(const std::string& name);

}  // namespace FXC_Sort_Module
