// The editor's side of the JACK Program loader test (see program_loader_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) loads a program arrangement file
// through the bank menu of user program 1500, chooses "Custom", gives the program's chains and
// algorithm new ids with the Options entry "Assign IDs to Empty Locations" and the destination
// chooser, and sends it through "Send" and the program write dialog. Exits 0 when every step
// passed. With --probe it only tells, by its exit status, whether a JACK server answers. Every
// wait is bounded and says what it waited for.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <string>
#include <vector>

#include "codec/record_tags.h"
#include "editing/banks/program_bank_menus.h"
#include "jack_answer_timer.h"
#include "jack_app_editor.h"
#include "jack_arrangement_records.h"
#include "jack_sent_messages.h"
#include "loaders/arrangement/destination_chooser_window.h"
#include "loaders/arrangement_loader_window.h"
#include "loaders/arrangement_panel.h"
#include "loaders/dependency_list_view.h"
#include "loaders/load_all/select_load_dialog.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/notices/notices.h"
#include "program_loader_jack_session.h"
#include "ui/write/write_program_dialog.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

using namespace program_loader_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;

constexpr const char* kLoadFromFile = "Load/Write Program from File";
constexpr const char* kAssignEmpty = "Assign IDs to Empty Locations";

using jack_arrangement::text;

// The arrangement file: program 1030 with insert chain 1100, Aux1 chain 1101 and one layer playing
// algorithm 1200, then the records of the chains and of the algorithm, as a program arrangement
// lists them.
std::string arrangementFile() {
    return jack_arrangement::programRecord(kInFile) + jack_arrangement::chainRecords(kInFile) +
           jack_arrangement::algorithmRecord(kInFile);
}

std::optional<int> tagOf(const std::vector<platform::MenuItem>& items, const std::string& label) {
    for (const platform::MenuItem& item : items)
        if (item.text == label && item.enabled) return item.tag;
    return std::nullopt;
}

// The run's dialogs while the steps go: messages and questions printed as everywhere in these
// tests; a pop-up menu answered with the entry of `menuAnswer`, once.
class BankMenuDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { printed_.message(text); }
    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        return printed_.question(text, buttons);
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& items) override {
        const std::string label = menuAnswer;
        menuAnswer.clear();
        std::printf("editor: pop-up menu answered with \"%s\"\n", label.c_str());
        return tagOf(items, label);
    }
    std::string menuAnswer;

private:
    jack_app::PrintedDialogs printed_;
};

void typeInto(QLineEdit& field, const std::string& typed) {
    field.selectAll();
    for (const char c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&field, &press);
    }
}

// Answers the modal windows the steps open, as the user does: "Custom" in the load-mode chooser,
// the typed id and Select in the destination chooser, Write on the proposed id in the program
// write dialog.
class DialogAnswers {
public:
    bool modeShown = false;
    std::string modeCaption;  // the load-mode chooser's caption
    int chooserOpenedAt = -1; // the id the destination chooser showed first
    int writeProposed = -1;   // the destination the write dialog showed when it opened

private:
    void answer() {
        if (SelectLoad* mode = SelectLoad::shown(); mode != nullptr && mode->isVisible() && !modeShown) {
            modeShown = true;
            modeCaption = mode->StatO()->text().toStdString();
            if (QPushButton* custom = mode->PushB(1)) custom->click();
        }
        if (ObjSelect* chooser = ObjSelect::shown(); chooser != nullptr && chooser->isVisible() && chooserOpenedAt < 0) {
            chooserOpenedAt = chooser->EFT()->text().toInt();
            typeInto(*chooser->EFT(), std::to_string(kNewAlgorithmId));
            chooser->SelP()->click();
        }
        if (WritePRG::Dialog* write = WritePRG::openDialog(); write != nullptr && write->isVisible() && writeProposed < 0) {
            writeProposed = write->model().Destination();
            write->WriteB->click();
        }
    }
    jack_app::AnswerTimer timer_{[this] { answer(); }};
};

// The dependency rows as "kind|curr|new|origin|ticked", printed as they are read.
std::vector<std::string> rowsShown(DependencyListView& list) {
    std::vector<std::string> rows;
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto cell = [&](int c) { return list.item(r, c) != nullptr ? list.item(r, c)->text().toStdString() : std::string(); };
        const bool on = list.item(r, 0) != nullptr && list.item(r, 0)->checkState() == Qt::Checked;
        rows.push_back(cell(1) + "|" + cell(2) + "|" + cell(3) + "|" + cell(5) + "|" + (on ? "x" : "-"));
        std::printf("editor: dependency row %d: %s (%s)\n", r, rows.back().c_str(), cell(4).c_str());
    }
    return rows;
}

bool showsRows(DependencyListView& list, const std::vector<std::string>& wanted, const char* what) {
    return check(rowsShown(list) == wanted, what);
}

void clickCell(DependencyListView& list, int row, int column) {
    const QPoint at = list.visualItemRect(list.item(row, column)).center();
    widget_events::press(*list.viewport(), at);
    widget_events::release(*list.viewport(), at);
}

// A row as rowsShown gives it: kind 0 the insert chain, 1 the Aux1 chain, 2 layer 1's algorithm.
std::string row(int kind, int source, int newId) {
    const char* kinds[] = {"INSRT", "AUX1", "Lr ALG 1"};
    return std::string(kinds[kind]) + "|" + id4(source) + "|" + (newId > 0 ? id4(newId) : "") + "|USER|x";
}

// The bank menu of user program 1500 loads the file; "Custom" shows the Program loader on it.
ProgramLoader* opensTheFile(BankMenuDialogs& dialogs, DialogAnswers& answers) {
    platform::ScriptedFileDialogs files;
    files.answers.push_back(std::string(kFilePath));
    platform::setFileDialogs(&files);
    dialogs.menuAnswer = kLoadFromFile;
    const platform::Outcome popped = Menu_Module::PopUpPrgInBank(kNewProgramId, 0, 0);
    platform::setFileDialogs(nullptr);
    bool passed = check(popped.ok() && files.requests.size() == 1, "the program's bank menu asks for a file");
    std::printf("editor: load-mode caption: %s\n", answers.modeCaption.c_str());
    passed = check(answers.modeShown && answers.modeCaption == "Loader Jack Prog     ( Org ID 1030 )",
                   "the load-mode chooser came up on the file's program and the id it was saved from, and Custom was chosen") &&
             passed;
    ProgramLoader* loader = ProgramLoader::existing();
    if (!check(loader != nullptr && runUntil([loader] { return loader->isVisible(); }), "the Program loader shows"))
        return nullptr;
    return passed ? loader : nullptr;
}

// Options > "Assign IDs to Empty Locations", then the algorithm's New ID cell opens the
// destination chooser, where 1300 is typed and selected.
bool givesNewIds(ProgramLoader& loader, DialogAnswers& answers) {
    DependencyListView& list = *loader.ArrPrgC()->DepList();
    bool passed = showsRows(list, {row(0, kInsertChainId, 0), row(1, kAux1ChainId, 0), row(2, kAlgorithmId, 0)},
                            "the file's chains and algorithm are listed as user objects, ticked, without new ids");
    loader.popUp = [](const std::vector<platform::MenuItem>& entries, QPoint) { return tagOf(entries, kAssignEmpty); };
    if (!check(loader.ButtonO() != nullptr && loader.ButtonO()->isVisible(), "the Options button shows")) return false;
    jack_app::click(*loader.ButtonO());
    passed = showsRows(list,
                       {row(0, kInsertChainId, kNewInsertChainId), row(1, kAux1ChainId, kNewAux1ChainId),
                        row(2, kAlgorithmId, kAssignedAlgorithmId)},
                       "Assign IDs to Empty Locations gives the chains 12 and 13 and the algorithm 17") &&
             passed;
    clickCell(list, 2, 3);
    passed = check(answers.chooserOpenedAt == kAssignedAlgorithmId,
                   "the algorithm's New ID cell opened the destination chooser on 17, where 1300 was selected") &&
             passed;
    return showsRows(list,
                     {row(0, kInsertChainId, kNewInsertChainId), row(1, kAux1ChainId, kNewAux1ChainId),
                      row(2, kAlgorithmId, kNewAlgorithmId)},
                     "the algorithm now goes to 1300, the chains keep theirs") &&
           passed;
}

template <typename Array>
bool holds(const Array& objects, int id) {
    return objects.contains(id) && objects[id].DATA.size() > 0;
}

// What the editor's store holds once the transfer is over: the renumbered program at 1500 and the
// objects at their new ids, nothing at the file's ids.
bool storeHoldsTheNewIds() {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!check(store != nullptr, "the editor has a store")) return false;
    const bool program = holds(store->Program, kNewProgramId);
    bool passed = check(program, "the editor's store holds program 1500");
    if (program) {
        const std::string bytes = text(store->Program[kNewProgramId].DATA);
        passed = check(wordAt(bytes, kInsertAt, kInsertAt + 1) == kNewInsertChainId &&
                           wordAt(bytes, kAux1At, kAux1At + 1) == kNewAux1ChainId &&
                           wordAt(bytes, kLayerAlgHighAt, kLayerAlgLowAt) == kNewAlgorithmId,
                       "its program 1500 names chains 12 and 13 and algorithm 1300") &&
                 passed;
    }
    passed = check(holds(store->FXXChain, kNewInsertChainId) && holds(store->FXXChain, kNewAux1ChainId) &&
                       holds(store->Alg, kNewAlgorithmId),
                   "it holds the chains and the algorithm at their new ids") &&
             passed;
    return check(!holds(store->Program, kProgramId) && !holds(store->FXXChain, kInsertChainId) &&
                     !holds(store->FXXChain, kAux1ChainId) && !holds(store->Alg, kAlgorithmId),
                 "and nothing at the file's ids") &&
           passed;
}

bool sendsToTheNewIds(ProgramLoader& loader, DialogAnswers& answers, SentMessages& sent) {
    const std::size_t mark = sent.messages.size();
    Button_Class* send = loader.ButtF(3);
    if (!check(send != nullptr, "the loader has its Send button")) return false;
    jack_app::click(*send);
    bool passed = check(answers.writeProposed == kNewProgramId,
                        "the program write dialog proposed 1500, the program whose menu loaded the file, and Write was pressed");
    passed = check(runUntil([] { return !transport().SendSpoolON; }), "the spool ends") && passed;
    passed = check(jack_app::settles(sent) && sent.messages.size() > mark, "the send's exchange settles") && passed;
    return storeHoldsTheNewIds() && passed;
}

BankMenuDialogs& bankMenuDialogs() {
    static BankMenuDialogs dialogs;  // stays for the run: the run ends by restoring the default
    return dialogs;
}

bool runsTheLoader(SentMessages& sent) {
    platform::StderrNotices printed;
    platform::setNotices(&printed);
    platform::setDialogs(&bankMenuDialogs());
    DialogAnswers answers;
    bool passed = jack_arrangement::writesTheFile(kFilePath, arrangementFile(), "program arrangement");
    ProgramLoader* loader = passed ? opensTheFile(bankMenuDialogs(), answers) : nullptr;
    passed = loader != nullptr && givesNewIds(*loader, answers) && passed;
    passed = loader != nullptr && sendsToTheNewIds(*loader, answers, sent) && passed;
    platform::setNotices(nullptr);
    return passed;
}

void releaseWindows() {
    if (ProgramLoader* loader = ProgramLoader::existing()) loader->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, runsTheLoader, releaseWindows);
}
