// The setters of the program values: the bounds that a layer's timbre shift and send types and a
// program's send types drive, the pitch-coarse clamp, the second view of the layer level, and
// indices outside the arrays.

#include <stdexcept>

#include "program_tables_fixture.h"
#include "params/parameter_state.h"

namespace program_tables_test {
namespace {

using namespace New_ProgramModule;
using ProgramValueArraysTest = ProgramTablesTest;

struct ShiftCase {
    const char* what;
    bool organ;
    int coarse, shift;
    int wantCoarse, wantCoarseMin, wantCoarseMax;
};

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
        parameterState().PRG_LAY[2][5][2] = 100;
        PRG_LAY_SET(2, 5, 218, c.coarse);
        PRG_LAY_SET(2, 5, 7, c.shift);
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

TEST_F(ProgramValueArraysTest, SendTypesSetTheSendBounds) {
    parameterState().PRG_LAY_MAX_278[1][3] = 7;
    PRG_LAY_SET(1, 3, 290, 2);  // no such type: the bound stays
    EXPECT_EQ(parameterState().PRG_LAY_MAX_278[1][3], 7);
    PRG_LAY_SET(1, 3, 290, 1);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_278[1][3], 100);
    PRG_LAY_SET(1, 3, 291, 0);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_279[1][3], 120);

    PRG_COM_SET(9, 176, 1);
    PRG_COM_SET(9, 177, 0);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[9], 100);
    EXPECT_EQ(parameterState().PRG_COM_MAX_87[9], 120);
    PRG_COM_SET(9, 176, 2);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[9], 100);
    EXPECT_EQ(parameterState().PRG_COM[9][176], 2);
}

TEST_F(ProgramValueArraysTest, LayerLevelIsCopiedToItsSecondView) {
    PRG_LAY_SET(0, 31, 76, -12);
    EXPECT_EQ(parameterState().PRG_LAY[0][31][76], -12);
    EXPECT_EQ(parameterState().PRG_LAY[0][31][302], -12);
}

TEST_F(ProgramValueArraysTest, IndicesOutsideTheArraysAreRefusedAndReadAsNothing) {
    EXPECT_THROW(PRG_LAY_SET(16, 0, 7, 1), std::out_of_range);
    EXPECT_THROW(PRG_LAY_SET(0, 33, 7, 1), std::out_of_range);
    EXPECT_THROW(PRG_LAY_SET(0, 0, 1001, 1), std::out_of_range);
    EXPECT_THROW(PRG_COM_SET(-1, 8, 1), std::out_of_range);
    EXPECT_THROW(PRG_COM_SET(0, 201, 1), std::out_of_range);

    using ParameterDomains::ValueArray;
    const auto& arrays = programValueArrays();
    parameterState().PRG_LAY[15][32][1000] = 5;
    EXPECT_EQ(arrays.read(ValueArray::PRG_LAY, 15, 32, 1000), 5);
    EXPECT_EQ(arrays.read(ValueArray::PRG_LAY, 15, 33, 0), std::nullopt);
    EXPECT_EQ(arrays.read(ValueArray::PRG_COM, 0, 201), std::nullopt);
    EXPECT_EQ(arrays.read(ValueArray::PRG_COM_MAX_86, 16), std::nullopt);
    EXPECT_EQ(arrays.read(ValueArray::PRG_LAY_MAX_2, -1, 0), std::nullopt);
    EXPECT_EQ(arrays.read(ValueArray::MST_PAR, 4001), std::nullopt);
    EXPECT_EQ(arrays.read(ValueArray::STP_PAR, 0, 0), std::nullopt);  // not served here
}

// XPose drawn after a timbre shift takes the bounds that keep XPose plus shift within -128..127.
TEST_F(ProgramValueArraysTest, XPoseDrawsWithTheBoundsOfItsLayer) {
    Initialize_STSLAY();
    ParameterDomains::setValueArrays(&programValueArrays());
    PRG_LAY_SET(6, 2, 7, 60);
    StSVirPRGCont& xpose = *layerControl(2);
    xpose.ImageX(6, 2);
    EXPECT_EQ(xpose.Min, -188);
    EXPECT_EQ(xpose.Max, 67);
    xpose.ImageX(6, 3);
    EXPECT_EQ(xpose.Min, -128);
    EXPECT_EQ(xpose.Max, 127);
}

}  // namespace
}  // namespace program_tables_test
