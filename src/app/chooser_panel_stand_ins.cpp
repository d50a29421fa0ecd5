/*
 * Builds two simple panels of buttons for choosing a bank or a category. Both start from the same
 * coloured frame, lay the buttons out in a grid and give each one a copy of the callback with its
 * own number, so the callback may outlive the call that built the panel.
 */
#include "app/chooser_panel_stand_ins.h"

#include <QPalette>
#include <QWidget>

#include <string>
#include <utility>

#include "editing/object_lists.h"
#include "model/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "widgets/drawn_button.h"

namespace app {

namespace {

constexpr int kLastBank = 32;
constexpr int kLastCategory = 20;

QWidget* frame(QWidget* parent, const QRect& at) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(at);
    // Without this a plain child widget would not paint the palette's window colour.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x36));
    panel->setPalette(palette);
    return panel;
}

void button(QWidget* panel, const QRect& at, const std::string& caption, std::function<void()> click) {
    auto* b = new Button_Class(panel);
    b->setGeometry(at);
    b->Caption = QString::fromStdString(caption);
    b->FontSize = 10;
    b->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    b->Event_Open();
}

}  // namespace

QWidget* makeBankPanelStandIn(QWidget* parent, const QRect& at, std::function<void(int bank)> listBank) {
    QWidget* panel = frame(parent, at);
    int slot = 0;
    for (int bank = 0; bank <= kLastBank; ++bank) {
        const std::string name = Program_Banks_Module::BankNameSM(bank);
        if (name.empty() || CommandModule::bankList(bank).rows == 0) continue;
        // The slot counts placed buttons only, so skipped banks leave no gap. Slot 7 is column 2,
        // row 1, at x 152, y 27.
        button(panel, QRect(4 + (slot % 5) * 74, 4 + (slot / 5) * 23, 70, 20), name, [listBank, bank] { listBank(bank); });
        ++slot;
    }
    return panel;
}

QWidget* makeCategoryPanelStandIn(QWidget* parent, const QRect& at, std::function<void(int category)> listCategory) {
    QWidget* panel = frame(parent, at);
    for (int k = 0; k <= kLastCategory; ++k) {
        // Three columns: category 20 is column 2, row 6, at x 250, y 124.
        button(panel, QRect(4 + (k % 3) * 123, 4 + (k / 3) * 20, 119, 18), Program_Banks_Module::CategoryPrg_M(k),
               [listCategory, k] { listCategory(k); });
    }
    return panel;
}

}  // namespace app
