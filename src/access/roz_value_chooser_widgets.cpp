#include "access/roz_value_chooser_widgets.h"

#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "access/roz_class.h"
#include "access/roz_value_choosers.h"

namespace {

QStringList labelsOf(const ROZValueChooser& chooser) {
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(chooser.rows.size()));
    for (const std::string& row : chooser.rows) labels.push_back(QString::fromStdString(row));
    return labels;
}

// The value list: a selection the user makes goes to the model; the model's rows, selected row and
// visibility come back without raising the list's events.
class ValueListWidget : public QListWidget {
public:
    ValueListWidget(QWidget* parent, ROZValueList& model) : QListWidget(parent), model_(model) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setSelectionMode(QAbstractItemView::SingleSelection);
        connect(this, &QListWidget::currentRowChanged, this, [this](int row) { model_.Event_Change(row); });
        model_.Redraw = [this] { redraw(); };
    }
    ~ValueListWidget() override { model_.Redraw = nullptr; }

    void redraw() {
        const QSignalBlocker quiet(this);
        clear();
        addItems(labelsOf(model_));
        setCurrentRow(model_.ListIndex);
        if (model_.ListIndex >= 0) scrollToItem(item(model_.ListIndex));
        setVisible(model_.Visible);
    }

protected:
    // The view selects its first row when it takes the focus with none selected; that would edit the
    // instrument, so the focus changes no selection and only speaks the selected row.
    void focusInEvent(QFocusEvent* event) override {
        {
            const QSignalBlocker quiet(this);
            QListWidget::focusInEvent(event);
        }
        redraw();
        model_.Event_GotFocus();
    }

private:
    ROZValueList& model_;
};

// The value combo: typed text and picked rows go to the model, which applies a text once it equals a
// row; the model's rows, selection, text and visibility come back without raising the combo's events.
class ValueComboWidget : public QComboBox {
public:
    ValueComboWidget(QWidget* parent, ROZValueCombo& model) : QComboBox(parent), model_(model) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes a row
        completer()->setCompletionMode(QCompleter::PopupCompletion);
        completer()->setCaseSensitivity(Qt::CaseInsensitive);
        connect(this, &QComboBox::activated, this, [this](int row) { model_.Event_Change(row); });
        connect(this, &QComboBox::editTextChanged, this,
                [this](const QString& text) { model_.Event_TextChanged(text.toStdString()); });
        model_.Redraw = [this] { redraw(); };
    }
    ~ValueComboWidget() override { model_.Redraw = nullptr; }

    void redraw() {
        const QSignalBlocker quiet(this);
        clear();
        addItems(labelsOf(model_));
        setCurrentIndex(model_.ListIndex);
        setEditText(QString::fromStdString(model_.Text));
        setVisible(model_.Visible);
    }

private:
    ROZValueCombo& model_;
};

}  // namespace

RozValueChooserWidgets makeValueChooserWidgets(QWidget* parent, RozClass& engine) {
    auto* list = new ValueListWidget(parent, engine.ValueBoxL);
    auto* combo = new ValueComboWidget(parent, engine.ValueBoxC);
    list->setGeometry(kValueChooserLeft, kValueChooserTop, kValueListWidth, kValueListHeight);
    combo->setGeometry(kValueChooserLeft, kValueChooserTop, kValueComboWidth, kValueComboHeight);
    list->hide();
    combo->hide();
    return {list, combo};
}
