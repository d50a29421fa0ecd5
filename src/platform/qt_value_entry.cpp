// The typed-entry value picker shown with Qt widgets: a frameless modal window at the pointer holding
// an editable combo box whose completer matches the typed text against the value texts. Return takes
// the row whose text is shown; Escape or a click elsewhere dismisses the picker.

#include "platform/value_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

namespace platform {

namespace {

bool haveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

class QtValueEntry final : public ValueEntry {
public:
    std::optional<int> pickValue(const std::vector<ValueChoice>& choices, int current, int width) override {
        if (!haveWidgets() || choices.empty()) return std::nullopt;
        QDialog window(QApplication::activeWindow(), Qt::Popup);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const ValueChoice& choice : choices) {
            combo->addItem(QString::fromStdString(choice.text), choice.value);
            if (choice.value == current) combo->setCurrentIndex(combo->count() - 1);
        }
        combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
        combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        layout->addWidget(combo);
        window.setFixedWidth(width);
        window.move(QCursor::pos());
        QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, &window, &QDialog::accept);
        combo->setFocus();
        combo->lineEdit()->selectAll();
        if (window.exec() != QDialog::Accepted) return std::nullopt;
        const int row = combo->findText(combo->currentText(), Qt::MatchFixedString);
        if (row < 0) return std::nullopt;
        return combo->itemData(row).toInt();
    }
};

ValueEntry* installedEntry = nullptr;

}  // namespace

ValueEntry& valueEntry() {
    static QtValueEntry qtEntry;
    return installedEntry ? *installedEntry : qtEntry;
}

void setValueEntry(ValueEntry* entry) {
    installedEntry = entry;
}

}  // namespace platform
