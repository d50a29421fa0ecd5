// The editor's side of the JACK all-data loader test (see all_data_loader_jack_session.h): the
// real application (start-up, main window offscreen, MIDI on JACK) opens an all-data file through
// its load-all-data command, chooses "Custom", opens program 1030 in the loader window and sends it
// with its ticked chains and algorithm through "Send Selected" and the program write dialog; then
// it chooses "Send All User Data" twice: the first sends what the editor's store does not hold yet,
// the second nothing, and says so. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers. Every wait is bounded and says what it waited for.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "all_data_loader_jack_session.h"
#include "app/main_window/menu_commands.h"
#include "codec/record_tags.h"
#include "editing/arrangement/arrangement_fixture.h"
#include "jack_answer_timer.h"
#include "jack_app_editor.h"
#include "jack_arrangement_records.h"
#include "jack_sent_messages.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/load_all/load_all_dialog.h"
#include "loaders/load_all/load_all_dialog_model.h"
#include "loaders/loader_container.h"
#include "loaders/loader_window.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/notices/notices.h"
#include "support/store_fixtures.h"
#include "ui/write/write_program_dialog.h"
#include "widgets/buttons/drawn_button.h"

using namespace all_data_loader_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;

using jack_arrangement::text;

std::string bankOf(const RecordTags::TagPair& tags, const std::string& records) {
    return std::string(tags.start) + records + std::string(tags.end);
}

// The file: program 1030 using chains 1100 (insert) and 1101 (Aux1) and, in its one layer,
// algorithm 1200; program 1031 using nothing; the two chains and the algorithm.
std::string allDataFile() {
    const arrangement_fixture::ProgramUse other{.name = "Other Prog", .layers = {{}}};
    const std::string programs = jack_arrangement::programRecord(kProgramUsed) +
                                 store_fixtures::programRecord(kOtherProgramId, text(arrangement_fixture::programBytes(other)));
    return bankOf(RecordTags::kProgramBank, programs) + bankOf(RecordTags::kSetupBank, "") +
           bankOf(RecordTags::kFXChainBank, jack_arrangement::chainRecords(kProgramUsed)) +
           bankOf(RecordTags::kAlgBank, jack_arrangement::algorithmRecord(kProgramUsed));
}

bool runCommand(std::string_view name) {
    for (const app::MenuCommand& command : app::menuCommands())
        if (command.name == name) return command.action();
    return false;
}

// Answers the modal dialogs the steps open, as the user does: "Custom" in the load-mode dialog and
// Write, on the proposed id, in the program write dialog.
class DialogAnswers {
public:
    bool customChosen = false;
    bool writeOpened = false;
    int proposed = -1;  // the destination the write dialog showed when it opened

private:
    void answer() {
        if (SelectLoadALL* mode = SelectLoadALL::existing(); mode != nullptr && mode->isVisible() && !customChosen) {
            customChosen = true;
            mode->PushB_Action(SelectLoadALLModel::kCustom);
        }
        if (WritePRG::Dialog* write = WritePRG::openDialog(); write != nullptr && write->isVisible() && !writeOpened) {
            writeOpened = true;
            proposed = write->model().Destination();
            write->WriteB->click();
        }
    }
    jack_app::AnswerTimer timer_{[this] { answer(); }};
};

int listRow(QTableWidget& list, int id) {
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.item(row, 0) != nullptr && list.item(row, 0)->text() == QString::fromStdString(id4(id))) return row;
    return -1;
}

bool sendsProgramWithDependencies(SentMessages& sent) {
    platform::ScriptedFileDialogs files;
    files.answers.push_back(std::string(kFilePath));
    platform::setFileDialogs(&files);
    DialogAnswers answers;
    const bool ran = runCommand("FileLoadZR5");
    platform::setFileDialogs(nullptr);
    bool passed = check(ran && files.requests.size() == 1, "the load-all-data command asks for a file");
    passed = check(answers.customChosen, "the load-mode dialog came up and Custom was chosen") && passed;
    ZR5LoadCont& cont = *ZR5_Loader::instance().ZR5PrgC();
    if (!check(runUntil([] { return ZR5_Loader::instance().isVisible(); }), "the loader window shows")) return false;

    cont.SelectObj()->setCurrentIndex(1);
    QTableWidget& list = *cont.ListObj();
    const int row = listRow(list, kProgramId);
    if (!check(row >= 0 && list.rowCount() == 2, "the programs kind lists programs 1030 and 1031")) return false;
    list.selectRow(row);
    // The program's own row is not listed: its chains and its layer's algorithm are.
    const std::vector<std::pair<QString, QString>> rows{
        {"INSRT", id4(kInsertChainId).c_str()}, {"AUX1", id4(kAux1ChainId).c_str()}, {"Lr ALG 1", id4(kAlgorithmId).c_str()}};
    QTableWidget& deps = *cont.DependList();
    bool ticked = deps.rowCount() == static_cast<int>(rows.size());
    for (int r = 0; r < deps.rowCount(); ++r) {
        const auto cell = [&](int c) { return deps.item(r, c) != nullptr ? deps.item(r, c)->text() : QString(); };
        const bool on = deps.item(r, 0) != nullptr && deps.item(r, 0)->checkState() == Qt::Checked;
        std::printf("editor: dependency row %d: %s %s %s %s\n", r, cell(1).toStdString().c_str(),
                    cell(2).toStdString().c_str(), cell(5).toStdString().c_str(), on ? "ticked" : "not ticked");
        const std::size_t k = static_cast<std::size_t>(r);
        ticked = ticked && k < rows.size() && cell(1) == rows[k].first && cell(2) == rows[k].second &&
                 cell(5) == "USER" && on;
    }
    passed = check(ticked, "program 1030 lists its insert and Aux1 chains and its layer's algorithm as user objects, ticked") && passed;

    const std::size_t mark = sent.messages.size();
    jack_app::click(*cont.ButtonC());
    passed = check(answers.writeOpened && answers.proposed == kProgramId,
                   "the program write dialog proposed the program's own id, 1030, and Write was pressed") && passed;
    passed = check(runUntil([] { return !transport().SendSpoolON; }), "the spool ends") && passed;
    passed = check(jack_app::settles(sent) && sent.messages.size() > mark, "the send's exchange settles") && passed;
    const int channel = editState().CUR_CHANNEL;
    return check(editState().CUR_Prg[static_cast<std::size_t>(channel)] == kProgramId,
                 "the current channel is changed to the program written, 1030") &&
           passed;
}

// After the transfer before it is done, "Send All User Data" sends the objects of the file that
// differ from the editor's store (what Send Selected put on the instrument is there already) and
// runs to its end; chosen again right afterwards it sends nothing and says so.
bool sendsAllUserDataOnceChanged() {
    QAction* entry = ZR5_Loader::instance().entry(std::string(LoaderWindow::kSendAll));
    if (!check(entry != nullptr, "the loader window has Send All User Data")) return false;
    entry->trigger();
    bool passed = check(transport().SendSpoolON && Write_Module::CurrentSpool().Count() > 0,
                        "Send All User Data queues what the editor's store does not hold");
    passed = check(runUntil([] { return !transport().SendSpoolON; }, 60000), "Send All User Data runs to its end") && passed;

    platform::Dialogs& shown = platform::dialogs();
    platform::ScriptedDialogs recorded;
    platform::setDialogs(&recorded);
    entry->trigger();
    platform::setDialogs(&shown);
    passed = check(!transport().SendSpoolON, "Send All User Data right afterwards sends nothing") && passed;
    return check(recorded.messages == std::vector<std::string>{kNothingChanged}, "and says so") && passed;
}

bool runsTheLoader(SentMessages& sent) {
    platform::StderrNotices printed;
    platform::setNotices(&printed);
    const bool passed = jack_arrangement::writesTheFile(kFilePath, allDataFile(), "all-data") &&
                        sendsProgramWithDependencies(sent) && sendsAllUserDataOnceChanged();
    platform::setNotices(nullptr);
    return passed;
}

void releaseWindows() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, runsTheLoader, releaseWindows);
}
