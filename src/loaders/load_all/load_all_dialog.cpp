/*
 * Turns the load-mode tables and model into Qt widgets, and copies what the model decides back
 * into them. SelectMode builds a dialog, runs it modally and then reads the model's Value, which a
 * push button has set before ending the loop. Labels and buttons are kept in maps keyed by the
 * index from the tables, so one number ties a caption, its count and its info button together. A
 * pointer shared by the constructor, the destructor and existing() tracks the open dialog.
 */
#include "loaders/load_all/load_all_dialog.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "loaders/load_all/load_all_dialog_flow.h"
#include "platform/dialogs/qt_modal_loop.h"

namespace {

namespace M = SelectLoadALLModel;

// Not an owner: it is set at the end of the constructor and cleared by the destructor, so it is
// null while no dialog exists.
SelectLoadALL* openDialog = nullptr;

QRect rectOf(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }

QFont pointFont(QFont font, int points, const char* family = nullptr) {
    if (family != nullptr) font.setFamily(family);
    font.setPointSize(points);
    return font;
}

// The label belongs to `parent`, which deletes it; `align` gives the horizontal part only, since
// vertical centring is added here.
QLabel* label(QWidget* parent, const std::string& name, const char* text, const platform::Rect& at, int points,
              Qt::Alignment align, const char* family = nullptr) {
    auto* made = new QLabel(QString::fromUtf8(text), parent);
    made->setObjectName(QString::fromStdString(name));
    made->setGeometry(rectOf(at));
    made->setFont(pointFont(made->font(), points, family));
    made->setAlignment(align | Qt::AlignVCenter);
    return made;
}

}  // namespace

SelectLoadALL* SelectLoadALL::existing() { return openDialog; }

int SelectLoadALL::SelectMode(const ZR5Class& image, const std::string& status) {
    platform::ModalDialog<SelectLoadALL> dialog(image);
    dialog->StatO().setText(QString::fromStdString(status));
    // A dialog gone meanwhile loads nothing.
    if (!dialog.exec()) return 0;
    // Cancel's index is 0 as well, so the caller handles both ways out alike.
    return dialog->model().Value;
}

SelectLoadALL::SelectLoadALL(const ZR5Class& image)
    : ButtonsOnlyDialog(M::kTitle, M::kWidth, M::kHeight), model_(image) {
    setObjectName("SelectLoadALL");

    statO_ = label(this, "StatO", M::kDesignText, M::kStatO, M::kStatOPoints, Qt::AlignHCenter, "Arial");
    for (const M::Row& row : M::Rows()) {
        const std::string index = std::to_string(row.index);
        stat_[row.index] = label(this, "Stat" + index, row.caption, row.stat, M::kLabelPoints, Qt::AlignLeft);
        nObj_[row.index] = label(this, "NObj" + index, M::kDesignText, row.count, M::kLabelPoints, Qt::AlignHCenter);
        // The model is built in the initializer list, so its counts are ready by now and replace
        // the design text.
        nObj_[row.index]->setText(QString::fromStdString(model_.CountText(row.index)));
        auto* info = new QPushButton(M::kInfoCaption, this);
        info->setObjectName(QString::fromStdString("BevB" + index));
        info->setGeometry(rectOf(row.info));
        info->setFont(pointFont(info->font(), M::kInfoPoints, "Arial"));
        // Without auto-default and focus, an info button cannot take the Return key over from the
        // default push button.
        info->setAutoDefault(false);
        info->setFocusPolicy(Qt::NoFocus);
        connect(info, &QPushButton::clicked, this, [this, at = row.index] { BevB_Action(at); });
        bevB_[row.index] = info;
    }
    popM_ = new QComboBox(this);
    popM_->setObjectName("PopM");
    popM_->setGeometry(rectOf(M::kPopM));
    popM_->hide();
    for (const M::Button& b : M::Buttons()) {
        auto* made = new QPushButton(QString::fromUtf8(b.caption), this);
        made->setObjectName(QString("PushB%1").arg(b.index));
        made->setGeometry(rectOf(b.rect));
        made->setFont(pointFont(made->font(), M::kLabelPoints));
        made->setAutoDefault(b.isDefault);
        made->setDefault(b.isDefault);
        connect(made, &QPushButton::clicked, this, [this, at = b.index] { PushB_Action(at); });
        pushB_[b.index] = made;
    }
    openDialog = this;
}

SelectLoadALL::~SelectLoadALL() {
    // Only the dialog's own entry is cleared, so a dialog that registered later stays reachable.
    if (openDialog == this) openDialog = nullptr;
}

void SelectLoadALL::PushB_Action(int index) {
    model_.PushB_Action(index);
    done(index);
}

// The combo box is hidden and emptied first, so a kind without objects leaves no old list on
// screen. Otherwise only its height changes: Programs puts it at y = 40, with x unchanged.
void SelectLoadALL::BevB_Action(int index) {
    model_.BevB_Action(index);
    popM_->hide();
    popM_->clear();
    for (const std::string& row : model_.popupRows) popM_->addItem(QString::fromStdString(row));
    if (!model_.popupVisible) return;
    popM_->move(M::kPopM.left, model_.popupTop);
    popM_->setCurrentIndex(model_.popupSelected);
    popM_->show();
}

namespace LoadAllFlow {

void ShowMe(LoaderSteps& loader) { ShowMe(loader, &SelectLoadALL::SelectMode); }

}  // namespace LoadAllFlow
