// The editor's side of the JACK program librarian test (see librarian_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) receives bank User A from the
// simulated instrument in another process, moves a program into the library through the program
// librarian, renames it there and writes it back to another id of the bank; then sends it with the
// library's SEND into the edit buffer, which the instrument refuses once, and sends it again.
// Exits 0 when every step passed. With --probe it only tells, by its exit status, whether a JACK server answers. Every wait
// is bounded and says what it waited for.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/banks/bank_button_panel.h"
#include "app/banks/function_bars.h"
#include "app/banks/program_bank_panel.h"
#include "app/banks/view_panels.h"
#include "app/main_window/main_window.h"
#include "files/records/file_state.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "librarian_jack_session.h"
#include "library/program_librarian_window.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/transaction/progress_window.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/widget_events.h"

using namespace librarian_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;

constexpr int kGridTextX = 100;  // inside column 1 (the name) of both grids
constexpr int kLibrarySendX = 230;  // inside column 2 of the library grid, "  SEND"
constexpr int kReceivePatienceMs = 60000;

// Answers the questions and pop-up menus of the steps from a script, as the user would: a question
// by the text of the button to press, a menu by the text of the item to choose (the item of that
// text, else the first that begins with it). Prints everything it is shown. A question nobody
// expected takes its last button (No or Cancel), a menu nobody expected is dismissed.
class ScriptedUser final : public platform::Dialogs {
public:
    void message(const std::string& text) override {
        std::printf("editor: message box: %s\n", text.c_str());
        messages.push_back(text);
    }

    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        std::printf("editor: question: %s\n", text.c_str());
        questions.push_back(text);
        const int last = buttons.empty() ? 0 : static_cast<int>(buttons.size()) - 1;
        if (presses.empty()) return last;
        const std::string wanted = presses.front();
        presses.pop_front();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == wanted) return static_cast<int>(i);
        std::printf("editor: the question has no button \"%s\"\n", wanted.c_str());
        return last;
    }

    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& items) override {
        std::printf("editor: pop-up menu:");
        for (const platform::MenuItem& item : items) std::printf(" [%s]", item.text.c_str());
        std::printf("\n");
        if (choices.empty()) return std::nullopt;
        const std::string wanted = choices.front();
        choices.pop_front();
        const platform::MenuItem* chosen = nullptr;
        for (const platform::MenuItem& item : items)
            if (item.enabled && item.text == wanted) chosen = &item;
        for (const platform::MenuItem& item : items)
            if (chosen == nullptr && item.enabled && item.text.rfind(wanted, 0) == 0) chosen = &item;
        if (chosen == nullptr) {
            std::printf("editor: the menu has no item \"%s\"\n", wanted.c_str());
            return std::nullopt;
        }
        return chosen->tag;
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<std::string> presses;  // button texts, one per question
    std::deque<std::string> choices;  // item texts, one per menu
};

// It stays in place until the application has gone: its close may still ask.
ScriptedUser& user() {
    static ScriptedUser scripted;
    return scripted;
}

app::ProgBankCon& bankPanel() { return *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG()); }

ZR5Class& store() { return *editState().ZR5OBJ; }

const platform::ByteBuffer& storedBytes(int id) { return store().Program[id].DATA; }

std::vector<ObjProgramClass>& libraryCategory(int c) {
    return fileState().Library.LIB_PRG.at(static_cast<std::size_t>(c));
}

Button_Class* functionBarButton(const QString& caption) {
    app::FunctionPrgBarControl& bar = bankPanel().FunctionBar();
    for (int i = 0; i < 6; ++i)
        if (Button_Class* b = bar.ButFun(i); b != nullptr && b->Caption == caption) return b;
    return nullptr;
}

// The middle of row `row` of a grid, in the name column; (-1, -1) when the row is not in view.
QPoint rowPoint(const Widgets::StsGridControl& grid, int row) {
    const Widgets::GridModel& m = grid.model();
    const int shown = row - m.indexTop();
    const int y = m.HeadHeight + shown * m.RowHeight + m.RowHeight / 2;
    if (row < 0 || row >= m.getRows() || shown < 0 || y >= grid.height()) return {-1, -1};
    return {kGridTextX, y};
}

// The bank grid's row of a program id, or -1.
int bankRow(const Widgets::StsGridControl& grid, int id) {
    for (int row = 0; row < grid.model().getRows(); ++row)
        if (grid.model().rowValue(row) == id) return row;
    return -1;
}

bool clickRow(Widgets::StsGridControl& grid, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = rowPoint(grid, row);
    if (at.x() < 0) return false;
    widget_events::press(grid, at, button);
    widget_events::release(grid, at, button);
    return true;
}

void typeKey(QWidget& w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&w, &release);
}

// Selects the field's text as Ctrl+A does and types the text over it, key by key.
void typeOver(QLineEdit& field, const std::string& text) {
    typeKey(field, Qt::Key_A, Qt::ControlModifier, {});
    for (const char c : text)
        typeKey(field, std::toupper(static_cast<unsigned char>(c)), Qt::NoModifier, QString(QChar::fromLatin1(c)));
}

// Whether the bytes are the expected program's; when not, prints where they part.
bool sameBytes(const platform::ByteBuffer& got, const sim::ProgramMemory& expected) {
    if (got == expected.bytes()) return true;
    printDifference("editor", "a program's bytes", got, expected.bytes());
    return false;
}

// The same for a program the store received: the store keeps the name field as the instrument sent it.
bool sameReceived(const platform::ByteBuffer& got, const sim::ProgramMemory& expected) {
    if (got == expected.bytes()) return true;
    printDifference("editor", "a received program's bytes", got, expected.bytes());
    return false;
}

// Bank User A chosen in the bank frame, "Receive Bank User A" from the function bar's MIDI menu and
// Start in the receive dialog: the store takes both programs of the bank as the instrument has them.
bool receivesTheBank(SentMessages& sent) {
    ScriptedUser& scripted = user();
    Button_Class* userA = bankPanel().FrameBanks().BBank(kBank);
    if (!check(userA != nullptr && userA->Caption == "User A", "the bank frame has a User A button")) return false;
    jack_app::click(*userA);
    const int channel = editState().CUR_CHANNEL;
    bool passed = check(runUntil([&] { return editState().CUR_Prg[static_cast<std::size_t>(channel)] == kSourceId; }),
                        "User A makes its first program, 1025, current");
    passed = check(jack_app::settles(sent), "the program change's exchange settles") && passed;

    Button_Class* midi = functionBarButton(QStringLiteral("MIDI"));
    if (!check(midi != nullptr, "the function bar has a MIDI button")) return false;
    scripted.choices.push_back("Receive Bank User A");
    jack_app::click(*midi);
    passed = check(scripted.choices.empty(), "the MIDI menu offers Receive Bank User A") && passed;
    const bool open = runUntil([] { return RangeDialogs::openReceiveWindow() && RangeDialogs::openReceiveWindow()->isVisible(); });
    if (!check(open, "the receive dialog opens")) return false;
    RangeDialogs::M_REC& dialog = *RangeDialogs::openReceiveWindow();
    passed = check(dialog.E_From->text() == "1025" && dialog.E_To->text() == "1152",
                   "it proposes the bank's ids, 1025 to 1152") &&
             passed;
    if (!check(dialog.StartCom->isEnabled(), "its Start button is enabled")) return false;
    dialog.StartCom->click();
    const bool closed = runUntil(
        [] { return RangeDialogs::openReceiveWindow() == nullptr || !RangeDialogs::openReceiveWindow()->isVisible(); },
        kReceivePatienceMs);
    passed = check(closed, "the receive ends and its dialog closes") && passed;
    passed = check(jack_app::settles(sent), "the receive's exchange settles") && passed;
    passed = check(sameReceived(storedBytes(kSourceId), sourceProgram()) &&
                       sameReceived(storedBytes(kTargetId), targetBefore()),
                   "the store holds programs 1025 and 1030 byte for byte as the instrument does") &&
             passed;
    return check(storedBytes(kSourceId + 1).empty(), "and nothing for an id the instrument has no program under") &&
           passed;
}

bool librarianShown() {
    const Librarian::Prg_LIB* w = Librarian::Prg_LIB_Existing();
    return w != nullptr && w->isVisible();
}

// The bank panel's LIBRARIAN button opens the librarian; its bank button's chooser shows User A.
bool opensTheLibrarianOnUserA() {
    jack_app::click(*bankPanel().FrameView().BLib());
    if (!check(runUntil(librarianShown), "the LIBRARIAN button opens the program librarian")) return false;
    Librarian::Prg_LIB& w = *Librarian::Prg_LIB_Existing();
    user().choices.push_back("User A");
    jack_app::click(*w.ButBankF());
    const bool shown = w.LibCur_Bank == kBank && bankRow(*w.PRGGrid(), kSourceId) == 0 &&
                       bankRow(*w.PRGGrid(), kTargetId) == 5;
    return check(user().choices.empty() && shown, "its bank button shows User A, 1025 in its first row");
}

// 1025 selected in the bank grid and the move-to-library button: the library's category of the
// program's own main category holds a copy of its bytes; that category's label shows it.
bool movesIntoTheLibrary(Librarian::Prg_LIB& w) {
    const bool clicked = clickRow(*w.PRGGrid(), bankRow(*w.PRGGrid(), kSourceId));
    if (!check(clicked && w.PRGGrid()->GetValue() == kSourceId, "a click selects 1025 in the bank grid")) return false;
    jack_app::click(*w.MoveToLibBut());
    std::vector<ObjProgramClass>& programs = libraryCategory(kCategory);
    bool passed = check(programs.size() == 1 && sameReceived(programs.front().DATA, sourceProgram()),
                        "the move-to-library button puts the program into its category, Pads, byte for byte");
    jack_app::click(*w.CatN(kCategory));
    passed = check(fileState().Library.Cur_LPrgCat == kCategory && w.LIBGrid()->getRows() == 1,
                   "the category's label shows it in the library grid") &&
             passed;
    return check(w.CatNu(kCategory)->text() == "(1)", "the category's count reads (1)") && passed;
}

// The library program selected, the library pop-up's Rename, the new name typed and OK: the
// library copy takes the name in its 20 name bytes, zero filled, and nothing is sent.
bool renamesInTheLibrary(Librarian::Prg_LIB& w, SentMessages& sent) {
    Widgets::StsGridControl& grid = *w.LIBGrid();
    if (!check(clickRow(grid, 0) && grid.GetValue() == 1, "a click selects the program in the library grid")) return false;
    const std::size_t mark = sent.messages.size();
    user().choices.push_back("Rename");
    clickRow(grid, 0, Qt::RightButton);
    Widgets::RenameContainer& overlay = *w.RenameCon();
    bool passed = check(user().choices.empty() && overlay.isVisible() && overlay.x() >= 0,
                        "the library pop-up's Rename opens the rename overlay");
    if (!passed) return false;
    passed = check(overlay.field()->text() == QString::fromStdString(kSourceName), "its field holds the program's name");
    typeOver(*overlay.field(), kNewName);
    passed = check(overlay.field()->text() == QString::fromStdString(kNewName), "the new name is typed over it") && passed;
    jack_app::click(*overlay.okButton());
    passed = check(!overlay.isVisible() || overlay.x() < 0, "OK closes the overlay") && passed;
    const std::vector<ObjProgramClass>& programs = libraryCategory(kCategory);
    passed = check(programs.size() == 1 && sameBytes(programs.front().DATA, targetAfter()),
                   "the library program holds the new name in its 20 name bytes, zero filled, and its other bytes") &&
             passed;
    passed = check(sameReceived(storedBytes(kSourceId), sourceProgram()), "the bank program keeps its name") && passed;
    passed = check(jack_app::settles(sent) && sent.messages.size() == mark, "a library rename sends nothing") && passed;
    return passed;
}

// 1030 current in the bank grid, the renamed program still selected in the library, the
// move-to-bank button and No to its question, then again and Yes: the program is sent to 1030 the
// second time only, and the store holds it there once the instrument has taken it.
bool writesItToTheBank(Librarian::Prg_LIB& w, SentMessages& sent) {
    const bool clicked = clickRow(*w.PRGGrid(), bankRow(*w.PRGGrid(), kTargetId));
    if (!check(clicked && w.PRGGrid()->GetValue() == kTargetId, "a click makes 1030 current in the bank grid"))
        return false;
    bool passed = check(jack_app::settles(sent), "the program change's exchange settles");
    passed = check(w.LIBGrid()->GetValue() == 1, "the renamed program is still selected in the library") && passed;
    ScriptedUser& scripted = user();
    const std::vector<std::string> asked{writeQuestion()};
    // No first: neither the bank nor the instrument changes.
    scripted.questions.clear();
    scripted.presses.push_back("No");
    std::size_t mark = sent.messages.size();
    jack_app::click(*w.MoveToBankBut());
    passed = check(scripted.questions == asked, "the move-to-bank button asks \"" + writeQuestion() + "\"") && passed;
    passed = check(jack_app::settles(sent) && sent.messages.size() == mark &&
                       sameReceived(storedBytes(kTargetId), targetBefore()),
                   "No sends nothing and the bank keeps its program") &&
             passed;
    scripted.questions.clear();
    scripted.presses.push_back("Yes");
    mark = sent.messages.size();
    jack_app::click(*w.MoveToBankBut());
    passed = check(scripted.questions == asked, "asked again, the same question") && passed;
    const bool written = runUntil([] { return !transport().SendSpoolON && storedBytes(kTargetId) == targetAfter().bytes(); });
    if (!written) (void)sameBytes(storedBytes(kTargetId), targetAfter());  // tells where they part
    passed = check(written && sent.messages.size() > mark, "Yes sends it, and the store holds the renamed program at 1030 once the instrument took it") &&
             passed;
    passed = check(jack_app::settles(sent), "the write's exchange settles") && passed;
    passed = check(sameReceived(storedBytes(kSourceId), sourceProgram()), "1025 is as it was") && passed;
    return check(libraryCategory(kCategory).size() == 1, "the library keeps its program") && passed;
}

// The library program's SEND cell (column 2 of its row) clicked: the program goes into the edit
// buffer of the current channel. The instrument refuses the first such send: its small progress
// window closes once the transfer has stopped, no window is left in the way, and the next SEND goes
// out whole, the channel's program in edit taking it.
bool sendsAgainAfterARefusal(Librarian::Prg_LIB& w, SentMessages& sent) {
    Widgets::StsGridControl& grid = *w.LIBGrid();
    const auto clickSend = [&grid] {
        const QPoint at(kLibrarySendX, rowPoint(grid, 0).y());
        widget_events::press(grid, at);
        widget_events::release(grid, at);
    };
    clickSend();
    bool passed = check(transport().SendSpoolON, "SEND starts a transfer into the edit buffer");
    passed = check(runUntil([] { return !transport().SendSpoolON; }), "the refused transfer ends") && passed;
    passed = check(ProgressWindow::openWindow() == nullptr && QApplication::activeModalWidget() == nullptr,
                   "its progress window has closed and no window is left in the way") &&
             passed;
    const std::size_t mark = sent.messages.size();
    clickSend();
    passed = check(transport().SendSpoolON, "SEND again starts a transfer") && passed;
    passed = check(runUntil([] { return !transport().SendSpoolON; }), "it runs to its end") && passed;
    passed = check(jack_app::settles(sent) && sent.messages.size() > mark, "its exchange settles") && passed;
    const ZR5ProgClass& edit = *editState().ZR5EDIT[static_cast<std::size_t>(editState().CUR_CHANNEL)];
    return check(edit.ProgramName() == kNewName, "the channel's program in edit is the library program") && passed;
}

// The librarian as it stands after the write, saved for a look.
bool screenshot(Librarian::Prg_LIB& w) {
    const QImage shot = w.grab().toImage();
    const bool saved = shot.save("/tmp/librarian_jack.png");
    return check(saved && shot.size() == w.size() && widget_events::colourCount(shot) > 1,
                 "the librarian's screenshot is whole and not blank");
}

bool runsTheLibrarian(SentMessages& sent) {
    // A notice would take the focus from the windows.
    platform::StderrNotices printed;
    platform::setNotices(&printed);
    platform::setDialogs(&user());
    bool passed = receivesTheBank(sent) && opensTheLibrarianOnUserA();
    if (passed) {
        Librarian::Prg_LIB& w = *Librarian::Prg_LIB_Existing();
        passed = movesIntoTheLibrary(w) && renamesInTheLibrary(w, sent) && writesItToTheBank(w, sent) &&
                 sendsAgainAfterARefusal(w, sent);
        passed = screenshot(w) && passed;
    }
    passed = check(user().messages.empty(), "no message box came up") && passed;
    platform::setNotices(nullptr);
    return passed;
}

void releaseWindows() {
    delete Librarian::Prg_LIB_Existing();
    RangeDialogs::releaseRangeDialogs();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, runsTheLibrarian, releaseWindows);
}
