/*
 * Walks the stored effect chains and builds one id list for each effect category, using a fixed
 * table from box type code to categories. Sort_FX_boxes starts the lists and passes usable chains
 * to fileChain, which looks up the code of each readable box and appends the chain's id.
 * Get_FXBoxType turns a category name into a list position, runs the same full walk and hands out
 * that one list. Nothing is kept between calls.
 */
#include "editing/effects/effect_chain_sorting.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"

namespace FXC_Sort_Module {

const std::array<const char*, kCategories> kCategoryNames{
    "Reverb", "Chorus",     "Flanger",    "Phaser",   "Tremolo", "Panner",  "Organ",  "Delay", "Echo",
    "Distortion", "Compressor", "Enhancer", "Filter", "Drums",   "Pitcher", "Guitar", "EQ"};

namespace {

// The order must match kCategoryNames: fileChain indexes the lists by these values, Get_FXBoxType
// by a name's position. None equals the number of lists, so it must never be used as an index.
enum Category : std::size_t {
    Reverb, Chorus, Flanger, Phaser, Tremolo, Panner, Organ, Delay, Echo,
    Distortion, Compressor, Enhancer, Filter, Drums, Pitcher, Guitar, EQ,
    None = kCategories,
};

// A box type code and the (at most two) categories it files a chain into.
struct CodeRow {
    const char* code;
    Category first;
    Category second;
};

// Codes shorter than four characters are padded with blanks, which count in the comparison: "Dly"
// would not find "Dly ".
constexpr std::array<CodeRow, 43> kCodeTable{{
    {"Rvrb", Reverb, None},      {"CRvb", Chorus, Reverb},    {"CDRv", Chorus, Reverb},
    {"GRvb", Reverb, None},      {"Dly ", Delay, None},       {"DlyR", Reverb, Delay},
    {"Chor", Chorus, None},      {"Flng", Flanger, None},     {"FDly", Delay, None},
    {"Phsr", Phaser, None},      {"Cmpr", Compressor, None},  {"Dist", Distortion, None},
    {"Trem", Tremolo, None},     {"Pan ", Panner, None},      {"QH7a", Organ, None},
    {"QH7b", Organ, None},       {"EQ  ", EQ, None},          {"Enhc", Enhancer, None},
    {"Filt", Filter, None},      {"Stim", None, None},        {"RMod", Reverb, None},
    {"Freq", Pitcher, None},     {"PLFO", Phaser, None},      {"GLvb", Guitar, None},
    {"Lvrb", Reverb, None},      {"Ster", Panner, None},      {"CDly", Chorus, Delay},
    {"PchC", Pitcher, Chorus},   {"CmpX", Compressor, None},  {"FRvb", Flanger, Reverb},
    {"Pchr", Pitcher, Chorus},   {"Guit", Guitar, None},      {"DstC", Distortion, Chorus},
    {"RvCm", Reverb, Compressor}, {"Shpr", None, None},       {"Kaos", Distortion, None},
    {"PchF", Flanger, None},     {"QH7 ", Organ, None},       {"Rvr ", Reverb, None},
    {"QntA", None, None},        {"Expd", None, None},        {"FDRv", Flanger, Reverb},
    {"FShp", Flanger, None},
}};

const CodeRow* rowOf(std::string_view code) {
    const auto row = std::find_if(kCodeTable.begin(), kCodeTable.end(),
                                  [code](const CodeRow& r) { return code == r.code; });
    return row == kCodeTable.end() ? nullptr : &*row;
}

CategoryLists emptyLists() {
    CategoryLists lists;
    // The placeholder goes in first, so the first id appended lands at position 1.
    for (std::vector<int>& list : lists) list.assign(1, 0);
    return lists;
}

// Appends the chain's id once per box to each list its box's code names. Works on a copy: reading
// the boxes fills the object's box tables, and the stored chain stays as it is.
void fileChain(ObjFXChainClass chain, int id, CategoryLists& lists) {
    if (!chain.Set_Par_Obj()) return;  // damaged, or counting more than 16 boxes
    for (int box = 0; box < chain.Box_Count; ++box) {
        // An unreadable box is skipped alone; ids already appended for earlier boxes stay.
        if (!chain.Set_Par_Box_src(box)) continue;
        const CodeRow* row = rowOf(chain.AlgCat(box));
        if (row == nullptr) continue;
        for (const Category category : {row->first, row->second}) {
            // Chain 12 with boxes "Rvrb" and "CRvb" turns Reverb into {0, 12, 12} and Chorus into
            // {0, 12}.
            if (category != None) lists[category].push_back(id);
        }
    }
}

}  // namespace

CategoryLists Sort_FX_boxes(const ZR5Class& store) {
    CategoryLists lists = emptyLists();
    // The smaller bound keeps the inclusive loop within the ids the store has.
    const int last = std::min(Loader_declar::OBJrange_Fxc(), store.FXXChain.lastId());
    for (int id = 1; id <= last; ++id) {
        const ObjFXChainClass& chain = store.FXXChain[id];
        if (chain.OK()) fileChain(chain, id, lists);
    }
    return lists;
}

std::optional<std::vector<int>> Get_FXBoxType(const std::string& name) {
    const auto named = std::find_if(kCategoryNames.begin(), kCategoryNames.end(),
                                    [&name](const char* category) { return name == category; });
    // An unknown name gives no list at all, unlike a known name without a store, which gives the
    // placeholder list.
    if (named == kCategoryNames.end()) return std::nullopt;
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return std::vector<int>{0};
    CategoryLists lists = Sort_FX_boxes(*store);
    // An array element is not moved implicitly on return; without the move the vector would be
    // copied.
    return std::move(lists[static_cast<std::size_t>(named - kCategoryNames.begin())]);
}

}  // namespace FXC_Sort_Module
