/*
 * Count, not the size of Item, marks the end of the list, so methods that add or remove lines must
 * keep the two in step.
 */
#include "model/core/string_collection.h"

#include <algorithm>
#include <utility>

void STCollection::Remove(int first, int last) {
    if (last < first) std::swap(first, last);
    // With Count 0 any first is refused here, which makes Remove1st harmless on an empty list.
    if (first > Count - 1 || first < 0) return;
    // With Count 5, Remove(7, 2) becomes 2 to 4 and removes 3 lines.
    last = std::min(last, Count - 1);
    const int removed = last - first + 1;
    Item.erase(Item.begin() + first, Item.begin() + last + 1);
    Count -= removed;
}

void STCollection::Add(const std::string& text) {
    // This can also shrink Item: the first Add to a new collection leaves one cell.
    Item.resize(static_cast<std::size_t>(Count) + 1);
    Item[static_cast<std::size_t>(Count)] = text;
    ++Count;
}

void STCollection::Clear() { Count = 0; }

void STCollection::Insert(const std::vector<std::string>& lines, int position) {
    position = std::clamp(position, 0, Count);
    Item.resize(static_cast<std::size_t>(Count));
    Item.insert(Item.begin() + position, lines.begin(), lines.end());
    Count += static_cast<int>(lines.size());
}

void STCollection::Replace(int index, const std::string& text) {
    if (inUse(index)) Item[static_cast<std::size_t>(index)] = text;
}

void STCollection::ExhangeTwo(int a, int b) {
    if (inUse(a) && inUse(b)) std::swap(Item[static_cast<std::size_t>(a)], Item[static_cast<std::size_t>(b)]);
}

void STCollection::Remove1st() { Remove(0, 0); }
