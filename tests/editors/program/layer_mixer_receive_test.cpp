// The layer mixer against the simulated instrument: the program in edit still holds the local copy
// of a two-layer program ("Violins", "Bark") when the instrument's four-layer program arrives. The
// rows then show what arrived: four rows, captioned with the layers' own names, whether the window
// was open while the layers came (its own "Receive" read) or was opened after them.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

#include "editing/layer/layer_value_handlers.h"
#include "editing/program/commands/wait_transaction.h"
#include "editing/program/display/program_display.h"
#include "editors/program/layer_mixer/layer_maker_model.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "protocol/protocol_fixture.h"
#include "support/fakes/recording_window_view.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/skin/control_support_pictures.h"
#include "support/write_seam.h"

namespace layer_mixer_receive_test {
namespace {

constexpr int kMixChannel = 2;
constexpr std::size_t kLayerNameAt = 290;  // where a layer block holds its name
const std::vector<std::string> kLocalLayers = {"Violins", "Bark"};
const std::vector<std::string> kArrivedLayers = {"Violins", "Violas", "Celli", "Basses"};

// The application's receive: the wait window's read of the program in edit for "LMix".
struct WaitWindowReceive : LayerMaker::Commands {
    void ReceiveProgram(int channel) override {
        wait = std::make_unique<WaitTransaction::Window>(view);
        (void)wait->ShowMe(WaitTransaction::kLayerMixer, 205, channel, 0, 0, 0, 0);
    }
    void ShowLayerTable(int, int, int) override {}
    test_support::RecordingWindowView view;
    std::unique_ptr<WaitTransaction::Window> wait;
};

sim::ProgramMemory strings() {
    sim::ProgramParts parts = sim::sampleProgram(61, static_cast<int>(kArrivedLayers.size()));
    for (std::size_t k = 0; k < kArrivedLayers.size(); ++k) {
        const sim::Bytes name = sim::nameField(kArrivedLayers[k], 20);
        for (std::size_t i = 0; i < name.size(); ++i) parts.layers[k].setU8(kLayerNameAt + i, name.u8(i));
    }
    return sim::ProgramMemory(parts);
}

// What a window shows is what it last painted: the offscreen screen gives its backing store back.
QImage shown(QWidget& window) {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The caption of row r ("L.r:       name"), in the window's pixels.
QImage caption(const QImage& window, int row) {
    return window.copy(20, LayMix::kRowsTop + 90 * row + 4, 200, 16);
}

class LayerMixerReceive : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();
        Visual_Par_Module::LoadAllControlSupport();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kMixChannel;
        editState().CUR_LAYER = 0;
        ZR5ProgClass& local = editProgram(kMixChannel);
        local.SetLayerCount(test_seam::key, static_cast<int>(kLocalLayers.size()));
        for (std::size_t k = 0; k < kLocalLayers.size(); ++k) local.LAY_X[k]->Layer_Name.write(test_seam::key) = kLocalLayers[k];
        instrument().store.editPrograms[kMixChannel] = strings();
        putReceiveDisplay(&receiveDisplay);
        changeHub().attach<LayerMaker::Commands>(&receive);
    }
    void TearDown() override {
        releaseLayMix();
        changeHub().detach<LayerMaker::Commands>(&receive);
        takeReceiveDisplay(&receiveDisplay);
        receive.wait.reset();
        New_ProgramModule::RemoveLayerValueHandlers();
        ProtocolTest::TearDown();
    }
    void settle() {
        deliver();
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        deliver();
    }
    static LayMix& open() {
        ShowLayerMixer(static_cast<int>(kArrivedLayers.size()) - 1);
        return LayMixWindow();
    }
    // The rows shown: their key map 1 cells are visible (row 0 always is).
    static int rowsShown(LayMix& w) {
        int rows = 0;
        while (rows < 32 && w.ParK1(rows)->isVisibleTo(&w)) ++rows;
        return rows;
    }

    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
    WaitWindowReceive receive;
};

TEST_F(LayerMixerReceive, TheRowsShowTheLayersThatArrivedWhetherOpenWhileTheyCameOrOpenedAfter) {
    // Open on the local copy: two layers; the window's opening asks for the program in edit.
    editProgram(kMixChannel).SetLayerCount(test_seam::key, static_cast<int>(kLocalLayers.size()));
    LayMix& during = open();
    during.ShowMe(static_cast<int>(kLocalLayers.size()) - 1);
    const QImage before = shown(during);
    ASSERT_NE(receive.wait, nullptr) << "the opening asks for the program in edit";
    settle();
    ASSERT_NE(receive.wait->state(), TransactionWindows::State::Failed) << receive.wait->Status();
    for (std::size_t k = 0; k < kArrivedLayers.size(); ++k)
        ASSERT_EQ(editProgram(kMixChannel).LAY_X[k]->Layer_Name, kArrivedLayers[k]);

    // While open: the rows follow the arrived program and show what a fresh paint of it shows.
    const QImage afterArrival = shown(during);
    const QImage fresh = during.grab().toImage();
    EXPECT_EQ(rowsShown(during), 4);
    EXPECT_EQ(during.ScrollB()->maximum(), 3);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(caption(afterArrival, r), caption(fresh, r)) << "row " << r;
    EXPECT_NE(caption(afterArrival, 1), caption(before, 1)) << "row 2 no longer reads \"Bark\"";
    during.close();
    QApplication::processEvents();

    // Opened after: the same rows and captions.
    LayMix& after = open();
    const QImage later = shown(after);
    EXPECT_EQ(rowsShown(after), 4);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(caption(later, r), caption(afterArrival, r)) << "row " << r;
}

}  // namespace
}  // namespace layer_mixer_receive_test
