// The factory object texts and the single-program files of the generated resources folder, read
// back with the program's own readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "content/generated_content.h"
#include "files/data_folder/factory_presets.h"
#include "model/core/resource_texts.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/write_seam.h"

namespace generated_content {
namespace {

// Reads each factory text in two ways and holds the results against each other: recordIds scans it
// for the ids it contains, and the program's loader fills a store whose cells are then tested at
// those ids. A KindCase ties together the text, its record tags, its loader and the test for a
// whole object, so one loop serves all kinds. Further tests cover the template program and initial
// setup, the id ranges of Load_Extras, and the two single-program files, which are read by both
// the stored and the editable program class.
struct KindCase {
    const char* kind;
    const std::string& (*text)();
    RecordTags::TagPair tags;
    platform::Outcome (*load)(ZR5Class&);
    bool (*holds)(const ZR5Class&, int);
};

// The texts are given as functions, so no resource is read until a test calls them. For the two
// pattern kinds a whole object is 29 bytes plus the count held in byte 25: a 16 there calls for 45
// bytes.
const KindCase kKinds[] = {
    {"programs", &Resource_Texts::ZR5N_ProgramData, RecordTags::kProgram, &Preset_Module::Load_Factory_Presets_Programs,
     [](const ZR5Class& s, int id) { return s.Program[id].WholeProgram(); }},
    {"setups", &Resource_Texts::ZR5N_SetupData, RecordTags::kSetup, &Preset_Module::Load_Factory_Presets_Setups,
     [](const ZR5Class& s, int id) { return s.Setup[id].FUN_Zone_Count() > 0; }},
    {"effect chains", &Resource_Texts::ZR5N_FXChainData, RecordTags::kFXChain,
     &Preset_Module::Load_Factory_Presets_FXChains,
     [](const ZR5Class& s, int id) {
         // The store is const here, so the chain is unpacked in a copy. Box_Count is read only
         // once Set_Par_Obj has succeeded.
         ObjFXChainClass chain = s.FXXChain[id];
         return chain.Set_Par_Obj() && chain.Box_Count > 0;
     }},
    {"algorithms", &Resource_Texts::ZR5N_AlgData, RecordTags::kAlg, &Preset_Module::Load_Factory_Presets_Algs,
     [](const ZR5Class& s, int id) { return s.Alg[id].DATA.size() == ObjAlgClass::kLength; }},
    {"songs", &Resource_Texts::ZR5N_SongData, RecordTags::kSong, &Preset_Module::Load_Factory_Presets_Songs,
     [](const ZR5Class& s, int id) { return !s.Song[id].Name().empty(); }},
    {"key maps", &Resource_Texts::ZR5N_KeyMapData, RecordTags::kKeyMap, &Preset_Module::Load_Factory_Presets_KeyMaps,
     [](const ZR5Class& s, int id) { return !s.KeyMap[id].Name().empty(); }},
    {"velocity patterns", &Resource_Texts::ZR5N_PatVelData, RecordTags::kPatVel,
     &Preset_Module::Load_Factory_Presets_PatVel,
     [](const ZR5Class& s, int id) { return s.Patt_Vel[id].DATA.size() == 29u + s.Patt_Vel[id].DATA.u8(25); }},
    {"shift patterns", &Resource_Texts::ZR5N_PatShiftData, RecordTags::kPatShift,
     &Preset_Module::Load_Factory_Presets_PatShift,
     [](const ZR5Class& s, int id) { return s.Patt_Shift[id].DATA.size() == 29u + s.Patt_Shift[id].DATA.u8(25); }},
    {"intonation tables", &Resource_Texts::ZR5N_PatIntData, RecordTags::kPatInt,
     &Preset_Module::Load_Factory_Presets_PatInt,
     [](const ZR5Class& s, int id) { return !s.Patt_Int[id].Name().empty(); }},
};

TEST_F(GeneratedContentTest, EachFactoryTextEndsInItsHighestIdAndLoadsEveryRecordWhole) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        const std::string& text = c.text();
        const std::vector<int> ids = recordIds(text, c.tags);
        // Also guards the lines below: ids.back() needs an element, and the substr needs a text of
        // at least four bytes.
        ASSERT_GE(ids.size(), 3u) << "a few objects of every kind";
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        // Comparing neighbours finds every repeated id only because the ids are in ascending
        // order. That order also makes ids.back() the highest one.
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "no id twice";
        EXPECT_EQ(text.substr(text.size() - 4), DecimalText::padded(ids.back(), 4))
            << "the last four bytes give the highest id";

        // A new store for each kind, so what holds finds can only have come from this kind's
        // loader.
        ZR5Class image;
        EXPECT_TRUE(c.load(image));
        for (int id : ids) EXPECT_TRUE(c.holds(image, id)) << "id " << id;
    }
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

TEST_F(GeneratedContentTest, TheTemplateProgramAndTheInitialSetupAreWhole) {
    ASSERT_TRUE(Preset_Module::Load_Factory_Presets_Programs(*store));
    ASSERT_TRUE(Preset_Module::Load_Factory_Presets_Setups(*store));

    const ObjProgramClass& initial = store->Program[ObjProgramClass::kTemplateProgram];
    EXPECT_EQ(initial.Name(), "INITIAL");
    EXPECT_TRUE(initial.WholeProgram());
    // NEW_Program is given no store, so the programs must already be loaded into the main store
    // for it to find the template.
    ObjProgramClass fresh;
    fresh.NEW_Program();
    EXPECT_EQ(fresh.DATA, initial.DATA) << "a new program is program 999 itself, not the minimal stand-in";

    const ObjSetupClass& setup = store->Setup[128];
    ASSERT_TRUE(setup.OK());
    // Zone 0 is read below, so a setup without zones has to stop the test here.
    ASSERT_GE(setup.FUN_Zone_Count(), 1);
    EXPECT_EQ(setup.OF_Zone(setup.FUN_Zone_Count()), setup.DATA.size()) << "its zones fill it exactly";
    EXPECT_EQ(setup.GET_FXData().size(), ObjSetupClass::kFXLength);
    EXPECT_EQ(setup.GET_ZONE(0).size(), setup.Len_Zone(0));
    EXPECT_NE(setup.FUN_Zone_Program(0), 0);
}

TEST_F(GeneratedContentTest, TheExtraRangesLoadFromTheFactoryTextsAlone) {
    struct Range {
        const std::string& (*text)();
        RecordTags::TagPair tags;
        int first;
        int last;
        bool (*loaded)(const ZR5Class&, int);
    };
    const auto program = [](const ZR5Class& s, int id) { return s.Program[id].WholeProgram(); };
    // Both ends of a range belong to it. Programs have three separate ranges, and an id between
    // them, such as 3650, is passed over.
    const Range kRanges[] = {
        {&Resource_Texts::ZR5N_ProgramData, RecordTags::kProgram, 3200, 3590, program},
        {&Resource_Texts::ZR5N_ProgramData, RecordTags::kProgram, 3700, 3739, program},
        {&Resource_Texts::ZR5N_ProgramData, RecordTags::kProgram, 4096, 4223, program},
        {&Resource_Texts::ZR5N_AlgData, RecordTags::kAlg, 3200, 3590,
         [](const ZR5Class& s, int id) { return s.Alg[id].OK(); }},
        {&Resource_Texts::ZR5N_SetupData, RecordTags::kSetup, 3200, 3249,
         [](const ZR5Class& s, int id) { return s.Setup[id].OK(); }},
    };
    EXPECT_TRUE(Preset_Module::Load_Extras());
    for (const Range& range : kRanges) {
        // Without this count, a text with no id in the range would pass unchecked.
        int found = 0;
        for (int id : recordIds(range.text(), range.tags)) {
            if (id < range.first || id > range.last) continue;
            ++found;
            EXPECT_TRUE(range.loaded(*store, id)) << "id " << id;
        }
        EXPECT_GT(found, 0) << "the text holds objects of the range from " << range.first;
    }
    // Program 1 lies below all the program ranges, so it must still be empty after a load that
    // keeps to them.
    EXPECT_FALSE(store->Program[1].OK()) << "only the extra ranges";
}

TEST_F(GeneratedContentTest, TheInitialProgramFilesReadAsAProgramAndAnOrganProgram) {
    struct FileCase {
        const std::string& (*text)();
        bool organ;
    };
    const FileCase kFiles[] = {{&Resource_Texts::InitialProgram, false}, {&Resource_Texts::InitialQH7, true}};
    for (const FileCase& c : kFiles) {
        const std::string& text = c.text();
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(recordIds(text, RecordTags::kProgram), std::vector<int>{0}) << "one program record under id 0";

        ObjProgramClass stored;
        ASSERT_TRUE(stored.U_Format_PRG(platform::ByteBuffer::fromString(text)));
        EXPECT_TRUE(stored.WholeProgram());
        EXPECT_EQ(stored.QH7on(), c.organ);
        // rfind with position 0 matches only at the start of the name, so a longer name that
        // begins with INITIAL passes as well.
        EXPECT_EQ(stored.Name().rfind("INITIAL", 0), 0u) << stored.Name();

        // The same text goes through the editable class too, where QH7on is a field and not a
        // method; both readers must agree on the organ mode.
        ZR5ProgClass edited;
        ASSERT_TRUE(edited.U_Format_PRG(test_seam::key, text));
        EXPECT_EQ(edited.QH7on, c.organ);
        EXPECT_GE(edited.ProgramLayerNo, 1);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace generated_content
