#include "access/labels/spoken_list_box.h"

#include <QFocusEvent>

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
    syncing_ = true;
    bool same = count() == static_cast<int>(model_.rows.size());
    for (int i = 0; same && i < count(); ++i) {
        same = item(i)->text().toStdString() == model_.rows[static_cast<std::size_t>(i)];
    }
    if (!same) {
        clear();
        for (const std::string& row : model_.rows) addItem(QString::fromStdString(row));
    }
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
    if (quietFocus_) return;
    model_.GotFocus();
    done();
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
