/*
 * Shows a modal choice of load mode with a status line above its buttons, and answers with the
 * index of the button pressed. Buttons are built from the layout's table and stored by their
 * index; each click leaves that index in Value, which SelectMode reads after the modal loop ends.
 * The dialog is also registered as the single window of its type, which is how shown() finds it.
 */
#include "loaders/load_all/select_load_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "loaders/load_all/select_load_layout.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/windows/single_window.h"

namespace {

using SingleSelectLoad = Widgets::SingleWindow<SelectLoad>;

using platform::qrect;

}  // namespace

SelectLoad::SelectLoad() : ButtonsOnlyDialog(SelectLoadLayout::kTitle, SelectLoadLayout::kWidth, SelectLoadLayout::kHeight) {
    using namespace SelectLoadLayout;
    setObjectName("SelectLoad");
    QWidget* previous = nullptr;
    for (const SelectLoadLayout::Button& b : Buttons()) {
        // The caption goes in with its length, so it needs no terminating zero.
        auto* button = new QPushButton(QString::fromUtf8(b.caption.data(), static_cast<int>(b.caption.size())), this);
        button->setObjectName(QStringLiteral("PushB%1").arg(b.index));
        button->setGeometry(qrect(b.rect));
        QFont font = button->font();
        font.setPixelSize(kButtonPoints);
        button->setFont(font);
        button->setAutoDefault(false);
        button->setDefault(b.isDefault);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        // Tab order is chained pairwise, so focus follows the order of the table.
        if (previous) setTabOrder(previous, button);
        previous = button;
        buttons_[b.index] = button;
    }
    statO_ = new QLabel(kCaptionBefore, this);
    statO_->setObjectName("StatO");
    statO_->setGeometry(qrect(kStatO));
    statO_->setAlignment(Qt::AlignCenter);
    statO_->setWordWrap(false);
    QFont font = statO_->font();
    font.setPixelSize(kStatOPoints);
    statO_->setFont(font);
}

int SelectLoad::SelectMode(int /*mode*/, const std::string& caption) {
    platform::ModalDialog<SelectLoad> dialog(platform::adoptDialog, new SelectLoad);
    // Registered before exec, so shown() can find the dialog while the modal loop is running.
    SingleSelectLoad::adopt(dialog.get());
    dialog->statO_->setText(QString::fromStdString(caption));
    if (!dialog.exec()) return 0;
    return dialog->Value;
}

SelectLoad* SelectLoad::shown() { return SingleSelectLoad::existing(); }

QPushButton* SelectLoad::PushB(int index) const {
    return index >= 0 && index < 4 ? buttons_[index] : nullptr;
}

void SelectLoad::PushB_Action(int index) {
    // Value is set before accept() ends the loop, since SelectMode reads it right afterwards.
    Value = index;
    accept();
}
