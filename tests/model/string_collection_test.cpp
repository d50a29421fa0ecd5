// The ordered list of report lines: appending, removing ranges given either way round, inserting
// at any position, and the operations that leave a collection alone when an index is not a line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/string_collection.h"

namespace {

using Lines = std::vector<std::string>;

// Built through Add alone, so an empty list gives a collection fresh from its constructor: the
// "remove first of none" case starts that way.
STCollection of(const Lines& lines) {
    STCollection collection;
    for (const std::string& line : lines) collection.Add(line);
    return collection;
}

// Cuts Item down to its first Count entries, because Item can be longer than the lines in use: 101
// entries at Count 0 in a new collection. Count must not exceed Item's size, or the end iterator
// would run past it.
Lines linesOf(const STCollection& collection) {
    return Lines(collection.Item.begin(), collection.Item.begin() + collection.Count);
}

TEST(StringCollection, AddAppendsAfterTheLinesInUse) {
    STCollection collection;
    EXPECT_EQ(collection.Count, 0);
    EXPECT_EQ(collection.Item.size(), 101u);
    collection.Add("first");
    // Compares the whole of Item, not linesOf, so it also pins that the first Add leaves one entry
    // where there were 101.
    EXPECT_EQ(collection.Item, Lines{"first"});

    STCollection cleared = of({"a", "b", "c"});
    cleared.Clear();
    cleared.Add("x");
    EXPECT_EQ(linesOf(cleared), Lines{"x"});
}

TEST(StringCollection, EachOperationGivesTheLinesItShould) {
    struct Case {
        const char* what;
        Lines before;
        // A plain function pointer, so the lambdas below can capture nothing and each writes its
        // own indices.
        void (*operation)(STCollection&);
        Lines after;
    };
    const Case cases[] = {
        {"remove 3..1", {"0", "1", "2", "3", "4"}, [](STCollection& c) { c.Remove(3, 1); }, {"0", "4"}},
        {"remove 2..99", {"0", "1", "2", "3", "4"}, [](STCollection& c) { c.Remove(2, 99); }, {"0", "1"}},
        {"remove beyond", {"0", "1", "2", "3"}, [](STCollection& c) { c.Remove(5, 9); }, {"0", "1", "2", "3"}},
        {"remove below 0", {"0", "1"}, [](STCollection& c) { c.Remove(-2, -1); }, {"0", "1"}},
        {"insert at 1", {"a", "b", "c"}, [](STCollection& c) { c.Insert({"x", "y"}, 1); }, {"a", "x", "y", "b", "c"}},
        {"insert at 10", {"a", "b", "c"}, [](STCollection& c) { c.Insert({"x", "y"}, 10); }, {"a", "b", "c", "x", "y"}},
        {"insert none", {"a", "b", "c"}, [](STCollection& c) { c.Insert({}, 1); }, {"a", "b", "c"}},
        {"replace count", {"a", "b"}, [](STCollection& c) { c.Replace(2, "z"); }, {"a", "b"}},
        {"replace 1", {"a", "b"}, [](STCollection& c) { c.Replace(1, "z"); }, {"a", "z"}},
        {"exchange 0, count", {"a", "b", "c"}, [](STCollection& c) { c.ExhangeTwo(0, 3); }, {"a", "b", "c"}},
        {"exchange 0, 2", {"a", "b", "c"}, [](STCollection& c) { c.ExhangeTwo(0, 2); }, {"c", "b", "a"}},
        {"remove first", {"a", "b", "c"}, [](STCollection& c) { c.Remove1st(); }, {"b", "c"}},
        {"remove first of none", {}, [](STCollection& c) { c.Remove1st(); }, {}},
    };
    for (const Case& c : cases) {
        // A new collection for each case, so no operation sees what an earlier one left.
        STCollection collection = of(c.before);
        c.operation(collection);
        EXPECT_EQ(linesOf(collection), c.after) << c.what;
    }
}

}  // namespace
