// The bank panels' search box: a box bound while hidden gets its line edit only when it is first
// shown, and then behaves as one bound while showing.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QWidget>

#include "editing/banks/search_combo_model.h"
#include "widgets/windows/search_combo_box.h"

namespace {

// The box's editing set-up: editable, typed text never a row, and a completer that pops up and
// ignores letter case.
void expectSearchEditing(QComboBox& box) {
    ASSERT_TRUE(box.isEditable());
    ASSERT_NE(box.lineEdit(), nullptr);
    EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);
    ASSERT_NE(box.completer(), nullptr);
    EXPECT_EQ(box.completer()->completionMode(), QCompleter::PopupCompletion);
    EXPECT_EQ(box.completer()->caseSensitivity(), Qt::CaseInsensitive);
}

TEST(SearchComboBox, AHiddenBoxGetsItsLineEditWhenFirstShown) {
    QWidget panel;
    panel.resize(300, 100);
    auto* box = new QComboBox(&panel);
    box->addItem("Organ");
    box->setCurrentIndex(0);
    box->hide();
    BankSearch::SearchComboModel model;
    BankSearch::bindSearchCombo(*box, model);
    panel.show();
    EXPECT_FALSE(box->isEditable()) << "a box that stays hidden makes no line edit";
    EXPECT_EQ(box->lineEdit(), nullptr);

    box->show();
    expectSearchEditing(*box);
    EXPECT_EQ(box->currentText(), "Organ") << "the line edit starts with the current row";
}

TEST(SearchComboBox, ABoxNotHiddenIsEditableAtOnce) {
    QWidget panel;  // not shown yet: the box waits for no show of its own
    auto* box = new QComboBox(&panel);
    BankSearch::SearchComboModel model;
    BankSearch::bindSearchCombo(*box, model);
    expectSearchEditing(*box);
}

}  // namespace
