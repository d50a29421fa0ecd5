// The stored effect chains filed by the type codes of their boxes: every code of the table into its
// categories, a chain once per box, the chains left out (no data, damaged, more than 16 boxes),
// the names that give no list, and lists that follow the store and belong to their caller.

#include "editing/effects/effect_chain_sorting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "support/stored_chain_bytes.h"
#include "support/write_seam.h"

namespace effect_chain_sorting_test {

using test_support::ChainBox;
using test_support::storedChain;
using Lists = std::map<std::string, std::vector<int>>;

// The code table as the chooser's category filter reads it: a code and the categories it names.
const std::vector<std::pair<std::string, std::vector<std::string>>> kCodes{
    {"Rvrb", {"Reverb"}},           {"CRvb", {"Chorus", "Reverb"}},      {"CDRv", {"Chorus", "Reverb"}},
    {"GRvb", {"Reverb"}},           {"Dly ", {"Delay"}},                 {"DlyR", {"Reverb", "Delay"}},
    {"Chor", {"Chorus"}},           {"Flng", {"Flanger"}},               {"FDly", {"Delay"}},
    {"Phsr", {"Phaser"}},           {"Cmpr", {"Compressor"}},            {"Dist", {"Distortion"}},
    {"Trem", {"Tremolo"}},          {"Pan ", {"Panner"}},                {"QH7a", {"Organ"}},
    {"QH7b", {"Organ"}},            {"EQ  ", {"EQ"}},                    {"Enhc", {"Enhancer"}},
    {"Filt", {"Filter"}},           {"Stim", {}},                        {"RMod", {"Reverb"}},
    {"Freq", {"Pitcher"}},          {"PLFO", {"Phaser"}},                {"GLvb", {"Guitar"}},
    {"Lvrb", {"Reverb"}},           {"Ster", {"Panner"}},                {"CDly", {"Chorus", "Delay"}},
    {"PchC", {"Pitcher", "Chorus"}}, {"CmpX", {"Compressor"}},           {"FRvb", {"Flanger", "Reverb"}},
    {"Pchr", {"Pitcher", "Chorus"}}, {"Guit", {"Guitar"}},               {"DstC", {"Distortion", "Chorus"}},
    {"RvCm", {"Reverb", "Compressor"}}, {"Shpr", {}},                   {"Kaos", {"Distortion"}},
    {"PchF", {"Flanger"}},          {"QH7 ", {"Organ"}},                 {"Rvr ", {"Reverb"}},
    {"QntA", {}},                   {"Expd", {}},                        {"FDRv", {"Flanger", "Reverb"}},
    {"FShp", {"Flanger"}},
    // Not in the table: a near miss, letter case, and the number 5 (no category).
    {"Rvb ", {}},                   {"rvrb", {}},                        {"5   ", {}},
};

constexpr int kFirstAlgorithm = 1000;

class ChainSorting : public ::testing::Test {
protected:
    ChainSorting() {
        std::string names;
        for (std::size_t k = 0; k < kCodes.size(); ++k) {
            names += test_support::effectNameEntry(kFirstAlgorithm + static_cast<int>(k), "Effect", 4, kCodes[k].first);
        }
        FX_Module::installEffectNames(names);
        editState().ZR5OBJ = store.get();
    }
    ~ChainSorting() override { editState().ZR5OBJ = nullptr; }

    static int algorithmOf(const std::string& code) {
        for (std::size_t k = 0; k < kCodes.size(); ++k) {
            if (kCodes[k].first == code) return kFirstAlgorithm + static_cast<int>(k);
        }
        return 0;
    }
    void store_(int id, const std::vector<std::string>& codes, std::optional<int> countByte = std::nullopt) {
        std::vector<ChainBox> boxes;
        for (const std::string& code : codes) boxes.push_back({1, algorithmOf(code)});
        store->FXXChain.write(test_seam::key, id).CopyFrom(storedChain("Chain", boxes, countByte));
    }
    Lists sorted() const {
        const FXC_Sort_Module::CategoryLists lists = FXC_Sort_Module::Sort_FX_boxes(*store);
        Lists named;
        for (std::size_t k = 0; k < lists.size(); ++k) named[FXC_Sort_Module::kCategoryNames[k]] = lists[k];
        return named;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

// One chain per code, chain ids in table order: each lands in exactly the lists its code names,
// and no code reaches Echo or Drums.
TEST_F(ChainSorting, EveryCodeFilesItsChainIntoItsCategories) {
    Lists expected;
    for (const char* name : FXC_Sort_Module::kCategoryNames) expected[name] = {0};
    for (std::size_t k = 0; k < kCodes.size(); ++k) {
        const int id = static_cast<int>(k) + 1;
        store_(id, {kCodes[k].first});
        for (const std::string& category : kCodes[k].second) expected[category].push_back(id);
    }
    EXPECT_EQ(sorted(), expected);
    EXPECT_EQ(expected["Echo"], std::vector<int>{0});
    EXPECT_EQ(expected["Drums"], std::vector<int>{0});
}

TEST_F(ChainSorting, ChainsStandOncePerBoxAndOddChainsAreLeftOut) {
    store_(3, {"Rvrb", "CRvb"});                          // twice Reverb, once Chorus
    std::vector<std::string> sixteen(16, "Chor");
    sixteen[15] = "EQ  ";
    store_(40, sixteen);                                  // 16 boxes: sorted as any other
    store_(41, {"Rvrb"}, 17);                             // counts 17 boxes: left out
    store_(42, {});                                       // no box
    store_(43, {"Stim", "Shpr", "QntA", "Expd"});         // codes that name no category
    store_(44, {"Dist", "Dist"}, 3);                      // counts a third box it lacks: damaged
    store_(7000, {"Trem"});                               // the last id is walked
    const Lists lists = sorted();
    EXPECT_EQ(lists.at("Reverb"), (std::vector<int>{0, 3, 3}));
    std::vector<int> chorus{0, 3};
    chorus.insert(chorus.end(), 15, 40);
    EXPECT_EQ(lists.at("Chorus"), chorus);
    EXPECT_EQ(lists.at("EQ"), (std::vector<int>{0, 40}));
    EXPECT_EQ(lists.at("Distortion"), std::vector<int>{0});
    EXPECT_EQ(lists.at("Tremolo"), (std::vector<int>{0, 7000}));
}

// The lists follow the store as it is when asked, and each caller gets its own copy.
TEST_F(ChainSorting, ListsFollowTheStoreAndBelongToTheirCaller) {
    EXPECT_EQ(FXC_Sort_Module::Get_FXBoxType("Reverb"), std::vector<int>{0});
    store_(12, {"Lvrb"});
    std::optional<std::vector<int>> reverb = FXC_Sort_Module::Get_FXBoxType("Reverb");
    ASSERT_TRUE(reverb.has_value());
    EXPECT_EQ(*reverb, (std::vector<int>{0, 12})) << "a chain stored after the first request is found";
    reverb->push_back(99);
    EXPECT_EQ(FXC_Sort_Module::Get_FXBoxType("Reverb"), (std::vector<int>{0, 12}));
    store->FXXChain.write(test_seam::key, 12).Constructor();
    EXPECT_EQ(FXC_Sort_Module::Get_FXBoxType("Reverb"), std::vector<int>{0}) << "an erased chain is gone";

    for (const char* other : {"", "reverb", "Reverb ", "Found", "Select None"}) {
        EXPECT_FALSE(FXC_Sort_Module::Get_FXBoxType(other).has_value()) << other;
    }
    editState().ZR5OBJ = nullptr;
    EXPECT_EQ(FXC_Sort_Module::Get_FXBoxType("EQ"), std::vector<int>{0}) << "no store: no chain";
}

}  // namespace effect_chain_sorting_test
