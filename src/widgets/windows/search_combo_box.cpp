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
    static constexpr const char* kName = "searchComboEvents";  // found again among the box's children

    SearchComboEvents(QComboBox& box, SearchComboModel& model) : QObject(&box), box_(box), model_(model) {
        setObjectName(QString::fromLatin1(kName));
    }

    static SearchComboEvents* of(QComboBox& box) {
        return dynamic_cast<SearchComboEvents*>(
            box.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    // Makes the box editable, with its line edit watched, unless it already is. The line edit's
    // first text (the current row's) reaches no model.
    void makeEditable() {
        if (box_.isEditable()) return;
        const QSignalBlocker quiet(box_);
        box_.setEditable(true);
        box_.setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a row
        box_.completer()->setCompletionMode(QCompleter::PopupCompletion);
        box_.completer()->setCaseSensitivity(Qt::CaseInsensitive);
        if (box_.lineEdit() != nullptr) box_.lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box first shown becomes editable before it is painted.
        if (event->type() == QEvent::Show && watched == &box_) makeEditable();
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

// The box's line edit is made when the box is first shown or filled for a search, not at the bind:
// the panels make their boxes hidden, and most sessions never search.
void bindSearchCombo(QComboBox& box, SearchComboModel& model) {
    QObject::connect(&box, &QComboBox::activated, &box, [&model](int index) { model.Event_Change(index); });
    QObject::connect(&box, &QComboBox::editTextChanged, &box,
                     [&model](const QString& text) { model.Event_TextChanged(text.toStdString()); });
    auto* events = new SearchComboEvents(box, model);
    box.installEventFilter(events);
    if (!box.isHidden()) events->makeEditable();
}

void syncSearchCombo(QComboBox& box, const SearchComboModel& model) {
    if (model.visible()) {
        if (SearchComboEvents* events = SearchComboEvents::of(box)) events->makeEditable();
    }
    const QSignalBlocker quiet(box);
    box.clear();
    for (const SearchEntry& entry : model.rows()) box.addItem(QString::fromStdString(entry.text), entry.id);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
    box.setVisible(model.visible());
    if (model.visible()) box.raise();
}

}  // namespace BankSearch
