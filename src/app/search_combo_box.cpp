/*
 * Ties an editable combo box to a SearchComboModel: bindSearchCombo sends choices and typing to
 * the model, syncSearchCombo copies the rows and visibility back.
 */
#include "app/search_combo_box.h"

#include <QComboBox>
#include <QCompleter>
#include <QSignalBlocker>

#include "app/search_combo_model.h"

namespace app {

void bindSearchCombo(QComboBox& box, SearchComboModel& model) {
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a row
    // The completer exists only because setEditable(true) has just made it. The handlers below
    // hold the model by reference, so it must outlive the box.
    box.completer()->setCompletionMode(QCompleter::PopupCompletion);
    box.completer()->setCaseSensitivity(Qt::CaseInsensitive);
    QObject::connect(&box, &QComboBox::activated, &box, [&model](int index) { model.Event_Change(index); });
    QObject::connect(&box, &QComboBox::editTextChanged, &box,
                     [&model](const QString& text) { model.Event_TextChanged(text.toStdString()); });
}

void syncSearchCombo(QComboBox& box, const SearchComboModel& model) {
    // Without this, clearing and refilling would report text changes to the model as if the user
    // had typed them.
    const QSignalBlocker quiet(box);
    box.clear();
    for (const SearchEntry& entry : model.rows()) box.addItem(QString::fromStdString(entry.text), entry.id);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
    box.setVisible(model.visible());
    if (model.visible()) box.raise();
}

}  // namespace app
