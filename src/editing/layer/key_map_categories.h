#pragma once
// The categories of the key map chooser: which key maps each of its category buttons lists, and
// the rows its grid shows for a category. No Qt; the chooser window asks `SelectMe` for the rows
// of a button's caption (and of `kOpeningCategory` when it opens), sets its grid's heading to the
// caption, fills the grid with the rows in order, selects none and scrolls to the first row. The
// window's buttons take their captions from `ButtonCaption`.
//
// Most categories are fixed lists of factory key map ids by instrument family, kept as runs of ids
// in one table; "Silence" is the one fixed row 999, "Found" every id 1..5120 whose key map holds
// data and "All" every id 1..5120. A listed id shows only when its stored key map has a name.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZR5Class;

namespace KeyMapCategories {

// How a category gets its rows.
enum class Rule {
    Builder,  // the fixed id list of its builder, one row per id whose key map has a name
    Silence,  // the single row 999 "Silence", whatever the store holds
    Found,    // every id 1..5120 whose key map holds data, with its name (also an empty one)
    All,      // every id 1..5120, with its name, empty for a key map without data
};

// The builder of a fixed list; `User` has an empty list.
enum class Builder {
    None,
    F_Piano, F_EPiano, F_Clavier, F_ClassicKeysM, F_Vox, F_Brass, F_Saxes, F_Winds, F_Guitar,
    F_Bass, F_SynthWave, F_Partials, F_Organs, F_Drums, F_Percus, F_OrchPerc, F_Mallets,
    F_GMDrums, F_GMPerc, F_SimpleS, F_SoloS, F_StingSect3, F_StingSect0, F_StingSect1,
    F_StingSect2, F_Ethnic, F_User, F_Other,
};

struct Category {
    std::string_view name;  // the button's caption and the grid's heading
    int button;             // the index of its button among the chooser's kButtonCount
    Rule rule;
    Builder builder;        // Builder::None unless rule is Builder
};

inline constexpr int kButtonCount = 31;
inline constexpr std::string_view kOpeningCategory = "Piano";
inline constexpr int kSilenceId = 999;
inline constexpr std::string_view kSilenceName = "Silence";
inline constexpr int kFirstId = 1;

// The categories in the order a name is compared with them (the first equal name decides).
std::span<const Category> Categories();
// The category of that exact name; nothing for any other name (an empty one too).
std::optional<Category> CategoryNamed(std::string_view name);
// The caption of button `button` (0..kButtonCount-1); empty outside that range.
std::string_view ButtonCaption(int button);

// The ids of a builder's list in their fixed order (not sorted), made afresh; empty for None and
// F_User.
std::vector<int> BuilderIds(Builder builder);

struct Row {
    int id = 0;
    std::string name;
    friend bool operator==(const Row&, const Row&) = default;
};

// The grid rows of the named category, read from the store now; no rows for a name that is no
// category.
std::vector<Row> SelectMe(const ZR5Class& store, std::string_view category);
// The same over the run's object store (editState().ZR5OBJ); without a store only "Silence" has
// its row.
std::vector<Row> SelectMe(std::string_view category);

}  // namespace KeyMapCategories
