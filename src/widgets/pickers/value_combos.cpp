#include "widgets/pickers/value_combos.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "model/speech_module.h"

// ---- the box

PickerComboBox::PickerComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setGeometry(0, 0, 80, 20);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int row) { rowPicked(row); });
}

void PickerComboBox::showRows(const PickerValueList& rows) {
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(rows.Capt.size()));
    for (const std::string& caption : rows.Capt) captions.push_back(QString::fromStdString(caption));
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
}

void PickerComboBox::closeWindow(bool standAlone) {
    if (!standAlone && window() != this) window()->close();
}

bool PickerComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return: return (void)Event_KeyDown(kKeyReturn), true;
            case Qt::Key_Enter: return (void)Event_KeyDown(kKeyEnter), true;
            case Qt::Key_Escape: return (void)Event_KeyDown(kKeyEscape), true;
            default: break;
        }
    }
    return QComboBox::eventFilter(watched, event);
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
    connect(this, &QComboBox::editTextChanged, this, [](const QString& text) {
        if (!text.isEmpty()) Speech_Module::Talk(text.toStdString());
    });
}

bool Cnt_Combo::Set_Me(DescriptorRef descriptor, int channel, int layer, int value) {
    const bool built = core.open(std::move(descriptor), channel, layer, value);
    showRows(core.rows);
    if (!built) return false;
    if (!core.StandAlone) openInWindow();
    return true;
}

void Cnt_Combo::ChangeValue(const QString& text) { (void)core.ChangeValue(text.toStdString()); }  // as above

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

void Cnt_Combo::rowPicked(int row) { (void)core.pickRow(row); }  // a control that has gone takes nothing
