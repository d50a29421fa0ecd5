// Sending programs and setups with their dependencies: the order of the spool, the rules of what
// is followed, duplicates with and without the changed-only flag, factory objects, ids from the file that lie
// beyond the image, the bar and its cancel.

#include "editing/files/dependency_sets.h"

#include "editing/files/bulk_send_fixture.h"
#include "support/write_seam.h"

namespace bulk_send_test {
namespace {

using DependencySetsTest = BulkSendTest;

// Program 1100 uses chain 12 as insert chain and again on layer 0, chain 3000 on layer 1, chain
// 7001 (beyond every chain id) as aux 2, algorithm 1030 on layer 0 and factory algorithm 1024 on
// layer 1.
void putSharedPrograms(ZR5Class& image) {
    putProgram(image, 1100, "Pad",
               {.insert = 12, .aux1 = 13, .aux2 = 7001, .layerChains = {12, 3000}, .layerAlgorithms = {1030, 1024}});
    putProgram(image, 5, "Bass", {.aux2 = 14, .layerChains = {0}, .layerAlgorithms = {0}});
    for (const int chain : {12, 13, 14, 3000}) putChain(image, chain, "Fx" + std::to_string(chain));
    for (const int alg : {1024, 1030}) putAlg(image, alg);
}

TEST_F(DependencySetsTest, ASetupGoesWithItsZoneProgramsAndTheirDependencies) {
    putSharedPrograms(*image);
    putSetup(*image, 3, "Split", {1100, 5, 1100, 77});  // zone 3: a program the image lacks
    putSetup(*image, 4, "Next", {5});

    ASSERT_EQ(Write_Module::SpoolSetup_ALL_obj(*image, bar, true).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 0003 Split", "Program: 1100 Pad", "FX Chain: 0012 Fx12",
                                                   "FX Chain: 0013 Fx13", "FX Chain: 3000 Fx3000", "Alg 1030",
                                                   "Program: 0005 Bass", "FX Chain: 0014 Fx14", "Setup: 0004 Next"}));
    EXPECT_EQ(grids.programs(), 0) << "queued: the store has not changed yet";
    acknowledgeAll();
    EXPECT_EQ(grids.programIds.ids(), (std::vector<int>{5, 1100})) << "each program once, as the instrument saved it";

    // Without the flag too, an object reached twice goes once in the transfer.
    spool().Cancel();
    ASSERT_EQ(Write_Module::SpoolSetup_ALL_obj(*image, bar, false).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 0003 Split", "Program: 1100 Pad", "FX Chain: 0012 Fx12",
                                                   "FX Chain: 0013 Fx13", "FX Chain: 3000 Fx3000", "Alg 1030",
                                                   "Program: 0005 Bass", "FX Chain: 0014 Fx14", "Setup: 0004 Next"}));
}

TEST_F(DependencySetsTest, ProgramsGoInOrderAndTheStoreTakesThemAsTheyAreSaved) {
    putSharedPrograms(*image);
    putProgram(*image, 2100, "Beyond");  // programs are sent up to 2048
    store->FXXChain.write(test_seam::key, 13).CopyFrom(image->FXXChain[13].DATA);  // the instrument has it already

    ASSERT_EQ(Write_Module::SpoolProgram_ALL_obj(*image, bar, true).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Program: 0005 Bass", "FX Chain: 0014 Fx14", "Program: 1100 Pad",
                                                   "FX Chain: 0012 Fx12", "FX Chain: 3000 Fx3000", "Alg 1030"}));
    EXPECT_EQ(grids.programs(), 0) << "queued: the store has not changed yet";
    // The bar showed ids 1 to 2048 and was hidden before the transfer started.
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"show", "value 1", "hide"}));
    EXPECT_EQ(bar.values.back(), 2048);
    EXPECT_FALSE(bar.spoolRunningAtHide);
    EXPECT_TRUE(transport().SendSpoolON);

    // Nothing to send: no transfer window.
    image = std::make_unique<ZR5Class>();
    spool().Cancel();
    progress.calls.clear();
    ASSERT_EQ(Write_Module::SpoolProgram_ALL_obj(*image, bar, true).text(), "");
    EXPECT_TRUE(progress.calls.empty());
}

TEST_F(DependencySetsTest, AZoneCountAbove16FollowsSixteenZones) {
    std::vector<int> programs;
    for (int zone = 0; zone < 17; ++zone) {
        programs.push_back(zone + 1);
        putProgram(*image, zone + 1, "P");
    }
    putSetup(*image, 1, "Many", programs, 17);
    ASSERT_EQ(Write_Module::SpoolSetup_ALL_obj(*image, bar, true).text(), "");
    EXPECT_EQ(objects().size(), 1u + 16u);
    EXPECT_EQ(objects().back(), "Program: 0016 P");
}

// Zone programs and layer algorithms come from the file as 16-bit ids: one beyond the image's
// arrays is skipped and told, and the rest of the walk goes on.
TEST_F(DependencySetsTest, IdsBeyondTheImageAreSkippedAndTold) {
    putProgram(*image, 1100, "Pad", {.layerChains = {0, 0}, .layerAlgorithms = {6000, 1030}});
    putAlg(*image, 1030);
    putSetup(*image, 3, "Split", {65535, 1100});

    const platform::Outcome outcome = Write_Module::SpoolSetup_ALL_obj(*image, bar, true);
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 0003 Split", "Program: 1100 Pad", "Alg 1030"}));
    EXPECT_EQ(outcome.text(),
              "Program 1100: algorithm ID# 6000 lies outside 1 to 5120 and was skipped.\n"
              "Setup 0003 zone 1: program ID# 65535 lies outside 1 to 5120 and was skipped.");
}

TEST_F(DependencySetsTest, ACancelledWalkSendsNothing) {
    putSharedPrograms(*image);
    bar.cancelAfter = 1100;
    ASSERT_EQ(Write_Module::SpoolProgram_ALL_obj(*image, bar, true).text(), "");
    EXPECT_EQ(bar.calls.back(), "hide");
    EXPECT_EQ(spool().Count(), 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_EQ(grids.programs(), 0);
}

}  // namespace
}  // namespace bulk_send_test
