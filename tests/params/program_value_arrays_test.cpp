// The setters of the program values: the bounds that a layer's timbre shift and send types and a
// program's send types drive, the pitch-coarse clamp, the second view of the layer level, and
// indices outside the arrays. A control draws with the store's range of those bounds
// (tests/editing/layer/layer_value_handlers_test.cpp).

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/descriptions/organ_virtual_entries.h"
#include "program_tables_fixture.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using namespace New_ProgramModule;
using ProgramValueArraysTest = ProgramTablesTest;

// The copies of a program's values are read by their names and written only through their writers
// (ProgramValueWrites, the program's own methods and ProgramInEditWrites, a DSP table's row): a write
// through a name does not compile. The last checks show that the same test tells a writable copy.
template <class State>
constexpr bool programCellsTakeAValue =
    requires(State& s) { s.PRG_LAY[0][0][0] = 1; } || requires(State& s) { s.PRG_LAY[0][0].fill(1); } ||
    requires(State& s) { s.PRG_COM[0][0] = 1; } || requires(State& s) { s.PRG_COM[0].fill(1); } ||
    requires(State& s) { s.PRG_QH7[0][0] = 1; };
// Each clause is true when that one write compiles, and they are joined by or, so the negated
// check below holds only if none of them compiles. The probe has to be a template: outside one, an
// ill-formed write in a requires expression is a compile error instead of false. A clause also
// turns false when the member's name no longer exists, so a rename must be carried over here.
template <class Program>
constexpr bool commonCopiesTakeAValue =
    requires(Program& p) { p.CMN_E[0] = 1; } || requires(Program& p) { p.CMN_E.fill(1); } ||
    requires(Program& p) { p.DAT_C = p.DAT_I; } || requires(Program& p) { p.DAT_C.setU8(0, 1); } ||
    requires(Program& p) { p.DAT_K = p.DAT_I; } || requires(Program& p) { p.DAT_K.setU8(0, 1); };
// The bounds are open to direct writes, and the tests below depend on that when they seed one, as
// with PRG_LAY_MAX_278[1][3] = 7.
template <class State>
constexpr bool boundsTakeAValue = requires(State& s) { s.PRG_LAY_MAX_2[0][0] = 1; };
template <class Program>
constexpr bool infoPagesTakeAValue = requires(Program& p) { p.DAT_I.setU8(0, 1); };
template <class Program>
constexpr bool tablesTakeAValue = requires(Program& p) { p.DAT_VPS.setU8(0, 1); } ||
                                  requires(Program& p) { p.DAT_ARP.setU8(0, 1); } ||
                                  requires(Program& p) { p.DAT_PAD = p.DAT_I; };
// The same setU8 call as in tablesTakeAValue, but reached through write with the key. Since this
// one compiles, the refusal without the key comes from the access and not from wrong arguments.
template <class Program>
constexpr bool keyedTableTakesAValue = requires(Program& p) { p.DAT_VPS.write(test_seam::key).setU8(0, 1); };

static_assert(!programCellsTakeAValue<ProgramTablesState>);
static_assert(!commonCopiesTakeAValue<ZR5ProgClass>);
// decltype does not run the call, so only the result type counts: an int returned by value or a
// const reference passes this check, while an int& would stop the build.
static_assert(!std::is_assignable_v<decltype(ModToVP_module::Mod_A_Box(0, 0, 0)), int>);
static_assert(!std::is_assignable_v<decltype(ModToVP_module::Mod_D_Box(0, 0)), int>);
static_assert(boundsTakeAValue<ProgramTablesState>);
static_assert(!infoPagesTakeAValue<ZR5ProgClass>);
static_assert(!tablesTakeAValue<ZR5ProgClass>);
static_assert(keyedTableTakesAValue<ZR5ProgClass>);
static_assert(std::is_assignable_v<decltype(ModToVP_module::Row(test_seam::key, 0, 0).Box[0][0]), int>);

// The XPose bounds are not part of a case because they follow from the shift in the same way with
// and without organ; only the coarse bounds depend on that flag.
struct ShiftCase {
    const char* what;
    bool organ;
    int coarse, shift;
    int wantCoarse, wantCoarseMin, wantCoarseMax;
};

// Without organ, the coarse range is -128 to 127 moved down by the shift: shift 60 gives -188 to
// 67, so a coarse of 100 becomes 67, and shift -60 gives -68 to 187, so -100 becomes -68. With
// organ the range stays -128 to 127 and 100 is kept.
TEST_F(ProgramValueArraysTest, TimbreShiftMovesTheXPoseAndCoarseBounds) {
    const ShiftCase cases[] = {
        {"coarse pulled down", false, 100, 60, 67, -188, 67},
        {"coarse pulled up", false, -100, -60, -68, -68, 187},
        {"coarse inside", false, 10, 60, 10, -188, 67},
        {"organ: coarse free", true, 100, 60, 100, -128, 127},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        editState().QH7_MODE[2] = c.organ;
        // XPose 100 lies above the bound of 67 that shift 60 leaves, so finding it unchanged later
        // shows that the shift moves the XPose bounds without pulling the value in.
        ProgramValueWrites::putLayer(test_seam::key, 2, 5, 2, 100);
        // The coarse value goes in before the shift so that the shift has something to clamp.
        // State carries over between cases: the organ case writes 100 while the bounds of the case
        // before it, -188 to 67, still stand.
        PRG_LAY_SET(test_seam::key, 2, 5, 218, c.coarse);
        PRG_LAY_SET(test_seam::key, 2, 5, 7, c.shift);
        EXPECT_EQ(parameterState().PRG_LAY[2][5][7], c.shift);
        EXPECT_EQ(parameterState().PRG_LAY[2][5][218], c.wantCoarse);
        EXPECT_EQ(parameterState().PRG_LAY_MIN_218[2][5], c.wantCoarseMin);
        EXPECT_EQ(parameterState().PRG_LAY_MAX_218[2][5], c.wantCoarseMax);
        EXPECT_EQ(parameterState().PRG_LAY_MIN_2[2][5], -128 - c.shift);
        EXPECT_EQ(parameterState().PRG_LAY_MAX_2[2][5], 127 - c.shift);
        EXPECT_EQ(parameterState().PRG_LAY[2][5][2], 100);   // XPose itself is not changed
        EXPECT_EQ(parameterState().PRG_LAY_MAX_2[2][6], 0);  // another layer is not touched
    }
}

// Type 1 sets the bound to 100 and type 0 to 120; type 2 leaves it alone. In a layer, 290 drives
// the bound of 278 and 291 that of 279; in the program, 176 drives 86 and 177 drives 87.
TEST_F(ProgramValueArraysTest, SendTypesSetTheSendBounds) {
    // The seed 7 is neither 100 nor 120, so a bound still at 7 proves that no type was applied.
    parameterState().PRG_LAY_MAX_278[1][3] = 7;
    PRG_LAY_SET(test_seam::key, 1, 3, 290, 2);  // no such type: the bound stays
    EXPECT_EQ(parameterState().PRG_LAY_MAX_278[1][3], 7);
    PRG_LAY_SET(test_seam::key, 1, 3, 290, 1);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_278[1][3], 100);
    PRG_LAY_SET(test_seam::key, 1, 3, 291, 0);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_279[1][3], 120);

    PRG_COM_SET(test_seam::key, 9, 176, 1);
    PRG_COM_SET(test_seam::key, 9, 177, 0);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[9], 100);
    EXPECT_EQ(parameterState().PRG_COM_MAX_87[9], 120);
    // A type without a bound of its own is still stored; the bound keeps the 100 that type 1 left.
    PRG_COM_SET(test_seam::key, 9, 176, 2);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[9], 100);
    EXPECT_EQ(parameterState().PRG_COM[9][176], 2);
}

TEST_F(ProgramValueArraysTest, LayerLevelIsReadUnderItsSecondViewToo) {
    PRG_LAY_SET(test_seam::key, 0, 31, 76, -12);
    EXPECT_EQ(parameterState().PRG_LAY[0][31][76], -12);
    EXPECT_EQ(parameterState().PRG_LAY[0][31][302], -12);
}

// Each call has one index outside its array, so the exception can be put down to that index. The
// put and fill writers are checked apart from the setters, since they are called directly too.
TEST_F(ProgramValueArraysTest, IndicesOutsideTheArraysAreRefusedAndReadAsNothing) {
    EXPECT_THROW(PRG_LAY_SET(test_seam::key, 16, 0, 7, 1), std::out_of_range);
    EXPECT_THROW(PRG_LAY_SET(test_seam::key, 0, 33, 7, 1), std::out_of_range);
    EXPECT_THROW(PRG_LAY_SET(test_seam::key, 0, 0, 1001, 1), std::out_of_range);
    EXPECT_THROW(PRG_COM_SET(test_seam::key, -1, 8, 1), std::out_of_range);
    EXPECT_THROW(PRG_COM_SET(test_seam::key, 0, 201, 1), std::out_of_range);
    EXPECT_THROW(ProgramValueWrites::putLayer(test_seam::key, 0, 33, 7, 1), std::out_of_range);
    EXPECT_THROW(ProgramValueWrites::putLayer(test_seam::key, 0, 0, 1001, 1), std::out_of_range);
    EXPECT_THROW(ProgramValueWrites::putCommon(test_seam::key, 16, 8, 1), std::out_of_range);
    EXPECT_THROW(ProgramValueWrites::putOrgan(test_seam::key, 0, 1001, 1), std::out_of_range);
    EXPECT_THROW(ProgramValueWrites::fillOrgan(test_seam::key, -1, 1), std::out_of_range);

    // A read outside the master values answers with an empty optional, whereas the writers above
    // throw.
    EXPECT_EQ(New_MasterModule::masterValue(4001), std::nullopt);
    test_support::setupSeed(15, 10000) = -12;  // the setup values, by zone and parameter
    EXPECT_EQ(New_SetupModule::SetupValue(15, 10000), -12);
}

// Mode 0 sets the bound to 127 and mode 1 to 8. The bound starts at 8 so that the first change, to
// 127, can be seen.
TEST_F(ProgramValueArraysTest, StepsSetsTheDrawbarBound) {
    parameterState().PRG_QH7_MAX_8[4] = 8;
    PRG_QH7_SET(test_seam::key, 4, 8, 0);
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[4], 127);
    PRG_QH7_SET(test_seam::key, 4, 8, 2);  // no such mode: the bound stays
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[4], 127);
    EXPECT_EQ(parameterState().PRG_QH7[4][8], 2);
    PRG_QH7_SET(test_seam::key, 4, 8, 1);
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[4], 8);
    EXPECT_EQ(parameterState().PRG_QH7_MAX_8[5], 0);  // another channel is not touched
    PRG_QH7_SET(test_seam::key, 4, 72, 200);                          // stored unclamped
    EXPECT_EQ(parameterState().PRG_QH7[4][72], 200);

    EXPECT_THROW(PRG_QH7_SET(test_seam::key, 16, 8, 1), std::out_of_range);
    EXPECT_THROW(PRG_QH7_SET(test_seam::key, 0, 1001, 1), std::out_of_range);
}

// Get sorts values into ranges and Set returns one value inside each, which is why the round trip
// holds: position 6 gives 92, within 84 to 99, and position 7 gives 107, within 100 to 113. The
// ranges are not equally wide, 16 values for position 6 against 14 for position 7, so a plain
// division by 14 would put 99 at the wrong position.
TEST_F(ProgramValueArraysTest, DrawbarPositionsAndValues) {
    const int setValues[] = {0, 21, 35, 49, 63, 77, 92, 107, 127};
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(Drawbar_8_Value_Set(n), setValues[n]) << n;
        EXPECT_EQ(Drawbar_8_Value_Get(Drawbar_8_Value_Set(n)), n) << n;
    }
    // A position outside 0 to 8 gives 127, the same value as position 8, on the low side as well.
    EXPECT_EQ(Drawbar_8_Value_Set(9), 127);
    EXPECT_EQ(Drawbar_8_Value_Set(-1), 127);
    const std::pair<int, int> gets[] = {{-5, 0}, {13, 0},  {14, 1},  {27, 1},  {28, 2},  {83, 5},
                                        {84, 6}, {99, 6},  {100, 7}, {113, 7}, {114, 8}, {127, 8}, {300, 8}};
    for (const auto& [value, position] : gets) EXPECT_EQ(Drawbar_8_Value_Get(value), position) << value;
}

TEST_F(ProgramValueArraysTest, OrganEntriesAndVibratoChorusSelector) {
    // An entry of -1 means that the organ parameter has none; 71 and 81 check the cells just
    // outside the drawbars.
    const std::pair<int, int> entries[] = {{72, 1}, {73, 3}, {74, 5}, {80, 11}, {9, 20}, {12, 21}, {43, 19},
                                           {46, 16}, {68, 25}, {69, 26}, {70, 24}, {71, -1}, {0, -1}, {81, -1}};
    for (const auto& [parameter, entry] : entries) EXPECT_EQ(QH7_Module::VP_QH7_Map(parameter), entry) << parameter;
    // Both sides of each threshold are listed. Values outside 0 to 127 select index 0 and are not
    // held at the nearest end, so 128 gives 0 although 127 gives 5.
    const std::pair<int, int> selectors[] = {{-1, 0}, {21, 0}, {22, 1}, {42, 1}, {43, 2}, {63, 2}, {64, 3},
                                             {84, 3}, {85, 4}, {105, 4}, {106, 5}, {127, 5}, {128, 0}};
    for (const auto& [value, index] : selectors) EXPECT_EQ(QH7_Module::VibChorSelect_get(value), index) << value;
    // Each value lies in the range that selects its own index, such as 50 for index 2 within 43 to
    // 63. An index past 5 gives 0.
    const std::pair<int, int> values[] = {{0, 0}, {1, 25}, {2, 50}, {3, 75}, {4, 100}, {5, 127}, {6, 0}};
    for (const auto& [index, value] : values) EXPECT_EQ(QH7_Module::VibChorSelect_set(index), value) << index;
}

}  // namespace
}  // namespace program_tables_test
