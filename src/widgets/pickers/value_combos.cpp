/*
 * Turns keys, typed text and row moves in an editable combo box into calls on a core object that
 * holds the list and applies the values. Keys caught at the line edit and at the box meet in
 * handleKey, which confirms, cancels or moves. An opening runs in a fixed order: the core builds
 * its rows, the box copies their captions, then a picker window is shown with empty text. One kind
 * of box only speaks its text as it changes and applies it on Return or Enter; the other applies
 * each non-empty text as it changes.
 */
#include "widgets/pickers/value_combos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>

#include "model/speech/speech_module.h"
#include "widgets/pickers/typed_entry.h"

// ---- the box

namespace {

constexpr int kPageRows = 10;  // rows PageUp and PageDown move

}  // namespace

PickerComboBox::PickerComboBox(QWidget* parent) : QComboBox(parent) {
    // lineEdit() is null until the box is editable, so this must come before the calls below that
    // use it.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setGeometry(0, 0, 80, 20);
    // The box completes and applies by its own rule: the framework's completer would complete to
    // another row than Return takes, and its end of editing (Return, or the focus leaving the box)
    // would pick the row the text names.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    lineEdit()->installEventFilter(this);
    // textEdited reports only the user's own edits, so the setText in completeTyped does not lead
    // back here.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { completeTyped(text); });
}

void PickerComboBox::showRows(const PickerValueList& rows) {
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(rows.Capt.size()));
    for (const std::string& caption : rows.Capt) captions.push_back(QString::fromStdString(caption));
    // Filling an empty box selects its first row by itself. With signals live, that text would go
    // out through editTextChanged and Cnt_Combo would apply a value nobody chose.
    // setCurrentIndex(-1) then leaves no row selected.
    const QSignalBlocker quiet(this);
    clear();
    addItems(captions);
    setCurrentIndex(-1);
}

void PickerComboBox::openInWindow() {
    QWidget* picker = window();
    resize(picker->width(), height());
    picker->show();
    picker->raise();
    picker->activateWindow();
    setFocus();
    setEditText(QString());
    typed_.clear();
}

void PickerComboBox::closeWindow(bool standAlone) {
    // A box without a parent is its own window and is left open.
    if (!standAlone && window() != this) window()->close();
}

bool PickerComboBox::handleKey(const QKeyEvent& event) {
    switch (event.key()) {
        // The answer is dropped because Event_KeyDown gives false in a picker window even after
        // acting on the key, and the key must stop here all the same.
        case Qt::Key_Return: (void)Event_KeyDown(kKeyReturn); return true;
        case Qt::Key_Enter: (void)Event_KeyDown(kKeyEnter); return true;
        case Qt::Key_Escape: (void)Event_KeyDown(kKeyEscape); return true;
        default: break;
    }
    if (event.modifiers() & Qt::AltModifier) return false;  // Alt with an arrow opens the drop-down list
    switch (event.key()) {
        case Qt::Key_Up: moveRow(-1); return true;
        case Qt::Key_Down: moveRow(1); return true;
        case Qt::Key_PageUp: moveRow(-kPageRows); return true;
        case Qt::Key_PageDown: moveRow(kPageRows); return true;
        default: return false;
    }
}

bool PickerComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void PickerComboBox::keyPressEvent(QKeyEvent* event) {
    if (handleKey(*event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// QComboBox would change the row on a wheel turn, and Cnt_Combo would apply it. Ignoring the event
// passes it on to the parent.
void PickerComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

void PickerComboBox::moveRow(int step) {
    const PickerValueList& rows = listRows();
    if (rows.Capt.empty()) return;
    const std::optional<std::int64_t> at = TypedEntry::findRow(rows, currentText().toStdString());
    // Steps from the row the text matches, or goes to row 0 when none does. From row 3, PageUp
    // gives 3 - 10 = -7, which is held at 0.
    const std::int64_t next = at ? std::clamp<std::int64_t>(*at + step, 0, rows.Count()) : 0;
    setEditText(QString::fromStdString(rows.Capt[static_cast<std::size_t>(next)]));
    lineEdit()->selectAll();
    // setEditText raises no textEdited, so the text has to be noted by hand.
    typed_ = currentText();
}

void PickerComboBox::completeTyped(const QString& text) {
    // typed_ leaves out the completed part. With "st" completed to "strobe", typing r over the
    // selected "robe" gives "str", longer than "st", and completes again. Backspace removes only
    // the selection, leaving "st", which is not longer, so the deletion stands.
    const bool typing = text.size() > typed_.size() && lineEdit()->cursorPosition() == text.size();
    typed_ = text;
    if (!typing) return;
    const std::optional<std::string> caption = TypedEntry::completion(listRows(), text.toStdString());
    if (!caption) return;
    const QString completed = QString::fromStdString(*caption);
    lineEdit()->setText(completed);
    lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(completed.size() - text.size()));
}

// ---- by kind

CntCombo::CntCombo(QWidget* parent) : PickerComboBox(parent) {
    connect(this, &QComboBox::editTextChanged, this, [](const QString& text) { Speech_Module::Talk(text.toStdString()); });
}

bool CntCombo::SetMe(const QString& kind, int index, QWidget* host) {
    TheForm = host;
    return Set_Me(kind, index);
}

bool CntCombo::Set_Me(const QString& kind, int index) {
    const bool built = core.open(kind.toStdString(), index);
    // Runs after a failed opening too: the core has cleared its rows by then, so the previous
    // list's captions disappear as well.
    showRows(core.rows);
    if (!built) return false;
    if (core.StandAlone) return true;
    openInWindow();
    return false;
}

void CntCombo::ChangeValue() { (void)core.ChangeValue(currentText().toStdString()); }  // no match changes nothing

bool CntCombo::Event_KeyDown(int key) {
    if (key == kKeyReturn || key == kKeyEnter) {
        ChangeValue();
    } else if (key == kKeyEscape) {
        core.escape();
    } else {
        return false;
    }
    closeWindow(core.StandAlone);
    return core.StandAlone;
}

// ---- by descriptor

Cnt_Combo::Cnt_Combo(QWidget* parent) : PickerComboBox(parent) {
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) { Event_TextChanged(text); });
}

bool Cnt_Combo::Set_Me(DescriptorRef descriptor, int channel, int layer, int value) {
    const bool built = core.open(std::move(descriptor), channel, layer, value);
    showRows(core.rows);
    if (!built) return false;
    if (!core.StandAlone) openInWindow();
    return true;
}

void Cnt_Combo::ChangeValue(const QString& text) { (void)core.ChangeValue(text.toStdString()); }  // as above

void Cnt_Combo::Event_TextChanged(const QString& text) {
    // The text the user typed is reported after the completion that replaced it: that report is
    // stale, and the completed text has been applied and spoken already.
    if (text.isEmpty() || text != currentText()) return;
    ChangeValue(text);
    Speech_Module::Talk(text.toStdString());
}

// Return and Enter apply the text once more, here without the test for empty text that
// Event_TextChanged makes. The answer is true only for a standalone box.
bool Cnt_Combo::Event_KeyDown(int key) {
    if (key == kKeyReturn || key == kKeyEnter) {
        ChangeValue(currentText());
    } else if (key == kKeyEscape) {
        core.escape();
    } else {
        return false;
    }
    closeWindow(core.StandAlone);
    return core.StandAlone;
}
