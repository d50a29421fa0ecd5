// Message boxes, question boxes and pop-up menus shown with Qt widgets, and the installed dialogs.
//
// Without a QApplication no widget can be made; the texts then go to the standard error stream,
// a question answers its default (first) button and a menu answers nothing.
//
// No box is stacked per incoming message, and no modal loop of one kind opens inside another:
// - message() sends its text to the notice channel instead of opening a box while an incoming MIDI
//   message is being handled, or while another of these boxes (message or question) is open;
// - question() always opens its box: it needs the user's answer, which cannot be made up. The
//   program asks questions only from user actions and timers, never per incoming message;
// - popupMenu() answers "dismissed", a choice every caller handles, without opening a menu while
//   an incoming message is being handled or while another of these menus is open.
// Every box and menu runs its loop with its windows held (qt_modal_loop.h), each box made anew on
// the heap. A standing question (ask) runs no loop: its box is shown and closes itself when
// answered or withdrawn.

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_window.h"
#include "platform/dialogs/qt_have_widgets.h"
#include "platform/dialogs/qt_menu.h"
#include "platform/dialogs/qt_message_window.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "platform/midi/incoming_data_scope.h"
#include "platform/notices/notices.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Texts of the program may break lines with CR alone; Qt needs LF.
QString displayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A box whose text is never read as rich text: it may hold names that came from outside. Its text
// can be selected and copied (an address to open by hand, a file's path, a message to pass on).
void prepareBox(QMessageBox& box, const std::string& text) {
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// The button Escape presses: the box's "Cancel", else its "No", else its only button; none when the
// box offers no way back, so the user must pick one.
QAbstractButton* escapeChoice(const std::vector<std::string>& labels, const std::vector<QAbstractButton*>& made) {
    for (const char* back : {"Cancel", "No"}) {
        const auto found = std::find(labels.begin(), labels.end(), back);
        if (found != labels.end()) return made.at(static_cast<std::size_t>(found - labels.begin()));
    }
    return made.size() == 1 ? made.front() : nullptr;
}

// Counts the modal loops of one kind that are open while it exists.
class OpenCount {
public:
    explicit OpenCount(int& count) : count_(count) { ++count_; }
    ~OpenCount() { --count_; }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;

private:
    int& count_;
};

// The box of a question with the given buttons (first is the default; none: an OK button); its
// buttons in that order.
std::vector<QAbstractButton*> prepareQuestion(QMessageBox& box, const std::string& text,
                                              const std::vector<std::string>& buttons) {
    prepareBox(box, text);
    std::vector<QAbstractButton*> made;
    for (const std::string& label : buttons) made.push_back(box.addButton(displayText(label), QMessageBox::ActionRole));
    if (made.empty()) made.push_back(box.addButton(QMessageBox::Ok));
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front()));
    box.setEscapeButton(escapeChoice(buttons, made));
    return made;
}

// The index of the button that closed the box; the default's when none did.
int pressedIndex(const QMessageBox& box, const std::vector<QAbstractButton*>& made) {
    const auto pressed = std::find(made.begin(), made.end(), box.clickedButton());
    return pressed == made.end() ? 0 : static_cast<int>(pressed - made.begin());
}

// A standing question's box: application modal, but shown without a loop of its own, so no
// caller's stack holds it; it has no parent, so that no window closing meanwhile takes it along.
// It counts among the open boxes until it closes, answered or withdrawn. The shut-down withdraws
// every question while the application object lives; a handle dropped after it is gone (Qt has
// then torn down the box's window, and hiding or deleting the box would crash) leaves the box to
// the end of the program.
class StandingBox final : public StandingQuestion {
public:
    StandingBox(const std::string& text, const std::vector<std::string>& buttons, QuestionAnswer answered,
                int& openBoxes)
        : box_(new QMessageBox), open_(openBoxes) {
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::ApplicationModal);
        const std::vector<QAbstractButton*> made = prepareQuestion(*box_, text, buttons);
        QObject::connect(box_, &QDialog::finished, box_, [box = box_.data(), made, answered = std::move(answered)] {
            answered(pressedIndex(*box, made));
        });
        box_->show();
    }
    ~StandingBox() override {
        if (!box_ || QCoreApplication::instance() == nullptr) return;
        box_->disconnect();
        box_->hide();
        box_->deleteLater();
    }
    StandingBox(const StandingBox&) = delete;
    StandingBox& operator=(const StandingBox&) = delete;

private:
    QPointer<QMessageBox> box_;
    OpenCount open_;
};

class QtDialogs final : public Dialogs {
public:
    void message(const std::string& text) override {
        if (handlingIncomingData() || openBoxes_ > 0) {
            notices().add(text);
            return;
        }
        if (!haveWidgets()) {
            std::cerr << text << '\n';
            return;
        }
        ModalDialog<QMessageBox> box(QApplication::activeWindow());
        prepareBox(*box, text);
        box->setStandardButtons(QMessageBox::Ok);
        const OpenCount open(openBoxes_);
        box.exec();
    }

    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        if (!haveWidgets()) {
            std::cerr << text << '\n';
            return 0;
        }
        ModalDialog<QMessageBox> box(QApplication::activeWindow());
        const std::vector<QAbstractButton*> made = prepareQuestion(*box, text, buttons);
        const OpenCount open(openBoxes_);
        // A box gone meanwhile answers its default button.
        if (!box.exec()) return 0;
        return pressedIndex(*box, made);
    }

    std::unique_ptr<StandingQuestion> ask(const std::string& text, const std::vector<std::string>& buttons,
                                          QuestionAnswer answered) override {
        if (!haveWidgets()) return Dialogs::ask(text, buttons, std::move(answered));
        return std::make_unique<StandingBox>(text, buttons, std::move(answered), openBoxes_);
    }

    std::optional<int> messageWindow(const std::string& text, bool withNo) override {
        return titledMessageWindow(text, withNo, MsgWin::kDesignTitle);
    }

    std::optional<int> titledMessageWindow(const std::string& text, bool withNo, const std::string& title) override {
        if (!haveWidgets()) std::cerr << text << '\n';
        const OpenCount open(openBoxes_);
        return showMessageWindow(text, withNo, title);
    }

    std::optional<int> popupMenu(const std::vector<MenuItem>& items) override {
        if (!haveWidgets() || handlingIncomingData() || openMenus_ > 0) return std::nullopt;
        const OpenCount open(openMenus_);
        return execMenu(items, QCursor::pos());
    }

private:
    int openBoxes_ = 0;
    int openMenus_ = 0;
};

Dialogs* installedDialogs = nullptr;

}  // namespace

Dialogs& dialogs() {
    static QtDialogs qtDialogs;
    return installedDialogs ? *installedDialogs : qtDialogs;
}

void setDialogs(Dialogs* dialogs) {
    installedDialogs = dialogs;
}

}  // namespace platform
