// The load-mode dialog of the load-all-data road: its counts and info pop-ups as a model, the flow
// from the open dialog through the chosen mode to the loader window, and the dialog's window on the
// offscreen screen (places, counts, an info button, Return choosing "Custom", Escape closing
// nothing). One screenshot.

#include "editing/core/instrument_link.h"
#include "loaders/load_all/load_all_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/data_folder/all_data_image.h"
#include "loaders/load_all/load_all_dialog_flow.h"
#include "loaders/load_all/load_all_dialog_model.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/widget_events.h"

namespace load_all_dialog_test {
namespace {

using platform::ByteBuffer;
namespace M = SelectLoadALLModel;

// Builds object data of 20 + length bytes: the name padded with zeros, or cut, to 20, then filler.
// For "Grand" and 400 that is 5 letters, 15 zeros and 400 x, 420 bytes in all.
ByteBuffer nameBytes(const std::string& name, std::size_t length) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    return ByteBuffer::fromString(bytes + std::string(length, 'x'));
}

// Three user Multis, two user programs (and one factory), no chains, one algorithm.
void fill(ZR5Class& image) {
    for (int id : {1024, 1100, 2047}) image.Setup.write(test_seam::key, id).CopyFrom(nameBytes("Multi " + std::to_string(id), 400));
    image.Program.write(test_seam::key, 1024).CopyFrom(nameBytes("Grand", 400));
    image.Program.write(test_seam::key, 1030).CopyFrom(nameBytes("Strings", 400));
    image.Program.write(test_seam::key, 12).CopyFrom(nameBytes("Factory", 400));
    image.Program.write(test_seam::key, 12).ROM = true;
    image.Alg.write(test_seam::key, 7).DATA = ByteBuffer(24);
}

TEST(LoadAllDialogModel, CountsAndInfoPopUpsShowThePresentUserObjects) {
    ZR5Class image;
    fill(image);
    M::Model model(image);
    // The model numbers these rows 0, 1, 2 and 9, the last being the algorithms. Algorithm 7
    // counts although its data holds no name; the pop-up shows it as "Alg 0007".
    const std::vector<std::string> counts{model.CountText(0), model.CountText(1), model.CountText(2),
                                          model.CountText(9)};
    EXPECT_EQ(counts, (std::vector<std::string>{"(3)", "(2)", "(0)", "(1)"}));

    struct Case {
        int row;
        std::vector<std::string> rows;
        int top;
    };
    // One model serves all three cases, so each press has to replace the rows of the one before.
    // The pop-up opens level with its line: the fourth line, row 9, starts at 20 + 3 * 20 = 80.
    const Case cases[] = {
        {1, {"1024 Grand", "1030 Strings"}, 40},
        {9, {"0007 Alg 0007"}, 80},
        {0, {"1024 Multi 1024", "1100 Multi 1100", "2047 Multi 2047"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        model.BevB_Action(c.row);
        EXPECT_EQ(model.popupRows, c.rows);
        EXPECT_TRUE(model.popupVisible);
        EXPECT_EQ(model.popupTop, c.top);
        EXPECT_EQ(model.popupSelected, 0);
    }
    model.BevB_Action(2);  // no FX chains: hidden
    EXPECT_FALSE(model.popupVisible);
    EXPECT_TRUE(model.popupRows.empty());

    EXPECT_EQ(model.Value, 0);
    // Pressing a button stores its mode as Value, 3 for kOriginal, and marks the model closed; the
    // 0 before it is the value of an unanswered dialog.
    model.PushB_Action(M::kOriginal);
    EXPECT_EQ(model.Value, 3);
    EXPECT_TRUE(model.closed);
}

// The loader window as the flow sees it: what it was told, in order.
class RecordingLoader : public LoadAllFlow::LoaderSteps {
public:
    // Hands the flow an image of its own, apart from the editor's store, so a test can show that
    // loading leaves the store untouched.
    ZR5Class& Image() override { return image; }
    void ShowPath(const std::string& path) override { calls.push_back("path " + path); }
    void ListMultis() override { calls.push_back("list"); }
    void ShowWindow() override { calls.push_back("show"); }
    void CloseWindow() override { calls.push_back("close"); }

    ZR5Class image;
    std::vector<std::string> calls;
};

class LoadAllFlowTest : public ::testing::Test {
protected:
    // Installs scripted dialogs, a scripted file chooser and a store through process-wide
    // pointers. They point at what the fixture owns, so the destructor has to take them back
    // before the members go. The process id in the folder name keeps parallel runs apart.
    LoadAllFlowTest() {
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&chooser);
        editState().ZR5OBJ = store.get();
        folder = std::filesystem::temp_directory_path() / ("zr5n-load-all-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    ~LoadAllFlowTest() override {
        editState().ZR5OBJ = nullptr;
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A file with one user program, chosen in the open dialog.
    std::string chooseFile(const std::string& text) {
        const std::string path = (folder / "all.vz5").string();
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the flow opens the file.
        std::ofstream(path, std::ios::binary) << text;
        // Each call queues one answer; with none queued, the file dialog counts as cancelled.
        chooser.answers.push_back(path);
        return path;
    }
    static std::string oneProgram() {
        // One program bank holding a single entry: the id 1024, then 620 data bytes between their
        // marks. The text contains zero bytes, so it has to be handled by length, as std::string
        // does.
        return "Prog*Bank>Prog*Dat*>1024Prog_Dat*>" + nameBytes("Grand", 600).toString() +
               "<Prog_Dat*<Prog*Dat*1024<Prog*Bank";
    }
    // Stands in for the mode dialog. It counts the programs at the moment it is asked, so a count
    // of 1 shows that the file was loaded into the image before the question came up.
    LoadAllFlow::ChooseMode answer(int mode) {
        return [this, mode](const ZR5Class& image, const std::string& status) {
            shownCounts = Loader_Functions::CountPresentUser(image, Loader_Functions::kPrograms);
            shownStatus = status;
            return mode;
        };
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs chooser;
    std::filesystem::path folder;
    RecordingLoader loader;
    // Neither start value is one the callback produces in these tests, so finding -1 later means
    // the mode was never asked.
    int shownCounts = -1;
    std::string shownStatus = "unset";
};

TEST_F(LoadAllFlowTest, EachModeEndsTheLoaderItsOwnWay) {
    struct Case {
        int mode;
        std::vector<std::string> after;  // the calls after the path
    };
    // The list is filled for both Custom and Original, but only Custom leaves the window open for
    // the user; Cancel closes without listing.
    const Case cases[] = {
        {M::kCancel, {"close"}},
        {M::kCustom, {"list", "show"}},
        {M::kOriginal, {"list", "close"}},
    };
    editState().offline = false;  // off line: the send tells the user and sends nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The loader and its image live on through the three cases. The same id 1024 is loaded
        // each time, so the count stays 1.
        loader.calls.clear();
        dialogs.messages.clear();
        const std::string path = chooseFile(oneProgram());
        LoadAllFlow::ShowMe(loader, answer(c.mode));
        std::vector<std::string> expected{"path " + path};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(loader.calls, expected);
        EXPECT_EQ(shownCounts, 1);
        EXPECT_EQ(shownStatus, "");
        const std::vector<std::string> told =
            c.mode == M::kOriginal ? std::vector<std::string>{InstrumentLink::OffLineText()}
                                   : std::vector<std::string>{};
        EXPECT_EQ(dialogs.messages, told);
    }
    EXPECT_FALSE(store->Program[1024].OK()) << "the editor's store is not loaded";
}

TEST_F(LoadAllFlowTest, ACancelledDialogClosesQuietlyAndARefusedFileIsTold) {
    // No answer is queued, so the chooser reports a cancel: the loader just closes, with no path
    // shown and no message.
    LoadAllFlow::ShowMe(loader, answer(M::kCustom));
    EXPECT_EQ(loader.calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(shownCounts, -1) << "no load-mode dialog";

    loader.calls.clear();
    // 500 bytes are refused as too short. For the user the message is the only difference from a
    // cancel, as the path isn't shown either.
    chooseFile(std::string(500, 'x'));
    LoadAllFlow::ShowMe(loader, answer(M::kCustom));
    EXPECT_EQ(loader.calls, std::vector<std::string>{"close"});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{Loader_Functions::kTooShortText});
}

TEST_F(LoadAllFlowTest, SendToOriginalLocationsQueuesTheFileOnLine) {
    // Here true means connected, opposite to what the field name suggests: with false the send
    // only reports being off line, with true it fills the spool.
    editState().offline = true;
    chooseFile(oneProgram());
    LoadAllFlow::ShowMe(loader, answer(M::kOriginal));
    ASSERT_TRUE(transport().SendSpool);
    EXPECT_GT(transport().SendSpool->Count(), 0);
    EXPECT_EQ(transport().SendSpool->ItemDesc(1), "Program: 1024 Grand");
    EXPECT_TRUE(dialogs.messages.empty());
    // The transport is shared by the whole process, so items left in the spool could reach later
    // tests.
    transport().SendSpool->Cancel();
}

TEST(LoadAllDialogWindow, OpensModallyWithItsCountsAndReturnChoosesCustom) {
    ZR5Class image;
    fill(image);
    bool ran = false;
    // SelectMode blocks, so the checks run from its event loop. The Return key at the end of the
    // lambda is what lets it come back.
    QTimer::singleShot(0, [&] {
        SelectLoadALL* dialog = SelectLoadALL::existing();
        ASSERT_NE(dialog, nullptr);
        ran = dialog->isVisible() && dialog->isModal();
        EXPECT_EQ(dialog->windowTitle(), "Select Load Mode");
        EXPECT_EQ(dialog->size(), QSize(439, 181));
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(dialog->StatO().geometry(), QRect(0, 0, 439, 14));
        EXPECT_EQ(dialog->StatO().text(), "");
        const int tops[] = {20, 40, 60, 80};
        const int rows[] = {0, 1, 2, 9};
        const char* captions[] = {"Multi", "Programs", "FX Chains", "Algs"};
        const char* counts[] = {"(3)", "(2)", "(0)", "(1)"};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(rows[k]);
            EXPECT_EQ(dialog->Stat(rows[k]).geometry(), QRect(14, tops[k], 100, 18));
            EXPECT_EQ(dialog->Stat(rows[k]).text(), captions[k]);
            EXPECT_EQ(dialog->NObj(rows[k]).geometry(), QRect(141, tops[k], 58, 18));
            EXPECT_EQ(dialog->NObj(rows[k]).text(), counts[k]);
            EXPECT_EQ(dialog->BevB(rows[k]).geometry(), QRect(206, tops[k], 17, 18));
            EXPECT_EQ(dialog->BevB(rows[k]).text(), "i");
        }
        EXPECT_EQ(dialog->PushB(3).geometry(), QRect(14, 137, 200, 24));
        EXPECT_EQ(dialog->PushB(3).text(), "Send to original locations");
        EXPECT_EQ(dialog->PushB(1).geometry(), QRect(228, 137, 88, 24));
        EXPECT_TRUE(dialog->PushB(1).isDefault());
        EXPECT_EQ(dialog->PushB(0).geometry(), QRect(328, 137, 88, 24));
        EXPECT_FALSE(dialog->PopM().isVisible());

        // The pop-up opens 3 pixels right of the info button, 206 + 17 + 3 = 226, and at the
        // button's height.
        dialog->BevB(1).click();
        EXPECT_TRUE(dialog->PopM().isVisible());
        EXPECT_EQ(dialog->PopM().geometry(), QRect(226, 40, 201, 20));
        EXPECT_EQ(dialog->PopM().count(), 2);
        EXPECT_EQ(dialog->PopM().currentText(), "1024 Grand");
        dialog->BevB(2).click();
        EXPECT_FALSE(dialog->PopM().isVisible()) << "no FX chains";
        // Opened again so that the screenshot shows the pop-up.
        dialog->BevB(1).click();

        const QImage shot = dialog->grab().toImage();
        EXPECT_TRUE(shot.save(window_clicks::shotPath("select_load_all_dialog.png")));
        // More than two colours means the window was really painted and not grabbed blank.
        EXPECT_GT(widget_events::colourCount(shot), 2U);

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
        EXPECT_TRUE(dialog->isVisible()) << "Escape closes nothing";
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog, &enter);
    });
    EXPECT_EQ(SelectLoadALL::SelectMode(image, ""), M::kCustom);
    EXPECT_TRUE(ran);
    EXPECT_EQ(SelectLoadALL::existing(), nullptr);
}

TEST(LoadAllDialogWindow, EachButtonAnswersItsIndex) {
    ZR5Class image;
    // Custom is already covered by the Return key in the test above. The image is empty, hence the
    // (0) count.
    for (const int index : {M::kOriginal, M::kCancel}) {
        QTimer::singleShot(0, [index] {
            SelectLoadALL* dialog = SelectLoadALL::existing();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->StatO().text(), "status");
            EXPECT_EQ(dialog->NObj(0).text(), "(0)");
            dialog->PushB(index).click();
        });
        EXPECT_EQ(SelectLoadALL::SelectMode(image, "status"), index);
    }
}

}  // namespace
}  // namespace load_all_dialog_test
