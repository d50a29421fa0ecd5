// Editor windows closed while a modal dialog or a transaction window runs: from inside the modal
// loop each editor window is closed while each kind of modal runs over it; the modal goes on, the
// window hides and is deleted only once the loop has ended. And the Multi write whose read-back the
// instrument refuses: Cancel takes the refusal's progress window with it and the Setup window then
// closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/edit_command_windows.h"
#include "app/composition/run_doors.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "loopback_instrument.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/commands/wait_transaction.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/setup/setup_editor_window.h"
#include "loaders/load_all/load_all_dialog.h"
#include "loaders/load_all/select_load_dialog.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transport.h"
#include "model/core/window_openers.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "platform/data/folders.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/midi/loopback_midi.h"
#include "platform/notices/notices.h"
#include "support/instrument_ports.h"
#include "support/instrument_samples.h"
#include "ui/transaction/progress_window.h"
#include "ui/transaction/transaction_window_base.h"
#include "ui/transaction/wait_window.h"
#include "ui/write/write_setup_dialog.h"

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The modal that runs innermost: a pop-up menu, else the top modal window.
QWidget* runningModal() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

// Ends the modal as its user would: a transaction window by its Escape (its transaction is let
// go), any other dialog with its result "rejected", a menu dismissed.
void endModal(QWidget& modal) {
    if (dynamic_cast<TransactionWindowBase::Base*>(&modal) != nullptr) {
        modal.close();
    } else if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->done(QDialog::Rejected);
    } else {
        modal.close();
    }
}

WindowOpeners& editCommandWindows() {
    return *changeHub().view<WindowOpeners>();
}

class ModalWindowClosingTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        platform::setNotices(&notices);
        app::NewAppInstance(false);
        changeHub().detach<app::AppWindows>(&windows);
        changeHub().attach<app::AppWindows>(&qtWindows);
        app::attachEditCommandWindows();
        app::attachProgressWindow();
        Program_Banks_Module::MakeEditPrograms();
    }
    void TearDown() override {
        flushDeletes();
        platform::setNotices(nullptr);
        AppTest::TearDown();
    }

    // Opens the editor window and waits until it is the active window.
    QWidget* openActive(const std::function<QWidget*()>& open) {
        QWidget* window = open();
        for (int turn = 0; turn < 200 && QApplication::activeWindow() != window; ++turn) QApplication::processEvents();
        return window;
    }

    // The Qt message boxes and menus, while the test's scripted ones stay installed.
    static platform::Dialogs& qtDialogs() {
        platform::Dialogs& installed = platform::dialogs();
        platform::setDialogs(nullptr);
        platform::Dialogs& qt = platform::dialogs();
        platform::setDialogs(&installed);
        return qt;
    }

    app::QtAppWindows qtWindows;
    platform::RecordingNotices notices;
};

TEST_F(ModalWindowClosingTest, AnEditorWindowClosedWhileAModalRunsOverItGoesOnlyOnceTheModalHasEnded) {
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } editors[] = {
        {"the program common page", [] { app::QtAppWindows().Edit_Program(0, true); return static_cast<QWidget*>(&PrgCOMM()); }},
        {"the layer page", [] { app::QtAppWindows().Edit_Layer(0, 0, true); return static_cast<QWidget*>(&LAYR()); }},
        {"the Setup window", [] { app::QtAppWindows().Edit_Setup(true); return static_cast<QWidget*>(&SetupWin()); }},
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } modals[] = {
        {"Write Program", [] { editCommandWindows().WritePRG_ShowMe(1, Win_Manage_Module::kWriteProgramToInstrument, "Stage", 0); }},
        {"Write Setup", [] { editCommandWindows().WriteSTP_ShowMe(0, Win_Manage_Module::kWriteSetupToInstrument, "Stage", 0); }},
        {"Write Algorithm", [] { editCommandWindows().WriteAlg_ShowMe(Win_Manage_Module::kWriteAlgToInstrument); }},
        {"Write FX Chain", [] {
             (void)WriteChainDialog::ShowMe(7, WriteChainDialog::kKindLoaderDestination, 0, "Hall", std::nullopt);
         }},
        {"the load-all chooser", [] { (void)SelectLoadALL::SelectMode(ZR5Class(), "Load?"); }},
        {"a message box", [] { qtDialogs().message("Told."); }},
        {"a question box", [] { (void)qtDialogs().question("Go on?", {"Yes", "No"}); }},
        {"the message window", [] { (void)qtDialogs().messageWindow("Sure?", true); }},
        {"a pop-up menu", [] { (void)qtDialogs().popupMenu({{"One", 1}, {"Two", 2}}); }},
        {"a file dialog", [] { (void)platform::fileDialogs().choose({platform::FileDialogMode::Open, "Open", {"Program", ".5pr"}, ""}); }},
        {"the load mode chooser", [] { (void)SelectLoad::SelectMode(0, "Load?"); }},
        // Each on a fresh transport: the editor window's own request still waits for its answer.
        {"the progress window", [] {
             resetTransport();
             ProgressWindow::ShowRecR(TransferWindows::kReadSetup, -1, 0, 0, 5);
         }},
        {"the wait window", [] {
             resetTransport();
             WaitWindow::ShowMeModal(WaitTransaction::kLoadToProgramLoader, 205, 0, 0, 0);
         }},
    };
    for (const auto& editor : editors) {
        for (const auto& modal : modals) {
            SCOPED_TRACE(std::string(modal.name) + " over " + editor.name);
            QPointer<QWidget> window = openActive(editor.open);
            ASSERT_EQ(QApplication::activeWindow(), window.data());
            bool ran = false;
            QTimer inLoop;  // a loop that never ran takes its timer with it
            inLoop.setSingleShot(true);
            QObject::connect(&inLoop, &QTimer::timeout, [&] {
                QPointer<QWidget> running = runningModal();
                ASSERT_NE(running, nullptr);
                window->close();
                flushDeletes();
                ran = true;
                EXPECT_TRUE(running) << "the modal went with the window";
                EXPECT_TRUE(window && !window->isVisible()) << "the window is hidden, not deleted, while the modal runs";
                if (running) endModal(*running);
            });
            inLoop.start(0);
            modal.run();
            EXPECT_TRUE(ran);
            QApplication::processEvents();
            EXPECT_TRUE(window.isNull()) << "the window is deleted once the modal has ended";
        }
    }
}

// The instrument in the same process on a loopback MIDI network, its messages carried by the Qt
// event loop, so that they arrive inside the modal loops.
class RefusedReadBackTest : public ModalWindowClosingTest {
protected:
    void SetUp() override {
        ModalWindowClosingTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(app_test::plugInLoopbackInstrument(instrumentClient, ports));
    }
    void TearDown() override {
        resetTransport();
        ports.reset();
        instrumentClient.reset();
        platform::setMidiClient(nullptr);
        QApplication::processEvents();
        ModalWindowClosingTest::TearDown();
    }

    sim::SimulatedInstrument& instrument() { return ports->instrument; }

    std::unique_ptr<platform::LoopbackMidi> instrumentClient;
    std::unique_ptr<sim::InstrumentPorts> ports;
};

// Write > id 5 > "Write" over the factory Multi; the instrument stores it, then refuses the
// read-back's object open. With the refusal on the progress window, Cancel on the Write Setup
// dialog and closing the Setup window crashed the program.
TEST_F(RefusedReadBackTest, CancelTakesTheRefusalWithItAndTheSetupWindowCloses) {
    sim::SetupParts multi;
    multi.name = "Jack Multi";
    instrument().store.editSetup = sim::SetupMemory(multi);
    instrument().faults.set(sim::MessageKind::ObjectOpen,
                            {.action = sim::FaultAction::Refuse, .code = sim::kNackObjectBeingEdited, .times = -1});
    dialogs.questionAnswers = {1};  // "Write" over the factory Multi
    QPointer<QWidget> setupWindow = openActive([] {
        app::QtAppWindows().Edit_Setup(true);
        return static_cast<QWidget*>(&SetupWin());
    });
    ASSERT_EQ(QApplication::activeWindow(), setupWindow.data());

    QTimer::singleShot(0, [] {
        WriteSTP::Dialog* dialog = WriteSTP::openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->BankList->setCurrentItem(dialog->BankList->topLevelItem(4));
        dialog->WriteB->click();
    });
    bool refusalShown = false;
    bool closedWithCancel = false;
    QTimer watch;
    int turns = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ProgressWindow::M_BAR_PN* progress = ProgressWindow::openWindow();
        const bool refused = progress != nullptr && progress->logic().state() == TransactionWindows::State::Failed;
        if (!refused && ++turns < 500) return;
        watch.stop();
        refusalShown = refused && progress->Stat->text().toStdString().find("was not read") != std::string::npos;
        if (WriteSTP::Dialog* dialog = WriteSTP::openDialog()) dialog->CancelB->click();
        closedWithCancel = ProgressWindow::openWindow() == nullptr;
        setupWindow->close();
        flushDeletes();
        for (QWidget* modal = runningModal(); modal != nullptr; modal = runningModal()) endModal(*modal);
    });
    watch.start(5);
    editCommandWindows().WriteSTP_ShowMe(0, Win_Manage_Module::kWriteSetupToInstrument, "Jack Multi", 0);
    QApplication::processEvents();

    EXPECT_TRUE(refusalShown) << "the progress window shows the refusal";
    EXPECT_TRUE(closedWithCancel) << "Cancel closes the refusal's window with its dialog";
    EXPECT_TRUE(setupWindow.isNull()) << "the Setup window is gone";
    EXPECT_EQ(WriteSTP::openDialog(), nullptr);
    const std::optional<sim::SetupMemory> stored = instrument().store.setup(5);
    EXPECT_TRUE(stored && stored->name() == "Jack Multi") << "the instrument stored the Multi";
}

}  // namespace
