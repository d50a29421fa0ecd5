#include "params/parameter_state.h"

#include <gtest/gtest.h>

#include "params/dsp/dsp_function_captions.h"
#include "support/write_seam.h"

namespace {

// The one reset brings every part of the state back to its start, in place: a test that holds the
// state across a reset sees the fresh values, and nothing installed by a builder survives it.
TEST(ParameterStateTest, ResetBringsEveryPartBackInPlace) {
    ParameterState& state = parameterState();
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 3, 2, 7, 5);
    state.STP_PAR.keep(test_seam::key, 15, 10000, -3);
    state.PRG_COM_MAX_87[15] = 127;
    state.STSCOM[10].xIndex = 10;
    state.STSACT = &state.STSCOM[10];
    state.ACT_READY = true;
    state.STSLAY[1000] = std::make_unique<StSVirPRGCont>();
    state.Initialize_STSLAY_QH7_OK = true;
    state.STPPAR[4160] = std::make_unique<StSVirPRGCont>();
    state.Initialize_STSSTP_IF_OK = true;
    state.INFOVP[0] = std::make_unique<VP_Module::VPTClass>();
    state.STSFXM[100] = std::make_shared<StSVirPRGCont>();
    state.MOD_BoxNum[14] = -1;
    state.MOD_NOB = 16;
    state.DSPCnt[3][2] = "18";
    state.DSPCntOn[3][15] = true;
    Alg_Fun_Module::setFunctionCatalogue([](Alg_Fun_Module::FunctionFamily, int) {
        return std::optional<Alg_Fun_Module::FunctionEntry>{{"X", {}}};
    });
    ASSERT_EQ(Alg_Fun_Module::ALGTSETCAPTION(0, 1), "X");

    resetParameterState();

    EXPECT_EQ(&parameterState(), &state);
    EXPECT_EQ(state.PRG_LAY[3][2][7], 0);
    EXPECT_EQ(state.STP_PAR(15, 10000), 0);
    EXPECT_EQ(state.PRG_COM_MAX_87[15], 0);
    EXPECT_EQ(state.STSCOM[10].xIndex, StSVirPRGCont{}.xIndex);
    EXPECT_EQ(state.STSACT, nullptr);
    EXPECT_FALSE(state.ACT_READY);
    EXPECT_EQ(state.STSLAY[1000], nullptr);
    EXPECT_FALSE(state.Initialize_STSLAY_QH7_OK);
    EXPECT_EQ(state.STPPAR[4160], nullptr);
    EXPECT_FALSE(state.Initialize_STSSTP_IF_OK);
    EXPECT_EQ(state.INFOVP[0], nullptr);
    EXPECT_EQ(state.STSFXM[100], nullptr);
    EXPECT_EQ(state.MOD_BoxNum[14], 0);
    EXPECT_EQ(state.MOD_NOB, 0);
    EXPECT_EQ(state.DSPCnt[3][2], "");
    EXPECT_FALSE(state.DSPCntOn[3][15]);
    EXPECT_NE(Alg_Fun_Module::ALGTSETCAPTION(0, 1), "X");  // the catalogue is taken away
}

}  // namespace
