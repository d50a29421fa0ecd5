// The generated factory objects agree with one another and with the parameter catalogues: every
// program, setup and chain names objects the factory set holds, every value a program holds lies in
// its parameter's range, and every layer plays the whole keyboard, as a new layer does.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "content/generated_content.h"
#include "editing/layer/layer_paste.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_block_map.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/program/program_categories.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "support/write_seam.h"

namespace generated_content {
namespace {

// Fills a store from the factory texts before each test and then checks the objects against one
// another. The program tests go through eachProgram, which decodes each stored program into an
// editable ZR5ProgClass, so ids and values are read from its common elements and layers and looked
// up again in the store. The setup and category tests read the stored objects directly. Three
// tests also demand a minimum count of what they walked, because a loop over an empty store would
// pass without checking anything.
constexpr int kSilenceKeyMap = 999;  // the key map chooser's fixed "Silence" row

// Asks contains before indexing, so an id that the store does not have is answered with false and
// never used as an index. Id 999 passes without a lookup.
bool keyMapExists(const ZR5Class& store, int id) {
    return id == kSilenceKeyMap || (store.KeyMap.contains(id) && store.KeyMap[id].OK());
}

// Id 0 passes without a lookup, as the value of a slot that names no chain; other ids need a
// filled cell.
bool chainExists(const ZR5Class& store, int id) { return id == 0 || store.FXXChain[id].OK(); }

class FactoryConsistencyTest : public GeneratedContentTest {
protected:
    // The base class prepares the fixture before the load writes into the store. A failed load is
    // a fatal failure here, and GoogleTest then skips the test body.
    void SetUp() override {
        GeneratedContentTest::SetUp();
        ASSERT_TRUE(loadEveryFactoryKind(*store));
    }

    // Visits the filled cells in id order, each with a newly decoded program, so nothing carries
    // over from one visit to the next. A failed copy returns from this function only: the
    // remaining programs are not visited, but the calling test goes on after the call, already
    // marked as failed.
    template <class Visit>
    void eachProgram(Visit visit) {
        for (int id = 1; id <= ZR5Class::kLastId; ++id) {
            if (!store->Program[id].OK()) continue;
            SCOPED_TRACE("program " + std::to_string(id));
            ZR5ProgClass program;
            ASSERT_TRUE(program.CopyFrom_Obj(test_seam::key, store->Program[id]));
            visit(id, program);
        }
    }
};

TEST_F(FactoryConsistencyTest, ProgramsNameFactoryKeyMapsAlgorithmsSongsAndChains) {
    int programs = 0;
    eachProgram([&](int id, ZR5ProgClass& program) {
        ++programs;
        EXPECT_TRUE(store->Program[id].WholeProgram());
        // Common element 8 is used as a song id. OKN answers a text, and here the empty text is
        // the good answer.
        EXPECT_TRUE(store->Song[program.CMN_E[8]].OKN().empty()) << "song " << program.CMN_E[8];
        for (int chain : {program.ID_Insert, program.ID_Aux1, program.ID_Aux2}) {
            EXPECT_TRUE(chainExists(*store, chain)) << "chain " << chain;
        }
        // LAY_X, ID_Alg and ID_LayInsert run in parallel: the same n picks a layer, its algorithm
        // and its insert chain.
        for (int n = 0; n < program.ProgramLayerNo; ++n) {
            const LayerIntClass& layer = *program.LAY_X[static_cast<std::size_t>(n)];
            EXPECT_FALSE(layer.Layer_Name.empty()) << "layer " << n;
            EXPECT_TRUE(keyMapExists(*store, layer.DAT_L[0])) << "layer " << n << " key map " << layer.DAT_L[0];
            EXPECT_TRUE(keyMapExists(*store, layer.DAT_L[1])) << "layer " << n << " key map " << layer.DAT_L[1];
            EXPECT_TRUE(store->Alg[program.ID_Alg[static_cast<std::size_t>(n)]].OK()) << "layer " << n;
            EXPECT_TRUE(chainExists(*store, program.ID_LayInsert[static_cast<std::size_t>(n)]));
        }
    });
    EXPECT_GE(programs, 5);
}

// The bank panel names each program's main category: the factory programs sit in the category a
// musician looks for them in.
TEST_F(FactoryConsistencyTest, FactoryProgramsSitInTheCategoryOfWhatTheyPlay) {
    std::map<std::string, std::string> shown;
    for (int id = 1; id <= ZR5Class::kLastId; ++id) {
        const auto& stored = store->Program[id];
        if (stored.OK()) shown[stored.Name()] = Program_Banks_Module::CategoryPrg_M(stored.CatM());
    }
    const std::map<std::string, std::string> expected{
        {"Concert Piano", "Piano"}, {"Tine Keys", "E. Piano"},       {"Warm Strings", "Strings"},
        {"Brass Section", "Brass"}, {"Rock Guitar", "Guitar"},       {"Finger Bass", "Bass"},
        {"Studio Kit", "Drums"},    {"Tonewheel Organ", "Organ"},    {"Partial Bells", "Mallets"},
        {"Glass Pad", "Pads"},      {"Saw Lead", "Leads"},           {"Stage Piano", "Piano"}};
    // The index operator adds an empty text for a name that was not found, so a missing program
    // shows up as a category mismatch under its name. Programs that are not in the expected list
    // are not checked.
    for (const auto& [name, category] : expected) EXPECT_EQ(shown[name], category) << name;
}

TEST_F(FactoryConsistencyTest, EveryProgramValueLiesInItsParameterRange) {
    eachProgram([&](int, ZR5ProgClass& program) {
        for (const auto& row : New_ProgramModule::programCommonRows()) {
            // A row whose element lies outside CMN_E has no value to compare, and must be skipped
            // before the number is used as an index.
            if (row.element < 0 || row.element >= ZR5ProgClass::kCommonElements) continue;
            const int value = program.CMN_E[static_cast<std::size_t>(row.element)];
            EXPECT_TRUE(value >= row.min && value <= row.max) << row.caption << " (" << row.element << ") " << value;
        }
        for (int n = 0; n < program.ProgramLayerNo; ++n) {
            const LayerIntClass& layer = *program.LAY_X[static_cast<std::size_t>(n)];
            for (const layer_block_map::LayerBlockRow& row : layer_block_map::Rows()) {
                if (row.number < 0 || !row.hasRange()) continue;
                const int value = layer.DAT_L[static_cast<std::size_t>(row.number)];
                EXPECT_TRUE(value >= row.min && value <= row.max)
                    << "layer " << n << " " << row.label << " (" << row.number << ") " << value;
            }
        }
    });
}

// The key range as a layer's values hold it, and as the tiles of the program common page and the
// key zones window show it: from C-1 to G9, never the one key C-1.
TEST_F(FactoryConsistencyTest, EveryFactoryLayerAndANewLayerPlayTheWholeKeyboard) {
    using namespace layer_parameters;
    const std::pair<int, int> whole{0, 127};
    const auto keys = [](const LayerIntClass& layer) {
        return std::pair{layer.DAT_L[kKeyZoneLow], layer.DAT_L[kKeyZoneHigh]};
    };
    int layers = 0;
    eachProgram([&](int, ZR5ProgClass& program) {
        for (int n = 0; n < program.ProgramLayerNo; ++n) {
            ++layers;
            EXPECT_EQ(keys(*program.LAY_X[static_cast<std::size_t>(n)]), whole) << "layer " << n;
            // The stored key range has been checked and the layer counted by now, so organ-mode
            // programs miss only the tile check.
            if (program.QH7on) continue;  // an organ-mode program shows no tiles
            // Fills the tile that the next line reads, so it has to run for this very layer first.
            program.Set_Summary(editState().CUR_CHANNEL, n);
            const auto& zone = LayerSummary::tile(n).zone;
            EXPECT_EQ(std::pair(zone[0], zone[1]), whole) << "the tile of layer " << n;
        }
    });
    EXPECT_GE(layers, 10);

    // A new layer, from the factory template and from the program made when there is none.
    ZR5Class noTemplate;
    // Initial_Layer is given no store, so each pass points the shared edit state at another one:
    // first the loaded store, then an empty one.
    for (ZR5Class* templates : {store.get(), &noTemplate}) {
        editState().ZR5OBJ = templates;
        LayerIntClass added;
        added.SETLayer(test_seam::key, 0, Paste_Module_Layer::Initial_Layer());
        EXPECT_EQ(keys(added), whole) << (templates == &noTemplate ? "without a template" : "from the template");
    }
    // The edit state must let go of noTemplate, which is destroyed when the test ends.
    editState().ZR5OBJ = store.get();
}

TEST_F(FactoryConsistencyTest, SetupZonesPlayFactoryProgramsOnValidChannels) {
    int setups = 0;
    for (int id = 1; id <= ZR5Class::kLastId; ++id) {
        const ObjSetupClass& setup = store->Setup[id];
        if (!setup.OK()) continue;
        SCOPED_TRACE("setup " + std::to_string(id));
        ++setups;
        // The offset of the zone one past the last must equal the data size: no bytes are left
        // over and no zone is cut short.
        EXPECT_EQ(setup.OF_Zone(setup.FUN_Zone_Count()), setup.DATA.size());
        for (int z = 0; z < setup.FUN_Zone_Count(); ++z) {
            EXPECT_TRUE(store->Program[setup.FUN_Zone_Program(z)].WholeProgram()) << "zone " << z;
            EXPECT_GE(setup.FUN_Zone_Channel(z), 1);
            EXPECT_LE(setup.FUN_Zone_Channel(z), 16);
            const auto summary = setup.ZoneSumValues(z);
            EXPECT_LE(summary[2], summary[3]) << "zone " << z << " key range";
        }
        const platform::ByteBuffer effects = setup.GET_FXData();
        // The two aux chain ids are 16-bit values at byte offsets 162 and 164 of the effect block;
        // 0 passes here too.
        for (std::size_t aux : {162u, 164u}) EXPECT_TRUE(chainExists(*store, effects.u16(aux))) << "aux chain";
    }
    EXPECT_GE(setups, 3);
}

}  // namespace
}  // namespace generated_content
