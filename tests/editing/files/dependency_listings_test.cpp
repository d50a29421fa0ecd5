// Listing programs and setups with their dependencies: the lines, repeated uses, the walk over ids
// 1 to 2560, chains up to 7000, ids beyond the image, and that nothing is sent or stored.

#include "editing/files/dependency_listings.h"

#include "editing/files/bulk_send_fixture.h"

namespace bulk_send_test {
namespace {

using DependencyListingsTest = BulkSendTest;

TEST_F(DependencyListingsTest, SetupsListTheirZoneProgramsEachTimeTheyAreUsed) {
    putProgram(*image, 1100, "Pad", {.insert = 12, .layerChains = {12, 0}, .layerAlgorithms = {1030, 1024}});
    putChain(*image, 12, "Hall");
    putAlg(*image, 1024);
    putAlg(*image, 1030);
    putSetup(*image, 1, "Split", {1100, 44, 1100});  // program 44 is not in the image
    putSetup(*image, 2, "Empty", {44});

    const Write_Module::DependencyListing listing = Write_Module::DisplaylSetup_ALL_obj(*image, bar);
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"SET 0001 Split", "PRG 1100 Pad", "FXC 0012 Hall",
                                                       "FXC 0012 Hall", "Alg ID# 1030", "PRG 1100 Pad",
                                                       "FXC 0012 Hall", "FXC 0012 Hall", "Alg ID# 1030",
                                                       "SET 0002 Empty"}));
    EXPECT_EQ(listing.skipped.text(), "");
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"show", "value 1", "hide"}));
    EXPECT_EQ(bar.values.back(), 2560);
    // Nothing queued, sent or stored.
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(transport().SendSpool, nullptr);
    EXPECT_FALSE(store->Program(1100).OK());
}

TEST_F(DependencyListingsTest, ProgramsAreListedUpTo2560WithTheirChainsUpTo7000) {
    putProgram(*image, 2300, "High",
               {.insert = 3000, .aux1 = 20, .aux2 = 7001, .layerChains = {7000}, .layerAlgorithms = {7000}});
    putProgram(*image, 3000, "Beyond");
    putChain(*image, 21, "Unused");  // present but used by no program
    putChain(*image, 3000, "Wide");
    putChain(*image, 7000, "Last");

    const Write_Module::DependencyListing listing = Write_Module::DisplayProgram_ALL_obj(*image, bar);
    // Chain 20 is absent from the image, chain 7001 and algorithm 7000 beyond their arrays.
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"PRG 2300 High", "FXC 3000 Wide", "FXC 7000 Last"}));
    EXPECT_EQ(listing.skipped.text(), "Program 2300: algorithm ID# 7000 lies outside 1 to 5120 and was skipped.");
    EXPECT_EQ(grids.programs(), 0);

    EXPECT_TRUE(Write_Module::DisplayProgram_ALL_obj(ZR5Class(), bar).lines.empty());
}

TEST_F(DependencyListingsTest, ACancelledListingEndsWithWhatItHas) {
    putProgram(*image, 5, "Early");
    putProgram(*image, 2000, "Late");
    bar.cancelAfter = 100;
    const Write_Module::DependencyListing listing = Write_Module::DisplayProgram_ALL_obj(*image, bar);
    EXPECT_EQ(listing.lines, std::vector<std::string>{"PRG 0005 Early"});
    EXPECT_EQ(bar.calls.back(), "hide");
}

}  // namespace
}  // namespace bulk_send_test
