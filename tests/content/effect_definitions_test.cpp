// The generated effect tables: every algorithm's name entry, parameter records and box data agree,
// every value a parameter can take has a label, and the categories cover every box type by which
// the effect chain chooser sorts chains.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/tagged_records.h"
#include "content/generated_content.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/parameters/effect_chain_tables.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_value_label_rows.h"
#include "params/effects/fx_value_labels.h"
#include "support/write_seam.h"

namespace generated_content {
namespace {

// The factory preset of every effect algorithm, by algorithm id (one preset per algorithm).
std::map<std::int64_t, platform::ByteBuffer> boxesByAlgorithm(const ZR5Class& store) {
    std::map<std::int64_t, platform::ByteBuffer> boxes;
    for (int id = 1; id <= 2560; ++id) {
        const ObjFXPresetClass& preset = store.FXpreset[id];
        // Ids without a preset are passed over.
        if (!preset.OK()) continue;
        // The box begins at byte 20 of a preset. Within the box, the word at byte 2 is the
        // algorithm id, the word at 4 counts the words that follow, and those words start at byte
        // 6.
        const platform::ByteBuffer box = preset.DATA.mid(20, preset.DATA.size() - 20);
        // When two presets run the same algorithm, emplace keeps the one with the lower id, so the
        // map's size counts algorithms and not presets.
        boxes.emplace(box.u16(2), box);
    }
    return boxes;
}

// The value v of a 16-bit box word, read as the chain models read it.
int boxWord(const platform::ByteBuffer& box, std::size_t at) {
    const int word = box.u16(at);
    // Words above 32000 stand for negative values: 65535 becomes -1, while 32000 stays as it is.
    // The limit is not the sign bit, so this must stay in step with the chain models.
    return word > 32000 ? word - 65536 : word;
}

TEST_F(GeneratedContentTest, EveryAlgorithmHasItsParameterRecordsAndABoxThatHoldsThemAll) {
    ASSERT_TRUE(loadEveryFactoryKind(*store));
    const FX_Module::EffectNameTable& names = FX_Module::effectNameTable();
    ASSERT_FALSE(names.empty());
    const std::string& table = Resource_Texts::FXAlgNameCDat();
    const auto boxes = boxesByAlgorithm(*store);
    for (const auto& [id, entry] : names) {
        SCOPED_TRACE("algorithm " + std::to_string(id));
        EXPECT_GT(id, 0) << "0 stands for no effect";
        // Entries have a fixed length and start with the id, so a plain text search for the five
        // digits must land on a multiple of that length. Digits that matched earlier, inside
        // another entry or across two, would give a remainder.
        EXPECT_EQ(table.find(DecimalText::padded(id, 5)) % FX_Module::kNameEntryLength, 0u)
            << "the id's five digits first occur at its own entry";
        // Must hold before the loop below, which would otherwise check nothing.
        ASSERT_GT(entry.parameterCount, 0);
        EXPECT_LE(entry.parameterCount, New_FXModule::kRackParameters);
        EXPECT_EQ(FX_Module::parameterRecordCount(id), entry.parameterCount);

        // Stops the test here, since boxes.at would throw for an algorithm without a preset.
        ASSERT_EQ(boxes.count(id), 1u) << "a factory preset runs it";
        const platform::ByteBuffer& box = boxes.at(id);
        EXPECT_EQ(FX_Module::parametersInBox(entry, box.size()), entry.parameterCount);
        const std::size_t words = box.u16(4);
        EXPECT_EQ(box.size(), 6 + 2 * words) << "the word count tells the box's length";
        // With an offset of 2 and 5 parameters, words 2 to 6 are the parameters and at least 8
        // words are needed, which leaves word 7 over.
        EXPECT_GE(words, static_cast<std::size_t>(entry.parameterOffset + entry.parameterCount + 1))
            << "the box's last word is no parameter";
        for (int k = 0; k < entry.parameterCount; ++k) {
            const auto record = FX_Module::parameterRecord(id, k);
            ASSERT_TRUE(record);
            // Skips the 6 header bytes and then two bytes per word: offset 2 and parameter 3 give
            // byte 16.
            const int value = boxWord(box, 6 + 2 * static_cast<std::size_t>(entry.parameterOffset + k));
            EXPECT_GE(value, record->value.min) << record->name;
            EXPECT_LE(value, record->value.max) << record->name;
        }
    }
    // Each named algorithm was found in the map above, so equal sizes mean that the map holds no
    // others.
    EXPECT_EQ(boxes.size(), names.size()) << "no preset of an unknown algorithm";
}

TEST_F(GeneratedContentTest, EveryValueOfEveryParameterAndDepthHasALabel) {
    // Collects the display and unit types that parameter values use, for the comparison with the
    // label rows at the end.
    std::set<std::pair<int, int>> pairs;
    for (const auto& [id, entry] : FX_Module::effectNameTable()) {
        for (int k = 0; k < entry.parameterCount; ++k) {
            const auto record = FX_Module::parameterRecord(id, k);
            ASSERT_TRUE(record);
            EXPECT_FALSE(record->name.empty());
            for (const FX_Module::FXValueSet& set : {record->value, record->depth}) {
                // A reversed range would make the loop below run zero times and pass unnoticed.
                ASSERT_LE(set.min, set.max) << record->name;
                // Both ends of the range are included, so a set with equal ends is still tested
                // once.
                for (int v = set.min; v <= set.max; ++v) {
                    ASSERT_FALSE(FX_Module::Let_FX_VALUELAB(set.displayType, set.unitType, v).empty())
                        << record->name << " (" << set.displayType << ", " << set.unitType << ") at " << v;
                }
            }
            // Depth ranges are checked for labels above but not recorded here, so a label rule
            // that serves depths alone would fail the last check.
            pairs.emplace(record->value.displayType, record->value.unitType);
        }
    }
    // Every pair the value labels know is some parameter's, so the effect editors show every rule.
    std::set<std::pair<int, int>> known;
    for (const auto& row : FxValueLabelRows::builtRows()) known.emplace(row.display, row.unit);
    for (const auto& row : FxValueLabelRows::handOffRows()) known.emplace(row.display, row.unit);
    for (const auto& row : FxValueLabelRows::signedHandOffRows()) known.emplace(row.display, row.unit);
    // Named rows carry no unit of their own here and are entered with unit 0, so some parameter
    // must use that display type with unit 0.
    for (const auto& row : FxValueLabelRows::namedRows()) known.emplace(row.display, 0);
    for (const auto& pair : known) EXPECT_EQ(pairs.count(pair), 1u) << pair.first << ", " << pair.second;
}

// The codes are compared as four characters, trailing spaces included, so "Dly " and "EQ  " must
// keep their padding.
TEST_F(GeneratedContentTest, TheCategoriesCoverEveryBoxTypeAndOneCountsAsNone) {
    // The box-type codes by which the effect chain chooser files chains into its categories.
    const std::set<std::string> kBoxTypes = {
        "Rvrb", "CRvb", "CDRv", "GRvb", "Dly ", "DlyR", "Chor", "Flng", "FDly", "Phsr", "Cmpr",
        "Dist", "Trem", "Pan ", "QH7a", "QH7b", "EQ  ", "Enhc", "Filt", "Stim", "RMod", "Freq",
        "PLFO", "GLvb", "Lvrb", "Ster", "CDly", "PchC", "CmpX", "FRvb", "Pchr", "Guit", "DstC",
        "RvCm", "Shpr", "Kaos", "PchF", "QH7 ", "Rvr ", "QntA", "Expd", "FDRv", "FShp"};
    std::set<std::string> categories;
    int none = 0;
    for (const auto& [id, entry] : FX_Module::effectNameTable()) {
        categories.insert(entry.category);
        // Counts algorithms, not categories: two algorithms in one category without a caption
        // would give 2 and fail the check below.
        if (FX_Module::categoryCaption(entry.category).empty()) ++none;
    }
    for (const std::string& code : kBoxTypes) EXPECT_EQ(categories.count(code), 1u) << '"' << code << '"';
    EXPECT_EQ(none, 1);
}

TEST_F(GeneratedContentTest, TheChainModelReadsEachFactoryBoxAtItsOffset) {
    ASSERT_TRUE(loadEveryFactoryKind(*store));
    for (const auto& [id, box] : boxesByAlgorithm(*store)) {
        SCOPED_TRACE("algorithm " + std::to_string(id));
        FXChainClass chain;
        // SetChainBox is given the box in packed form, with the F7 that Data_Pack adds. The 3
        // passed with it is the box position that the checks below read.
        const platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack(box);
        ASSERT_TRUE(chain.SetChainBox(test_seam::key, packed, 3));
        const auto entry = FX_Module::effectNameEntry(id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(chain.FXAlg[3], id);
        EXPECT_EQ(chain.NoOfBoxParam[3], entry->parameterCount);
        EXPECT_EQ(chain.POffset[3], entry->parameterOffset);
        for (int k = 0; k < entry->parameterCount; ++k) {
            // The parameter values are read from the shared edit state and not from the chain.
            // Each algorithm uses position 3 again, so they have to be compared before the next
            // one is loaded.
            EXPECT_EQ(editState().STS_FXR[3][static_cast<std::size_t>(k)],
                      boxWord(box, 6 + 2 * static_cast<std::size_t>(entry->parameterOffset + k)))
                << "parameter " << k;
        }
    }
    // No box may have raised a message on the way.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GeneratedContentTest, FactoryChainsHoldPresetsOfKnownAlgorithmsAndValidModulationRows) {
    ASSERT_TRUE(loadEveryFactoryKind(*store));
    int chains = 0;
    int sixteenBoxes = 0;
    for (int id = 1; id <= store->FXXChain.lastId(); ++id) {
        // A copy, so that Set_Par_Obj does not work on the stored chain.
        ObjFXChainClass chain = store->FXXChain[id];
        if (!chain.OK()) continue;
        SCOPED_TRACE("chain " + std::to_string(id));
        ++chains;
        // Runs before the end offset, the box count and the boxes are read.
        ASSERT_TRUE(chain.Set_Par_Obj());
        EXPECT_EQ(static_cast<std::size_t>(chain.OFF_INFO), chain.DATA.size()) << "no bytes after the boxes";
        if (chain.Box_Count == 16) ++sixteenBoxes;
        // Parameter counts by box position, kept for the check of the modulation rows.
        std::vector<int> counts;
        for (int b = 0; b < chain.Box_Count; ++b) {
            const platform::ByteBuffer box = chain.GET_BOX(b);
            const auto entry = FX_Module::effectNameEntry(box.u16(2));
            ASSERT_TRUE(entry) << "box " << b;
            counts.push_back(entry->parameterCount);
            const ObjFXPresetClass& preset = store->FXpreset[chain.Box_IDno(b)];
            ASSERT_TRUE(preset.OK()) << "box " << b << " names a factory preset";
            // Byte 22 of the preset is byte 2 of its box, because the box begins at byte 20. Both
            // words are algorithm ids.
            EXPECT_EQ(preset.DATA.u16(22), box.u16(2)) << "of the box's own algorithm";
            EXPECT_FALSE(chain.FXBOXNAME(b).empty());
        }
        const platform::ByteBuffer rows = chain.GET_MODS();
        for (std::size_t r = 0; r < 15; ++r) {
            // Rows are 10 bytes long, so row 2 starts at byte 20, with its box at 21 and its
            // parameter word at 22. A first byte of 128 or more marks a row that is not checked.
            if (rows.u8(10 * r) >= 128) continue;
            const int box = rows.u8(10 * r + 1);
            // Has to stop the test on failure, because the box number is the index into counts on
            // the next line.
            ASSERT_LT(box, chain.Box_Count) << "row " << r;
            // Parameters count from 0, so a box with 5 parameters allows 0 to 4.
            EXPECT_LT(rows.u16(10 * r + 2), counts[static_cast<std::size_t>(box)]) << "row " << r;
        }
    }
    // Without this an empty set of chains would pass, as the loop would skip each id.
    EXPECT_GE(chains, 3);
    EXPECT_EQ(sixteenBoxes, 1) << "one chain fills all sixteen boxes";
}

}  // namespace
}  // namespace generated_content
