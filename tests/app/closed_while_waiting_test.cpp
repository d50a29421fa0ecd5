// Windows closed while their transfer waits for an instrument that stays silent: the Multi loader
// saving an arrangement (its read of the stored Multi, with the question whether to ask again
// standing), the Program loader on the program in edit, and the librarian's Add Current Program
// (a wait box shown beside the windows). Each window's close ends its transfer: no box or question
// stays, nothing is asked or opened for the window afterwards, the store keeps what it had, and
// the notices say in words that the transfer was ended, once: its request's time-out, later, tells
// no second ending.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/commands/arrangement_loader_opener.h"
#include "app/composition/run_doors.h"
#include "app_fixture.h"
#include "loopback_instrument.h"
#include "editing/core/views/deferred_step_targets.h"
#include "library/program_librarian_window.h"
#include "loaders/arrangement_loader_window.h"
#include "loaders/loader_fixture.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/data/folders.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/midi/loopback_midi.h"
#include "platform/notices/notices.h"
#include "support/installed.h"
#include "support/instrument_ports.h"
#include "ui/transaction/progress_window.h"
#include "ui/transaction/wait_window.h"
#include "widgets/buttons/drawn_button.h"
#include "support/write_seam.h"

namespace closed_while_waiting_test {
namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QWidget* openBox() {
    if (QWidget* progress = ProgressWindow::openWindow()) return progress;
    return WaitWindow::openWindow();
}

class RecordingLibrary final : public DeferredSteps::ProgramLibrary {
public:
    platform::Outcome Add_Program_To_Lib(const ObjProgramClass&, int) override {
        ++added;
        return {};
    }
    int added = 0;
};

// The instrument in the same process on a loopback MIDI network, its messages carried by the Qt
// event loop, so that they arrive inside the modal loops.
class ClosedWhileWaitingTest : public app_test::AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        platform::setNotices(&notices);
        platform::setFileDialogs(&files);
        app::NewAppInstance(false);
        app::attachProgressWindow();
        app::attachProgramLoaderImport();
        Program_Banks_Module::MakeEditPrograms();
        ASSERT_NO_FATAL_FAILURE(app_test::plugInLoopbackInstrument(instrumentClient, ports));
        if (editState().ZR5OBJ == nullptr) editState().ZR5OBJ = &ownStore;
    }
    void TearDown() override {
        for (QWidget* box = openBox(); box != nullptr; box = openBox()) delete box;
        delete SetupLoader::existing();
        delete ProgramLoader::existing();
        delete Librarian::Prg_LIB_Existing();
        flushDeletes();
        resetTransport();
        ports.reset();
        instrumentClient.reset();
        platform::setMidiClient(nullptr);
        QApplication::processEvents();
        platform::setFileDialogs(nullptr);
        platform::setNotices(nullptr);
        AppTest::TearDown();
    }

    sim::SimulatedInstrument& instrument() { return ports->instrument; }
    ZR5Class& store() { return *editState().ZR5OBJ; }

    bool toldEnded() const {
        for (const platform::Notice& notice : notices.log.notices()) {
            if (notice.text.find("was ended because the window it ran for was closed") != std::string::npos) return true;
        }
        return false;
    }
    // A second ending told for the same transfer: the time-out of the request nobody waits for any
    // more, which comes after the window has closed. Empty when none.
    std::string toldUnanswered() const {
        for (const platform::Notice& notice : notices.log.notices()) {
            if (RequestTransaction::SaysUnanswered(notice.text)) return notice.text;
        }
        return {};
    }

    std::unique_ptr<platform::LoopbackMidi> instrumentClient;
    std::unique_ptr<sim::InstrumentPorts> ports;
    ZR5Class ownStore;
    platform::RecordingNotices notices;
    platform::ScriptedFileDialogs files;
};

struct Case {
    const char* name;
    sim::MessageKind silentOn;
    // The question whether to ask again stands before the window closes.
    bool questionStands;
    std::function<void(ClosedWhileWaitingTest&)> prepare;
    std::function<void()> start;
    std::function<QWidget*()> window;
    std::function<std::string(ClosedWhileWaitingTest&)> kept;  // what the store must keep
};

std::string programInEdit() {
    const ZR5ProgClass* program = editState().ZR5EDIT[0].get();
    return program ? program->DAT_C.toString() : "none";
}

TEST_F(ClosedWhileWaitingTest, TheWindowTakesItsTransferItsBoxAndItsQuestionWithIt) {
    RecordingLibrary library;
    const test_support::Installed<DeferredSteps::ProgramLibrary> libraryIn(DeferredSteps::installProgramLibrary, library);
    const Case cases[] = {
        {"the Multi loader saving an arrangement of a stored Multi", sim::MessageKind::ObjectOpen, true,
         [](ClosedWhileWaitingTest& t) {
             t.store().Setup.write(test_seam::key, 5).CopyFrom(loader_fixture::multiBytes("Piano Over Strings", {1030, 1040}));
             sim::SetupParts parts;
             parts.name = "Instrument Multi";
             t.instrument().store.putSetup(5, sim::SetupMemory(parts));
         },
         [] { app::SaveSetupArrangement(5); }, [] { return static_cast<QWidget*>(SetupLoader::existing()); },
         [](ClosedWhileWaitingTest& t) { return t.store().Setup(5).Name(); }},
        {"the Program loader on the program in edit", sim::MessageKind::SectionRequest, false,
         [](ClosedWhileWaitingTest&) {}, [] { app::ShowProgramLoader(0, 0); },
         [] { return static_cast<QWidget*>(ProgramLoader::existing()); }, [](ClosedWhileWaitingTest&) { return programInEdit(); }},
        {"the librarian's Add Current Program", sim::MessageKind::SectionRequest, false,
         [](ClosedWhileWaitingTest&) {
             Librarian::ShowPrg_LIB();
             QWidget* librarian = Librarian::Prg_LIB_Existing();
             librarian->activateWindow();
             for (int turn = 0; turn < 200 && QApplication::activeWindow() != librarian; ++turn) QApplication::processEvents();
         },
         [] {
             Button_Class* add = Librarian::Prg_LIB_Existing()->AddCur();
             add->handlers.Click(*add);
         },
         [] { return static_cast<QWidget*>(Librarian::Prg_LIB_Existing()); }, [](ClosedWhileWaitingTest&) { return programInEdit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.log.clear();
        files.requests.clear();
        c.prepare(*this);
        const std::string before = c.kept(*this);
        instrument().faults.clear();
        instrument().faults.set(c.silentOn, {.action = sim::FaultAction::Drop, .times = -1});

        QPointer<QWidget> window;
        bool closed = false;
        bool boxStayed = false;
        int turns = 0;
        int turnsSinceClosed = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (closed) {
                // A box that outlives its window is ended by hand, so that its loop returns.
                QWidget* box = openBox();
                if (box == nullptr || ++turnsSinceClosed < 20) return;
                boxStayed = true;
                qobject_cast<QDialog*>(box)->reject();
                return;
            }
            if (openBox() == nullptr || (c.questionStands && dialogs.standing().empty())) {
                if (c.questionStands && openBox() != nullptr) clock.advance(1000);  // the repeat time-out
                if (++turns < 500) return;
            }
            closed = true;
            window = c.window();
            ASSERT_NE(window, nullptr);
            ASSERT_NE(openBox(), nullptr) << "the transfer shows its box";
            if (c.questionStands) {
                ASSERT_FALSE(dialogs.standing().empty()) << "the question whether to ask again stands";
            }
            window->close();
        });
        watch.start(5);
        bool started = false;
        QTimer::singleShot(0, [&] {
            c.start();
            started = true;
        });
        QElapsedTimer spent;
        spent.start();
        while (!(closed && started && openBox() == nullptr) && spent.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        watch.stop();
        EXPECT_FALSE(boxStayed) << "the transfer's box stays after its window closed";
        const int asked = instrument().faults.seen(c.silentOn);
        clock.advance(30000);
        QApplication::processEvents();
        flushDeletes();
        QApplication::processEvents();

        EXPECT_TRUE(closed) << "no box opened; notices: " << (notices.log.notices().empty() ? "" : notices.log.notices().back().text);
        EXPECT_EQ(dialogs.standing(), std::vector<std::string>{}) << "a question outlived the window";
        EXPECT_TRUE(files.requests.empty()) << "a dialog opened for the closed window";
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window showed again";
        EXPECT_FALSE(transport().I_O_I.Receive_ON) << "the object read goes on";
        EXPECT_FALSE(transport().FIFO && transport().FIFO->AwaitingReply()) << "the request goes on";
        EXPECT_EQ(instrument().faults.seen(c.silentOn), asked) << "asked again for the closed window";
        EXPECT_EQ(c.kept(*this), before) << "the store took what did not come";
        EXPECT_EQ(library.added, 0) << "the step ran for the closed window";
        EXPECT_TRUE(toldEnded()) << "the notices do not say that the transfer was ended";
        EXPECT_EQ(toldUnanswered(), "") << "the transfer ended a second time, after its window closed";
        delete window.data();
        flushDeletes();
    }
}

}  // namespace
}  // namespace closed_while_waiting_test
