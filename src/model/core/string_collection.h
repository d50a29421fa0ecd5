#pragma once
// An ordered list of text lines with an explicit count of the lines in use. Reports append lines
// with Add, and readers read Item(0) to Item(Count - 1); cells at Count and above are not part of
// the collection and may hold text of earlier lines.

#include <string>
#include <vector>

class STCollection {
public:
    static constexpr int kNewCells = 101;  // a new collection holds Item(0..100), all empty

    std::vector<std::string> Item = std::vector<std::string>(kNewCells);
    int Count = 0;

    // Removes lines first to last inclusive (the two are swapped when last < first; last is cut to
    // the last line). Nothing changes when first lies beyond the last line or below line 0.
    void Remove(int first, int last);
    // Appends the text as line Count; Item then holds exactly Count cells.
    void Add(const std::string& text);
    // Sets Count to 0; the cells keep their text.
    void Clear();
    // Inserts the lines before line `position` (a position beyond the last line appends them; a
    // negative one inserts at the front).
    void Insert(const std::vector<std::string>& lines, int position);
    // Sets line `index` to the text when it is a line in use; otherwise nothing changes.
    void Replace(int index, const std::string& text);
    // Swaps lines a and b when both are lines in use; otherwise nothing changes.
    void ExhangeTwo(int a, int b);
    // Removes line 0 and moves the others down; an empty collection stays empty.
    void Remove1st();

private:
    bool inUse(int index) const { return index >= 0 && index < Count; }
};
