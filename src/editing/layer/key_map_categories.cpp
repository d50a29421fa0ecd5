/*
 * Turns the caption of a key map category into the rows of the chooser's grid. SelectMe looks the
 * caption up in kCategories, and the rule found there picks the source: NamedRows walks the ids
 * that BuilderIds expands from kIdRuns, StoreRows walks the store's whole id range, and Silence is
 * one constant row. Both tables are fixed when compiling and no result is kept between calls, so
 * names are read from the store as it stands at the call. The overload without a store argument
 * takes the run's own store and can still answer Silence when there is none.
 */
#include "editing/layer/key_map_categories.h"

#include <algorithm>
#include <array>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace KeyMapCategories {
namespace {

using B = Builder;
using R = Rule;

// A run of ids first..last, both ends included, appended in ascending order to its builder's list.
struct IdRun {
    // A builder may own several runs, and one id may lie in runs of different builders: 825 is
    // listed for F_ClassicKeysM and for F_SynthWave.
    Builder builder;
    int first;
    // Equal to `first` for a single id: {3245, 3245} stands for one id, {96, 102} for seven.
    int last;
};

// Every builder's runs, in the order they are appended: the factory key maps by instrument family.
constexpr auto kIdRuns = std::to_array<IdRun>({
    {B::F_Piano, 1, 42}, {B::F_Piano, 3700, 3716},
    {B::F_EPiano, 50, 53}, {B::F_EPiano, 57, 63}, {B::F_EPiano, 800, 802}, {B::F_EPiano, 835, 836},
    {B::F_EPiano, 840, 841}, {B::F_EPiano, 845, 848}, {B::F_EPiano, 850, 852},
    {B::F_EPiano, 3223, 3225}, {B::F_EPiano, 3245, 3245}, {B::F_EPiano, 3256, 3256},
    {B::F_Clavier, 64, 67}, {B::F_Clavier, 830, 830}, {B::F_Clavier, 833, 834}, {B::F_Clavier, 68, 69},
    {B::F_Clavier, 72, 74}, {B::F_Clavier, 3203, 3203}, {B::F_Clavier, 3255, 3255},
    {B::F_ClassicKeysM, 810, 810}, {B::F_ClassicKeysM, 815, 815}, {B::F_ClassicKeysM, 820, 820},
    {B::F_ClassicKeysM, 825, 825},
    {B::F_Vox, 120, 127}, {B::F_Vox, 129, 141}, {B::F_Vox, 186, 186}, {B::F_Vox, 337, 337},
    {B::F_Vox, 3226, 3226}, {B::F_Vox, 3275, 3276}, {B::F_Vox, 3279, 3281},
    {B::F_Brass, 90, 95}, {B::F_Brass, 311, 326}, {B::F_Brass, 3211, 3216}, {B::F_Brass, 3221, 3222},
    {B::F_Brass, 3231, 3232}, {B::F_Brass, 3246, 3246}, {B::F_Brass, 3297, 3297},
    {B::F_Saxes, 96, 102},
    {B::F_Winds, 187, 190}, {B::F_Winds, 300, 310}, {B::F_Winds, 898, 898}, {B::F_Winds, 3254, 3254},
    {B::F_Guitar, 200, 208}, {B::F_Guitar, 333, 333}, {B::F_Guitar, 416, 420}, {B::F_Guitar, 423, 423},
    {B::F_Guitar, 197, 199}, {B::F_Guitar, 209, 209}, {B::F_Guitar, 3201, 3202},
    {B::F_Guitar, 3217, 3220}, {B::F_Guitar, 3248, 3249}, {B::F_Guitar, 3278, 3278},
    {B::F_Guitar, 3301, 3301},
    {B::F_Bass, 210, 210}, {B::F_Bass, 212, 220}, {B::F_Bass, 3206, 3207}, {B::F_Bass, 3227, 3230},
    {B::F_Bass, 3277, 3277}, {B::F_Bass, 3286, 3286}, {B::F_Bass, 3298, 3299},
    {B::F_SynthWave, 150, 150}, {B::F_SynthWave, 899, 899}, {B::F_SynthWave, 909, 909},
    {B::F_SynthWave, 185, 185}, {B::F_SynthWave, 435, 435}, {B::F_SynthWave, 174, 184},
    {B::F_SynthWave, 825, 825}, {B::F_SynthWave, 3205, 3205}, {B::F_SynthWave, 3208, 3210},
    {B::F_SynthWave, 3255, 3258}, {B::F_SynthWave, 3269, 3271}, {B::F_SynthWave, 3274, 3274},
    {B::F_SynthWave, 3279, 3280}, {B::F_SynthWave, 3288, 3290}, {B::F_SynthWave, 3293, 3300},
    {B::F_SynthWave, 3307, 3309}, {B::F_SynthWave, 3311, 3314},
    {B::F_Partials, 151, 173}, {B::F_Partials, 3266, 3268}, {B::F_Partials, 3272, 3273},
    {B::F_Organs, 70, 70}, {B::F_Organs, 75, 75}, {B::F_Organs, 80, 89}, {B::F_Organs, 341, 342},
    {B::F_Organs, 535, 535}, {B::F_Organs, 3259, 3265}, {B::F_Organs, 3282, 3285},
    {B::F_Organs, 3310, 3310},
    {B::F_Drums, 230, 249}, {B::F_Drums, 372, 373}, {B::F_Drums, 433, 433}, {B::F_Drums, 457, 466},
    {B::F_Drums, 469, 469}, {B::F_Drums, 497, 519}, {B::F_Drums, 521, 521}, {B::F_Drums, 529, 530},
    {B::F_Drums, 536, 542}, {B::F_Drums, 548, 559}, {B::F_Drums, 3456, 3459}, {B::F_Drums, 3464, 3472},
    {B::F_Drums, 3477, 3500}, {B::F_Drums, 3507, 3530},
    {B::F_Percus, 260, 275}, {B::F_Percus, 280, 280}, {B::F_Percus, 276, 278}, {B::F_Percus, 369, 369},
    {B::F_Percus, 279, 279}, {B::F_Percus, 346, 346}, {B::F_Percus, 351, 352}, {B::F_Percus, 354, 359},
    {B::F_Percus, 370, 371}, {B::F_Percus, 374, 382}, {B::F_Percus, 425, 425}, {B::F_Percus, 450, 456},
    {B::F_Percus, 485, 486}, {B::F_Percus, 488, 488}, {B::F_Percus, 490, 490}, {B::F_Percus, 494, 494},
    {B::F_Percus, 496, 496}, {B::F_Percus, 520, 520}, {B::F_Percus, 522, 530}, {B::F_Percus, 538, 542},
    {B::F_Percus, 561, 583}, {B::F_Percus, 585, 587}, {B::F_Percus, 3233, 3233},
    {B::F_Percus, 3236, 3244}, {B::F_Percus, 3250, 3252}, {B::F_Percus, 3291, 3291},
    {B::F_Percus, 3302, 3306}, {B::F_Percus, 3460, 3463}, {B::F_Percus, 3473, 3476},
    {B::F_Percus, 3501, 3506}, {B::F_Percus, 3531, 3651},
    {B::F_OrchPerc, 71, 71}, {B::F_OrchPerc, 343, 344}, {B::F_OrchPerc, 347, 347},
    {B::F_OrchPerc, 350, 350}, {B::F_OrchPerc, 352, 352}, {B::F_OrchPerc, 354, 356},
    {B::F_OrchPerc, 358, 359}, {B::F_OrchPerc, 363, 383}, {B::F_OrchPerc, 488, 488},
    {B::F_Mallets, 71, 71}, {B::F_Mallets, 274, 280}, {B::F_Mallets, 360, 362},
    {B::F_Mallets, 384, 384}, {B::F_Mallets, 424, 424}, {B::F_Mallets, 520, 520},
    {B::F_Mallets, 522, 522}, {B::F_Mallets, 528, 530}, {B::F_Mallets, 560, 560},
    {B::F_Mallets, 584, 584}, {B::F_Mallets, 3200, 3200}, {B::F_Mallets, 3204, 3204},
    {B::F_Mallets, 3236, 3236}, {B::F_Mallets, 3253, 3253}, {B::F_Mallets, 3302, 3305},
    {B::F_Mallets, 3532, 3551}, {B::F_Mallets, 3556, 3556}, {B::F_Mallets, 3587, 3609},
    {B::F_Mallets, 3615, 3616}, {B::F_Mallets, 3619, 3628}, {B::F_Mallets, 3647, 3648},
    {B::F_Mallets, 3650, 3651},
    {B::F_GMDrums, 470, 482},
    {B::F_GMPerc, 414, 415}, {B::F_GMPerc, 425, 425}, {B::F_GMPerc, 428, 434}, {B::F_GMPerc, 538, 542},
    {B::F_GMPerc, 450, 455}, {B::F_GMPerc, 483, 483}, {B::F_GMPerc, 3562, 3562},
    {B::F_SimpleS, 110, 113}, {B::F_SimpleS, 327, 329}, {B::F_SimpleS, 385, 387},
    {B::F_SimpleS, 394, 397}, {B::F_SimpleS, 114, 117}, {B::F_SimpleS, 3247, 3247},
    {B::F_SoloS, 400, 402}, {B::F_SoloS, 404, 406}, {B::F_SoloS, 408, 412}, {B::F_SoloS, 531, 532},
    {B::F_SoloS, 357, 357}, {B::F_SoloS, 533, 534},
    {B::F_StingSect3, 700, 701}, {B::F_StingSect3, 705, 706}, {B::F_StingSect3, 710, 711},
    {B::F_StingSect3, 715, 716}, {B::F_StingSect3, 720, 721},
    {B::F_StingSect0, 725, 726}, {B::F_StingSect0, 730, 731}, {B::F_StingSect0, 735, 736},
    {B::F_StingSect0, 740, 741},
    {B::F_StingSect1, 744, 759},
    {B::F_StingSect2, 764, 777},
    {B::F_Ethnic, 70, 70}, {B::F_Ethnic, 187, 188}, {B::F_Ethnic, 413, 415}, {B::F_Ethnic, 423, 423},
    {B::F_Ethnic, 434, 434}, {B::F_Ethnic, 538, 547},
    {B::F_Other, 327, 329}, {B::F_Other, 592, 599}, {B::F_Other, 3235, 3235}, {B::F_Other, 3290, 3290},
    {B::F_Other, 3292, 3293}, {B::F_Other, 3531, 3531}, {B::F_Other, 3553, 3555},
    {B::F_Other, 3557, 3557}, {B::F_Other, 3562, 3562},
});

// The categories in the order a name is compared with them, with the index of each one's button.
constexpr auto kCategories = std::to_array<Category>({
    {"Piano", 0, R::Builder, B::F_Piano},
    {"Electric Piano", 1, R::Builder, B::F_EPiano},
    {"Clavier", 2, R::Builder, B::F_Clavier},
    {"Classic Key Misc", 3, R::Builder, B::F_ClassicKeysM},
    {"Vox", 4, R::Builder, B::F_Vox},
    {"Brass", 5, R::Builder, B::F_Brass},
    {"Saxes", 6, R::Builder, B::F_Saxes},
    {"Winds", 7, R::Builder, B::F_Winds},
    {"Guitar", 8, R::Builder, B::F_Guitar},
    {"Bass", 9, R::Builder, B::F_Bass},
    {"Synth Waveforms", 10, R::Builder, B::F_SynthWave},
    {"Partials", 11, R::Builder, B::F_Partials},
    {"Organs", 12, R::Builder, B::F_Organs},
    {"Drums", 13, R::Builder, B::F_Drums},
    {"Percussion", 14, R::Builder, B::F_Percus},
    {"Orch Percussion", 15, R::Builder, B::F_OrchPerc},
    {"Mallets/Tuned Percussion", 16, R::Builder, B::F_Mallets},
    {"GM Drums", 17, R::Builder, B::F_GMDrums},
    {"GM Percussion/SFX", 18, R::Builder, B::F_GMPerc},
    {"Simple Strings", 19, R::Builder, B::F_SimpleS},
    {"Solo Strings", 20, R::Builder, B::F_SoloS},
    {"String Sections - Full, Single Inst.", 21, R::Builder, B::F_StingSect3},
    {"String Sections - Divisi, Single Inst.", 22, R::Builder, B::F_StingSect0},
    {"String Sections - Full, Multiple Inst.", 23, R::Builder, B::F_StingSect1},
    {"String Sections - Divisi, Multiple Inst.", 24, R::Builder, B::F_StingSect2},
    {"Ethnic/GM Misc", 25, R::Builder, B::F_Ethnic},
    {"User", 28, R::Builder, B::F_User},
    {"Silence", 26, R::Silence, B::None},
    {"Other...", 30, R::Builder, B::F_Other},
    {"Found", 29, R::Found, B::None},
    {"All", 27, R::All, B::None},
});

// NamedRows indexes store.KeyMap with these ids without a further test, so a run outside the
// store's range must not compile. A reversed run such as {53, 50} is caught here too; the loop in
// BuilderIds would add nothing for it and its ids would be missing without a sign.
static_assert(std::ranges::all_of(kIdRuns, [](const IdRun& r) {
    return r.first >= kFirstId && r.first <= r.last && r.last <= ObjectKinds::kStoreLastId;
}));

}  // namespace

// The span views the constant table, so it stays valid for the whole run. A position in it is the
// order of comparison, not a button number; that is in Category::button.
std::span<const Category> Categories() { return kCategories; }

std::optional<Category> CategoryNamed(std::string_view name) {
    // The whole text is compared, case included: "piano" finds nothing, and neither does "Other"
    // without its three dots.
    const auto found = std::ranges::find(kCategories, name, &Category::name);
    if (found == kCategories.end()) return std::nullopt;
    return *found;
}

// Searches by the button field instead of indexing the table, because the two orders part after
// button 25: button 27 is "All", the last entry, while position 27 holds "Silence". The view
// returned points at a string literal, so the caller may keep it.
std::string_view ButtonCaption(int button) {
    const auto found = std::ranges::find(kCategories, button, &Category::button);
    return found == kCategories.end() ? std::string_view{} : found->name;
}

// Expands the builder's runs in table order, which is also the order of the grid's rows. F_Percus,
// for example, starts with 260..275, goes on with 280 and then returns to 276..278, so moving a
// run in the table moves its rows on the screen.
std::vector<int> BuilderIds(Builder builder) {
    std::vector<int> ids;
    // None marks a category that has no list. F_User passes this test and comes out empty after
    // the walk, since no run names it.
    if (builder == Builder::None) return ids;
    for (const IdRun& run : kIdRuns) {
        // The whole table is walked without stopping at the builder's last match, so its runs need
        // not stand next to each other.
        if (run.builder != builder) continue;
        // Both ends count: {50, 53} adds 50, 51, 52 and 53. Nothing removes duplicates, so two
        // overlapping runs of one builder would list an id twice.
        for (int id = run.first; id <= run.last; ++id) ids.push_back(id);
    }
    return ids;
}

namespace {

// Keeps the order of the list and leaves gaps out, so the result may be shorter than the list or
// empty. The name alone decides here; OK() is not asked, unlike in StoreRows.
std::vector<Row> NamedRows(const ZR5Class& store, Builder builder) {
    std::vector<Row> rows;
    for (int id : BuilderIds(builder)) {
        std::string name = store.KeyMap[id].Name();
        // The name is tested before it is moved into the row; after the move its content can no
        // longer be relied on.
        if (!name.empty()) rows.push_back({id, std::move(name)});
    }
    return rows;
}

// Every id of the store's range; `withData` keeps only the key maps that hold data.
std::vector<Row> StoreRows(const ZR5Class& store, bool withData) {
    std::vector<Row> rows;
    // Ids start at 1, so without the data filter the row at index n has id n + 1. With the filter
    // the gaps close up, and only Row::id tells which key map a row stands for.
    for (int id = kFirstId; id <= ObjectKinds::kStoreLastId; ++id) {
        const ObjKeyMapClass& keyMap = store.KeyMap[id];
        // OK() decides and the name may be empty: a key map with data but no name is listed under
        // "Found", while NamedRows would drop it from a builder's list.
        if (keyMap.OK())
            rows.push_back({id, keyMap.Name()});
        else if (!withData)
            rows.push_back({id, {}});
    }
    return rows;
}

}  // namespace

std::vector<Row> SelectMe(const ZR5Class& store, std::string_view category) {
    const std::optional<Category> found = CategoryNamed(category);
    // An unknown caption gives an empty grid; there is no fallback to kOpeningCategory.
    if (!found) return {};
    switch (found->rule) {
        case Rule::Builder: return NamedRows(store, found->builder);
        // Made from constants without reading the store, so the row is the same whatever key map
        // 999 holds there.
        case Rule::Silence: return {Row{kSilenceId, std::string(kSilenceName)}};
        case Rule::Found: return StoreRows(store, true);
        case Rule::All: return StoreRows(store, false);
    }
    // Reached only by a rule value that has no case above; a rule added to the enum needs its own
    // case, or its categories show no rows.
    return {};
}

std::vector<Row> SelectMe(std::string_view category) {
    // The pointer is read again at each call, so a store that is set later is used from the next
    // call on.
    if (const ZR5Class* store = editState().ZR5OBJ) return SelectMe(*store, category);
    const std::optional<Category> found = CategoryNamed(category);
    // Silence is the one rule that needs no store. "All" therefore gives no rows here, not a full
    // range of rows with empty names.
    if (found && found->rule == Rule::Silence) return {Row{kSilenceId, std::string(kSilenceName)}};
    return {};
}

}  // namespace KeyMapCategories
