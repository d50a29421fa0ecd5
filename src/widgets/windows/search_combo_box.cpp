#include "widgets/windows/search_combo_box.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editing/banks/search_combo_model.h"

namespace BankSearch {

namespace {

// Hands the box's focus and its keys to the model; the box then handles them as usual. A typed
// text that equals a row counts as that row selected.
class SearchComboEvents : public QObject {
public:
    SearchComboEvents(QComboBox& box, SearchComboModel& model) : QObject(&box), box_(box), model_(model) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only these two events read the box: others also arrive while it is being destroyed.
        if (event->type() == QEvent::FocusIn && watched == &box_) {
            model_.Event_GotFocus(box_.currentText().toStdString());
        } else if (event->type() == QEvent::KeyPress && watched == box_.lineEdit()) {
            const std::string text = box_.currentText().toStdString();
            const int row = box_.currentIndex() >= 0 ? box_.currentIndex() : model_.FindSelected(text);
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            model_.Event_KeyDown(row, enter ? std::string("\r") : key->text().toStdString());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& box_;
    SearchComboModel& model_;
};

}  // namespace

void bindSearchCombo(QComboBox& box, SearchComboModel& model) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a row
    box.completer()->setCompletionMode(QCompleter::PopupCompletion);
    box.completer()->setCaseSensitivity(Qt::CaseInsensitive);
    QObject::connect(&box, &QComboBox::activated, &box, [&model](int index) { model.Event_Change(index); });
    QObject::connect(&box, &QComboBox::editTextChanged, &box,
                     [&model](const QString& text) { model.Event_TextChanged(text.toStdString()); });
    auto* events = new SearchComboEvents(box, model);
    box.installEventFilter(events);
    if (box.lineEdit() != nullptr) box.lineEdit()->installEventFilter(events);
}

void syncSearchCombo(QComboBox& box, const SearchComboModel& model) {
    const QSignalBlocker quiet(box);
    box.clear();
    for (const SearchEntry& entry : model.rows()) box.addItem(QString::fromStdString(entry.text), entry.id);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
    box.setVisible(model.visible());
    if (model.visible()) box.raise();
}

}  // namespace BankSearch
