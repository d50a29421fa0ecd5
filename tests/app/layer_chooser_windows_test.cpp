// The windows a layer's algorithm or key map cell opens, as this build has them: a request reaches
// the chooser attached at start-up, and each says in the status line that it is not there yet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layer_chooser_windows.h"
#include "app/status_line.h"
#include "app_fixture.h"
#include "model/change_hub.h"
#include "recording_status_line.h"

namespace {

using app_test::AppTest;

class LayerChooserWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        changeHub().attach<app::StatusLine>(&status);
        app::attachLayerChooserWindows();
    }
    app_test::RecordingStatusLine status;
};

TEST_F(LayerChooserWindowsTest, EachChooserSaysItIsNotThereYet) {
    auto* choosers = changeHub().view<New_ProgramModule::LayerChoosers>();
    ASSERT_NE(choosers, nullptr);
    choosers->KeyMSel_ShowMe(2, 0, 1, 10, 20);
    choosers->AlgBank_ShowMe(2);
    EXPECT_EQ(status.texts, (std::vector<std::string>{"The key map chooser is not there yet.",
                                                      "The algorithm bank is not there yet."}));
}

}  // namespace
