// Every transfer the user starts from a window, against an instrument that misbehaves in each way
// it can: the range receive and transmit dialogs, the progress window's read of a stored Multi, a
// loader's send, the library SEND into an edit buffer, the send of all user data, and the requests
// the setup editor and the master MIDI settings window make when they open. Each cell also closes
// the window that started the transfer while it runs, or quits the program.
//
// For every cell: whatever did not reach its end keeps what it had (each item of the editor's
// state is what it was before or what a clean transfer makes of it); when the transfer did not
// reach its end the user is told in words, whole, in the window in front of them (its status line
// showing the text uncut) or as a notice; a refusal is named by the instrument's own reason; no
// transfer is left running; and the same transfer started again at once, on a well-behaved
// instrument, reaches its end. Answers that all come, twice or late, leave no box or question
// open once the transfer has ended, and at most one notice besides what a receive says it took. The songs received are long enough to
// be read in three stretches, the Multi in two.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/shell/editor_shutdown.h"
#include "editing/banks/all_data_send.h"
#include "editing/banks/librarian_sends.h"
#include "editing/core/instrument/walk_progress.h"
#include "editing/program/display/program_display.h"
#include "editing/setup/base/setup_display.h"
#include "editors/master/master_settings_windows.h"
#include "editors/setup/setup_editor_window.h"
#include "loaders/arrangement/loader_window_model.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/patient_user.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/range_dialog_fixture.h"
#include "ui/transaction/progress_window.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/windows/answer_status_label.h"

namespace range_dialog_test {
namespace {

using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

// Which messages a transfer travels in decides what a refusal carries: an object message's
// refusal reason, or a dump frame's error status.
enum class Family { Objects, Sections };

// What the user does while the transfer runs.
enum class Meanwhile { Nothing, CloseTheWindow, Quit };

// Every question is answered with its second button: "No" when asked whether to ask the
// instrument once more, once that question has stood longer than a late answer takes (see runOut).
class SecondButtonDialogs : public platform::ScriptedDialogs {
public:
    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        (void)ScriptedDialogs::question(text, buttons);
        return 1;
    }
};

class TransferFaultTest;

// One transfer kind: how it is set up and started, the window it shows its text in, and what of
// the editor's state it may change.
struct Transfer {
    const char* name;
    Family family;
    bool receives;        // the editor takes objects from the instrument
    // A block of another size is taken as it came, as long as it holds every byte the editor reads
    // (the master's blocks, which differ between the instrument's versions).
    bool takesAnySize;
    MessageKind faulted;  // the messages of the transfer that misbehave
    std::function<void(TransferFaultTest&)> prepare;
    std::function<void(TransferFaultTest&)> start;
    std::function<QWidget*()> window;      // the window the user looks at, while it is open
    std::function<QLabel*()> statusLine;   // its status line
    std::function<std::vector<std::string>(TransferFaultTest&)> state;  // the editor's items
    std::function<bool(TransferFaultTest&)> arrived;  // the whole transfer reached the instrument or the editor
};

struct Cell {
    const Transfer* transfer;
    std::string fault;  // the readable part of the cell's name
    Fault plan;
    std::string refusal;  // the reason's own name a refusal must be told with
    Meanwhile meanwhile = Meanwhile::Nothing;
    // The refusal says the instrument holds no such object: a receive takes the slot as empty,
    // which needs no word to the user.
    bool noSuchObject = false;
    // Every answer comes whole, if twice or after a while: the transfer reaches its end all the same.
    bool stillArrives = false;
    // Every answer comes, twice or late: no box, no question and at most one notice remain.
    bool everyAnswerComes = false;
    // The answer of another size is taken as it came (Transfer::takesAnySize).
    bool takenAsItCame = false;
};

void PrintTo(const Cell& c, std::ostream* out) { *out << c.transfer->name << "_" << c.fault; }

std::string bytesText(const platform::ByteBuffer& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) out += std::to_string(bytes.u8(i)) + " ";
    return out;
}

std::string bytesText(const std::optional<platform::ByteBuffer>& bytes) { return bytes ? bytesText(*bytes) : "none"; }

// A text is shown whole: the label's width holds it, on one line or wrapped within its height.
bool showsWhole(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect();
    if (label.wordWrap()) return label.heightForWidth(room.width()) <= room.height();
    return metrics.horizontalAdvance(label.text()) <= room.width();
}

// A text in words: no number where a reason's name belongs, and not cut short.
bool saysInWords(const std::string& text) {
    static const std::regex numbered(R"((reason|Reason|Nack_)\s*[0-9])");
    const bool cut = text.find("\xE2\x80\xA6") != std::string::npos ||
                     (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0);
    return !text.empty() && !cut && !std::regex_search(text, numbered);
}

class TransferFaultTest : public RangeDialogTest, public ::testing::WithParamInterface<Cell> {
public:
    using ProtocolTest::editProgram;
    using ProtocolTest::instrument;
    using RangeDialogTest::keep;
    using RangeDialogTest::store;

    void SetUp() override {
        RangeDialogTest::SetUp();
        platform::setDialogs(&answers);
        MIDI_Module::Set_OnOffLine(true);
        editState().offline = true;  // on line
        changeHub().attach<SpoolProgress>(&host);
        putReceiveDisplay(&receiveDisplay);
    }
    void TearDown() override {
        delete ProgressWindow::openWindow();
        RangeDialogs::releaseRangeDialogs();
        releaseSetupWin();
        releaseMasterSettingsWindows();
        settle();
        editState().ZR5MASTER = nullptr;
        takeReceiveDisplay(&receiveDisplay);
        changeHub().detach<SpoolProgress>(&host);
        editState().offline = false;
        platform::setDialogs(&dialogs);
        RangeDialogTest::TearDown();
    }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // Lets the transfer run to its end, whichever: past every answer time-out and repeat, the
    // answers held back released a quarter of a second later, before any repeat or time-out.
    void runOut() {
        for (int i = 0; i < 60; ++i) {
            run(RequestTransaction::kAnswerTimeoutMs / 16);
            instrument().releaseDelayed();
            user.look();
            settle();
        }
        run(RangeReceive::kCloseDelayMs);
        settle();
    }
    bool busy() const { return transport().SendSpoolON || transport().I_O_I.Receive_ON; }

    // What the user was told: the window's status line while the window is open, the notices and
    // the message boxes.
    std::vector<std::string> told(const Transfer& t) const {
        std::vector<std::string> out;
        if (QLabel* line = t.window() ? t.statusLine() : nullptr; line && line->isVisibleTo(t.window())) {
            if (line->text() != "-" && !line->text().isEmpty()) out.push_back(line->text().toStdString());
        }
        for (const platform::Notice& notice : notices.log.notices()) out.push_back(notice.text);
        for (const std::string& message : answers.messages) out.push_back(message);
        return out;
    }

    SecondButtonDialogs answers;
    test_support::PatientUser user{answers, clock, 2 * sim::kPastTheTimeOutMs, 1};
    RangeDialogs::SpoolWindowHost host;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;  // where received sections are shown
    MasterClass master;
    ZR5Class image;  // what the loader and the send of all data send from
    PBarClass bar;
    const ObjProgramClass library = protocol_test::storedSample(51, 2, "Library Pad");
};

// --- the transfers -------------------------------------------------------------------------------

QWidget* receiveWindow() { return RangeDialogs::openReceiveWindow(); }
QWidget* transmitWindow() { return RangeDialogs::openTransmitWindow(); }
QLabel* receiveStatus() { return RangeDialogs::openReceiveWindow()->Stat; }
QLabel* transmitStatus() { return RangeDialogs::openTransmitWindow()->Stat; }

std::vector<std::string> songs(TransferFaultTest& f) {
    return {bytesText(f.store->Song(1).DATA), bytesText(f.store->Song(2).DATA)};
}
std::vector<std::string> programs(TransferFaultTest& f, std::vector<int> ids) {
    std::vector<std::string> out;
    for (const int id : ids) {
        out.push_back(bytesText(f.store->Program(id).DATA) + "/" + bytesText(f.store->Program(id).mDATA));
    }
    return out;
}
bool instrumentHolds(TransferFaultTest& f, int kind, std::vector<int> ids) {
    for (const int id : ids)
        if (f.instrument().store.object(kind, id) == nullptr) return false;
    return true;
}
void startRange(RangeDialogs::RangeDialogWindow& window) {
    window.E_From->setText("1");
    window.E_To->setText("2");
    window.StartCom->click();
}

// The setup editor asks for the setup's base and its first zone when it opens.
sim::Bytes keyZone(int channel, int low, int high) {
    sim::Bytes z = sim::SetupMemory::emptyZone();
    z.setU8(3, static_cast<std::uint8_t>(channel));
    z.setU8(18, static_cast<std::uint8_t>(low));
    z.setU8(19, static_cast<std::uint8_t>(high));
    return z;
}

// The master MIDI block as the instrument holds it: every byte different from the editor's.
sim::Bytes instrumentMidiBlock() {
    sim::Bytes block(MasterClass::kMidiBlockLength);
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i % 100 + 1));
    return block;
}

constexpr std::size_t kLongSong = 2 * 2048 + 400;  // read in three stretches

const Transfer kTransfers[] = {
    {"RangeReceive", Family::Objects, true, false, MessageKind::ObjectRead,
     [](TransferFaultTest& f) {
         f.keep(kSong, 1, "One", pattern(kLongSong, 1));
         f.keep(kSong, 2, "Two", pattern(kLongSong, 2));
         f.store->Song.write(test_seam::key, 1).PUT(test_support::bytes("old1"), test_support::bytes(padded("Mine 1")));
         f.store->Song.write(test_seam::key, 2).PUT(test_support::bytes("old2"), test_support::bytes(padded("Mine 2")));
     },
     [](TransferFaultTest&) {
         RangeDialogs::M_REC_ShowMe(405, 0);
         startRange(*RangeDialogs::openReceiveWindow());
     },
     receiveWindow, receiveStatus, songs,
     [](TransferFaultTest& f) {
         return f.store->Song(1).DATA.size() >= 30 && f.store->Song(2).DATA.size() >= 30;
     }},
    {"RangeTransmit", Family::Objects, false, false, MessageKind::ObjectData,
     [](TransferFaultTest& f) {
         f.instrument().store.objects.clear();
         f.store->Song.write(test_seam::key, 1).PUT(pattern(150, 1), test_support::bytes(padded("One")));
         f.store->Song.write(test_seam::key, 2).PUT(pattern(150, 2), test_support::bytes(padded("Two")));
     },
     [](TransferFaultTest&) {
         RangeDialogs::M_TRN_ShowMe(405, 0);
         startRange(*RangeDialogs::openTransmitWindow());
     },
     transmitWindow, transmitStatus, songs, [](TransferFaultTest& f) { return instrumentHolds(f, kSong, {1, 2}); }},
    {"LoaderSend", Family::Objects, false, false, MessageKind::ObjectSave,
     [](TransferFaultTest& f) {
         f.instrument().store.objects.clear();
         f.image.Program.write(test_seam::key, 1030).CopyFrom(f.library.DATA);
         f.image.Program.write(test_seam::key, 1031).CopyFrom(protocol_test::storedSample(52, 1, "Loader Two").DATA);
     },
     [](TransferFaultTest& f) { (void)LoaderWindow::RunSend(LoaderWindow::kSendAll, f.image, f.bar); },
     transmitWindow, transmitStatus, [](TransferFaultTest& f) { return programs(f, {1030, 1031}); },
     [](TransferFaultTest& f) { return instrumentHolds(f, kProgram, {1030, 1031}); }},
    {"LibrarySend", Family::Sections, false, false, MessageKind::SectionData,
     [](TransferFaultTest& f) {
         f.instrument().store.editPrograms[0] = sim::ProgramMemory(sim::sampleProgram(30, 1));
     },
     [](TransferFaultTest& f) { (void)LibrarianSends::AuditionInEditBuffer(f.library, 0); },
     [] { return static_cast<QWidget*>(ProgressWindow::openWindow()); },
     [] { return ProgressWindow::openWindow()->Stat; },
     [](TransferFaultTest& f) {
         ZR5ProgClass& p = f.editProgram(0);
         return std::vector<std::string>{bytesText(p.DAT_C), bytesText(protocol_test::layerBlock(p, 0)),
                                         bytesText(protocol_test::layerBlock(p, 1))};
     },
     [](TransferFaultTest& f) { return f.instrument().store.editPrograms[0].name() == "Library Pad"; }},
    {"SendAll", Family::Objects, false, false, MessageKind::ObjectPrepare,
     [](TransferFaultTest& f) {
         f.instrument().store.objects.clear();
         f.image.Program.write(test_seam::key, 1024).CopyFrom(protocol_test::storedSample(53, 1, "All One").DATA);
         f.image.Program.write(test_seam::key, 1030).CopyFrom(protocol_test::storedSample(54, 2, "All Two").DATA);
     },
     [](TransferFaultTest& f) { (void)Loader_Functions::Spool_USER_ALL(f.image); },
     transmitWindow, transmitStatus, [](TransferFaultTest& f) { return programs(f, {1024, 1030}); },
     [](TransferFaultTest& f) { return instrumentHolds(f, kProgram, {1024, 1030}); }},
    {"ReadStoredMulti", Family::Objects, true, false, MessageKind::ObjectOpen,
     [](TransferFaultTest& f) {
         sim::SetupParts parts;
         parts.name = "Stored Trio";
         parts.zones = {keyZone(1, 0, 30), keyZone(2, 40, 70)};
         f.instrument().store.putSetup(5, sim::SetupMemory(parts));
         f.store->Setup.write(test_seam::key, 5).DATA = test_support::bytes(padded("Mine"));
     },
     [](TransferFaultTest&) { (void)ProgressWindow::Begin(TransferWindows::kReadSetup, 10, 0, 0, 5); },
     [] { return static_cast<QWidget*>(ProgressWindow::openWindow()); },
     [] { return ProgressWindow::openWindow()->Stat; },
     [](TransferFaultTest& f) { return std::vector<std::string>{bytesText(f.store->Setup(5).DATA)}; },
     [](TransferFaultTest& f) { return f.store->Setup(5).DATA.size() > 100; }},
    {"SetupEditorOpens", Family::Sections, true, false, MessageKind::SectionRequest,
     [](TransferFaultTest& f) {
         sim::SetupParts parts;
         parts.name = "Trio";
         parts.zones = {keyZone(1, 0, 30), keyZone(2, 40, 70), keyZone(3, 80, 110)};
         f.instrument().store.editSetup = sim::SetupMemory(parts);
         setup_in_edit_fixture::fill(editState().ZR5SET, "Mine",
                                     {keyZone(1, 0, 5), keyZone(2, 10, 15), keyZone(3, 20, 25)});
         SetupDisplay::Install();
     },
     [](TransferFaultTest&) {
         SetupWin().model().ActivateMe();
     },
     [] { return static_cast<QWidget*>(&SetupWin()); },
     [] { return static_cast<QLabel*>(SetupWin().AnswerStatusLine()); },
     [](TransferFaultTest&) {
         const ZR5SetupClass& s = editState().ZR5SET;
         return std::vector<std::string>{s.SetupName(), bytesText(s.DAT_Z[0]), bytesText(s.DAT_Z[1]),
                                         bytesText(s.DAT_Z[2])};
     },
     [](TransferFaultTest&) {
         const ZR5SetupClass& s = editState().ZR5SET;
         return s.SetupName() == "Trio" && s.DAT_Z[0].size() > 19 && s.DAT_Z[0].u8(19) == 30;
     }},
    {"MasterMidiSettingsOpens", Family::Sections, true, true, MessageKind::SectionRequest,
     [](TransferFaultTest& f) {
         Widgets::installQtControlPictures();
         LabelDispatchers::installLabelDispatchers();
         New_MasterModule::Initialize_MSTPAR();
         f.master.Constructor();
         editState().ZR5MASTER = &f.master;
         f.instrument().store.master[sim::kMasterMidi] = instrumentMidiBlock();
         f.instrument().store.master[sim::kMasterEffects] = sim::Bytes(MasterClass::kEffectsBlockLength);
     },
     [](TransferFaultTest&) {
         MasterMidWindow& w = MasterMid();
         w.show();
         w.activateWindow();
         QApplication::processEvents();
     },
     [] { return static_cast<QWidget*>(&MasterMid()); },
     [] { return static_cast<QLabel*>(MasterMid().AnswerStatus()); },
     [](TransferFaultTest& f) { return std::vector<std::string>{bytesText(f.master.DAT_M)}; },
     [](TransferFaultTest& f) { return f.master.DAT_M == instrumentMidiBlock(); }},
};

// --- the cells -----------------------------------------------------------------------------------

// Every answer this late: past the object requests' repeat time-out, within the others' answer time-out.
constexpr int kLateMs = 2000;

// A message or question box on screen, modal or shown without a loop of its own (the transfer's
// own window may stay open with what it says).
bool aBoxIsOpen() {
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) return true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) != nullptr && window->isVisible()) return true;
    return false;
}

std::vector<Cell> cells() {
    std::vector<Cell> all;
    for (const Transfer& t : kTransfers) {
        const auto add = [&](std::string name, Fault plan, std::string refusal = "",
                             Meanwhile meanwhile = Meanwhile::Nothing) {
            all.push_back({&t, std::move(name), plan, std::move(refusal), meanwhile});
        };
        add("SilentOnce", {FaultAction::Drop});
        add("SilentFromNowOn", {.action = FaultAction::Drop, .times = -1});
        add("HeldBackAWhile", {.action = FaultAction::Delay});
        all.back().stillArrives = true;
        add("ShortAnswer", {.action = FaultAction::WrongSize, .sizeChange = -1});
        all.back().takenAsItCame = t.takesAnySize;
        add("LongAnswer", {.action = FaultAction::WrongSize, .sizeChange = 2});
        all.back().takenAsItCame = t.takesAnySize;
        add("BadChecksum", {.action = FaultAction::CorruptChecksum, .times = -1});
        add("AfterTheTimeOut", {.action = FaultAction::Late});
        all.back().everyAnswerComes = true;
        add("EveryAnswerLate", {.action = FaultAction::Late, .times = -1, .lateMs = kLateMs});
        all.back().stillArrives = true;
        all.back().everyAnswerComes = true;
        add("Twice", {.action = FaultAction::Twice, .times = -1});
        all.back().stillArrives = true;
        all.back().everyAnswerComes = true;
        add("AboutAnotherObject", {.action = FaultAction::OtherId, .times = -1});
        add("UnaskedObjectFirst", {.action = FaultAction::Unasked});
        add("GoesAwayHalfWay", {.action = FaultAction::GoAway});
        if (t.family == Family::Objects) {
            for (const auto& reason : ObjectMessages::kNackReasons) {
                add(std::string("Refuses_") + reason.name,
                    {.action = FaultAction::Refuse, .code = reason.code, .times = -1}, t.receives ? reason.words : reason.sentWords);
                all.back().noSuchObject = t.receives && (reason.code == ObjectMessages::kNackObjectNotFound ||
                                                         reason.code == ObjectMessages::kNackBadTypeOrId);
                if (all.back().noSuchObject) all.back().refusal.clear();
            }
        } else {
            for (const int status : {sim::kErrorNoObject, sim::kErrorBadSection, sim::kErrorNotServed})
                add("ErrorStatus" + std::to_string(status),
                    {.action = FaultAction::Refuse, .code = status, .times = -1});
        }
        add("WindowClosedMeanwhile", {.action = FaultAction::Delay, .times = -1}, "", Meanwhile::CloseTheWindow);
        add("QuitMeanwhile", {.action = FaultAction::Delay, .times = -1}, "", Meanwhile::Quit);
    }
    return all;
}

// The words a receive of stored objects ends with: what it took and what is empty.
bool saysWhatWasReceived(const std::string& text) {
    return text.rfind("Received ", 0) == 0 || text.rfind("No ", 0) == 0 ||
           text.find("empty on the instrument.") != std::string::npos;
}

// What the notices say of the route from the instrument (how many times its messages arrive, or
// that its copies stopped) tells no problem of the transfer.
bool saysHowMessagesArrive(const std::string& text) { return text.find(" from the instrument arrive") != std::string::npos; }

TEST_P(TransferFaultTest, KeepsWhatDidNotArriveTellsWhyAndTheNextOneGoes) {
    const Cell& cell = GetParam();
    const Transfer& t = *cell.transfer;
    t.prepare(*this);
    const std::vector<std::string> before = t.state(*this);
    instrument().faults.set(t.faulted, cell.plan);
    t.start(*this);
    deliver();
    settle();

    if (cell.meanwhile == Meanwhile::CloseTheWindow) {
        ASSERT_NE(t.window(), nullptr) << "the transfer shows a window";
        t.window()->close();
        settle();
    } else if (cell.meanwhile == Meanwhile::Quit) {
        EditorShutdown::closeEditor();
        delete ProgressWindow::openWindow();
        RangeDialogs::releaseRangeDialogs();
        releaseSetupWin();
        settle();
    }
    runOut();
    EXPECT_FALSE(busy()) << "a transfer is left running";
    EXPECT_EQ(answers.standing(), std::vector<std::string>{}) << "a question outlived the transfer";
    if (cell.everyAnswerComes) {
        EXPECT_FALSE(aBoxIsOpen()) << "a box is left on screen";
        // A receive of stored objects also says what it took (received_words.h).
        const auto problems = std::count_if(notices.log.notices().begin(), notices.log.notices().end(),
                                            [](const platform::Notice& n) {
                                                return !saysWhatWasReceived(n.text) && !saysHowMessagesArrive(n.text);
                                            });
        EXPECT_LE(problems, 1) << "more than one notice: " << notices.log.notices().front().text;
    }
    const bool arrived = t.arrived(*this);
    if (cell.stillArrives) {
        EXPECT_TRUE(arrived) << "answers that all came whole did not make the transfer";
    }
    const std::vector<std::string> told = this->told(t);
    for (const std::string& text : told) EXPECT_TRUE(saysInWords(text)) << text;
    if (QLabel* line = t.window() ? t.statusLine() : nullptr) {
        EXPECT_TRUE(showsWhole(*line)) << "the status line cuts " << line->text().toStdString();
    }
    if (!arrived && cell.meanwhile == Meanwhile::Nothing && !cell.noSuchObject && !cell.takenAsItCame) {
        EXPECT_FALSE(told.empty()) << "nothing said why it stopped";
    }
    if (!cell.refusal.empty()) {
        bool named = false;
        for (const std::string& text : told) named = named || text.find(cell.refusal) != std::string::npos;
        EXPECT_TRUE(named) << "the refusal is told with its reason " << cell.refusal;
    }
    const std::vector<std::string> during = t.state(*this);
    if (cell.meanwhile == Meanwhile::Quit) {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return;  // MIDI is closed: there is no next transfer
    }

    // The user closes what the failure left open, and starts the same transfer again at once.
    if (QWidget* left = t.window()) left->close();
    settle();
    run(RangeReceive::kCloseDelayMs);
    settle();
    instrument().faults.clear();
    instrument().comeBack();
    notices.log.clear();
    t.start(*this);
    runOut();
    EXPECT_TRUE(t.arrived(*this)) << "the next transfer did not reach its end";
    EXPECT_FALSE(busy());
    const std::vector<std::string> after = t.state(*this);
    ASSERT_EQ(during.size(), before.size());
    for (std::size_t i = 0; i < during.size(); ++i) {
        const bool emptied = cell.noSuchObject && during[i].empty();
        EXPECT_TRUE(during[i] == before[i] || during[i] == after[i] || emptied || cell.takenAsItCame)
            << "item " << i << " holds something else: " << during[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, TransferFaultTest, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& tested) {
                             return std::string(tested.param.transfer->name) + "_" + tested.param.fault;
                         });

}  // namespace
}  // namespace range_dialog_test
