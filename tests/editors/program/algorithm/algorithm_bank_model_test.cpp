// The algorithm bank window's logic: the title, a row choice setting layer parameter 300 of the
// window's own layer (sent on line, stored only off line, out of range dropped), the usage panel's
// widths and lines (of the window's layer, not the current one), "Refresh" reading the store
// afresh, and the activation's request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithm_windows_fixture.h"
#include "editing/core/state/edit_context.h"
#include "editors/program/algorithm/algorithm_bank_model.h"

namespace algorithm_bank_model_test {
namespace {

using algorithm_windows_fixture::kChannel;
using algorithm_windows_fixture::kFirstLayerAlgorithm;
using test_support::SentNrpn;

struct RecordingBankView : AlgorithmBank::View {
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class AlgorithmBankModelTest : public algorithm_windows_fixture::AlgorithmWindowsTest {
protected:
    AlgorithmBankModelTest() {
        putProgram(12, "Strings", {kFirstLayerAlgorithm + 2, 5});
        putProgram(1030, "Pad", {5, 5, 7});
    }
    RecordingBankView view;
    AlgorithmBank::Model bank{view};
};

TEST_F(AlgorithmBankModelTest, TheTitleNamesTheLayerFromOne) {
    EXPECT_EQ(AlgorithmBank::Title(0), "Algorithm Bank (Layer 1)");
    EXPECT_EQ(AlgorithmBank::Title(31), "Algorithm Bank (Layer 32)");
    bank.ShowMe(2);
    EXPECT_EQ(bank.C_Layer, 2);
    EXPECT_EQ(bank.WindowTitle(), "Algorithm Bank (Layer 3)");
}

// The choice goes to the window's layer even when another layer is current.
TEST_F(AlgorithmBankModelTest, ARowSetsTheAlgorithmOfTheWindowsLayer) {
    editState().CUR_LAYER = 0;
    bank.ShowMe(2);
    sent.messages.clear();
    bank.Alg_Grid_ValueChanged(1100);
    EXPECT_EQ(bank.cur_Obj, 1100);
    EXPECT_EQ(layerAlgorithm(2), 1100);
    EXPECT_EQ(layerAlgorithm(0), kFirstLayerAlgorithm);
    EXPECT_EQ(nrpn(), (std::vector<SentNrpn>{{kChannel, 2, 2, 10, 0, 26, (1100 + 8192) / 128, (1100 + 8192) % 128}}));
    // The panel is hidden: nothing is listed.
    EXPECT_EQ(bank.LastChecked, 0);
    EXPECT_EQ(bank.usageText, "");
}

TEST_F(AlgorithmBankModelTest, ARowOutsideTheIdsChangesNothing) {
    bank.ShowMe(1);
    sent.messages.clear();
    for (const int row : {0, 2561, 3201}) bank.Alg_Grid_ValueChanged(row);
    EXPECT_EQ(bank.cur_Obj, 0);
    EXPECT_EQ(layerAlgorithm(1), kFirstLayerAlgorithm + 1);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(AlgorithmBankModelTest, OffLineARowChangesOnlyTheLocalCopy) {
    editState().offline = false;
    bank.ShowMe(1);
    bank.Alg_Grid_ValueChanged(9);
    EXPECT_EQ(layerAlgorithm(1), 9);
    EXPECT_TRUE(sent.messages.empty());
}

// Before any choice the panel lists the users of the window's layer's algorithm (layer 3 uses 42,
// the current layer 1 uses 40); the window widens to 760 and narrows to 380.
TEST_F(AlgorithmBankModelTest, UsageListsTheWindowsLayerAlgorithmAndSetsTheWidths) {
    editState().CUR_LAYER = 0;
    bank.ShowMe(2);
    EXPECT_EQ(bank.width, AlgorithmBank::kLayoutWidth);
    bank.ButU_Click();
    EXPECT_TRUE(bank.Usage);
    EXPECT_EQ(bank.width, 760);
    EXPECT_EQ(bank.LastChecked, kFirstLayerAlgorithm + 2);
    EXPECT_EQ(bank.usageText, "0012  Strings:  Layer 1\n");
    bank.Alg_Grid_ValueChanged(5);
    EXPECT_EQ(bank.usageText, "0012  Strings:  Layer 2\n1030  Pad:  Layer 1\n1030  Pad:  Layer 2\n");
    bank.Alg_Grid_ValueChanged(900);  // used by none
    EXPECT_EQ(bank.usageText, "");
    EXPECT_EQ(bank.LastChecked, 900);
    bank.ButU_Click();
    EXPECT_FALSE(bank.Usage);
    EXPECT_EQ(bank.width, 380);
    bank.ButU_Click();
    EXPECT_EQ(bank.width, 760);
    EXPECT_EQ(bank.LastChecked, 900);  // the last choice, not the layer's
}

TEST_F(AlgorithmBankModelTest, RefreshReadsTheStoreAgain) {
    bank.ShowMe(0);
    bank.ButU_Click();
    bank.Alg_Grid_ValueChanged(7);
    EXPECT_EQ(bank.usageText, "1030  Pad:  Layer 3\n");
    putProgram(20, "Bells", {7});
    bank.ResetB_Click();
    EXPECT_EQ(bank.usageText, "0020  Bells:  Layer 1\n1030  Pad:  Layer 3\n");
}

TEST_F(AlgorithmBankModelTest, ActivationAsksForTheWindowsLayersAlgorithmOnLineOnly) {
    int context = 0;
    const Subscription editContext =
        changeHub().subscribe({Subject::EditContext}, [&](const Change& change) { context = change.value; });
    bank.ShowMe(2);
    sent.messages.clear();
    bank.Event_Activate();
    // The edit-buffer algorithm (domain 5) of channel 4, segment 1, layer 3.
    const platform::ByteBuffer request = test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x05, 0, 0, kChannel, 1, 2, 0, 0xF7});
    EXPECT_EQ(sysex(), (std::vector<platform::ByteBuffer>{request}));
    EXPECT_EQ(context, Win_Manage_Module::kContextAlgorithmWindows);
    editState().offline = false;
    sent.messages.clear();
    bank.Event_Activate();
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace algorithm_bank_model_test
