/*
 * Carries selection and focus from a Qt list to its model and redraws the list from that model. A
 * row change or focus goes to the model first, then done() runs the window's callback or, without
 * one, syncFromModel(). While syncing_ is set, userSelected() drops row changes, so a redraw
 * doesn't loop back into the model.
 */
#include "access/labels/spoken_list_box.h"

#include <QFocusEvent>

#include <algorithm>

#include "access/labels/roz_lists.h"

SpokenListBox::SpokenListBox(VIMSListClass& model, QWidget* parent) : QListWidget(parent), model_(model) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { userSelected(row); });
}

void SpokenListBox::syncFromModel() {
    // clear() and setCurrentRow() below can emit currentRowChanged; without the flag that would
    // reach SelectRow() as a user's choice.
    syncing_ = true;
    bool same = count() == static_cast<int>(model_.rows.size());
    for (int i = 0; same && i < count(); ++i) {
        same = item(i)->text().toStdString() == model_.rows[static_cast<std::size_t>(i)];
    }
    if (!same) {
        clear();
        for (const std::string& row : model_.rows) addItem(QString::fromStdString(row));
    }
    // The empty rows after the rows the list has take no place and cannot be chosen.
    const int shown = model_.shownRows();
    for (int i = 0; i < count(); ++i) item(i)->setHidden(i >= shown);
    if (currentRow() != model_.ListIndex) setCurrentRow(model_.ListIndex);
    if (model_.ListIndex < 0) clearSelection();
    setVisible(model_.Visible);
    syncing_ = false;
}

void SpokenListBox::focusInEvent(QFocusEvent* event) {
    // The base class may make the first row current on its own; the model decides instead.
    syncing_ = true;
    QListWidget::focusInEvent(event);
    syncing_ = false;
    // After takeFocusQuietly() neither GotFocus() nor the callback runs.
    if (quietFocus_) return;
    model_.GotFocus();
    done();
}

QModelIndex SpokenListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QListWidget::moveCursor(action, modifiers);
    const int shown = std::min(model_.shownRows(), count());
    if (!to.isValid() || to.row() < shown) return to;
    // With 6 of 10 rows shown, a move to row 9 returns row 5; with none shown the index is
    // invalid.
    return shown > 0 ? indexFromItem(item(shown - 1)) : QModelIndex();
}

void SpokenListBox::takeFocusQuietly() {
    quietFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    quietFocus_ = false;
}

void SpokenListBox::userSelected(int row) {
    if (syncing_) return;
    model_.SelectRow(row);
    done();
}

void SpokenListBox::done() {
    if (afterUserEvent) {
        afterUserEvent();
    } else {
        syncFromModel();
    }
}
