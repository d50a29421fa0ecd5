// The windows a layer's algorithm or key map cell opens, as this build has them: a request reaches
// the chooser attached at start-up; the algorithm bank opens for the layer, the key map chooser
// says in the status line that it is not there yet.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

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

TEST_F(LayerChooserWindowsTest, TheAlgorithmBankOpensAndTheKeyMapChooserSaysItIsNotThereYet) {
    auto* choosers = changeHub().view<New_ProgramModule::LayerChoosers>();
    ASSERT_NE(choosers, nullptr);
    choosers->KeyMSel_ShowMe(2, 0, 1, 10, 20);
    std::string opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->windowTitle().toStdString();
            modal->close();
        }
    });
    choosers->AlgBank_ShowMe(2);
    EXPECT_EQ(opened, "Algorithm Bank (Layer 3)");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"The key map chooser is not there yet."}));
}

}  // namespace
