/*
 * Shows the chain chooser as one window that is reused while it exists. ShowMe stores the context
 * and rebuilds the list from the model; a double click or the Select button leads to
 * chooseCurrent, which sends the current row's id with that context to Choose. The instance is
 * held in a QPointer, which turns null when the window is deleted, so the next FXSelect call
 * builds a new one.
 */
#include "editors/effects/effect_chain_selector_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/change_hub.h"
#include "platform/problem.h"

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 480;

QPointer<FXSelectWindow>& instance() {
    static QPointer<FXSelectWindow> window;
    return window;
}

}  // namespace

FXSelectWindow::FXSelectWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Closing deletes the window, whereas Hide keeps it with its list and context. A reference
    // obtained from FXSelect must not be held across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    value_ = new QLabel(this);
    list_ = new QListWidget(this);
    select_ = new QPushButton(QStringLiteral("Select"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(select_);
    column->addWidget(value_);
    column->addWidget(list_);
    column->addLayout(buttons);
    select_->setDefault(true);
    connect(select_, &QPushButton::clicked, this, &FXSelectWindow::chooseCurrent);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(list_, &QListWidget::itemDoubleClicked, this, &FXSelectWindow::chooseCurrent);
    changeHub().attach<CommandModule::EffectChainSelector>(this);
}

// Undoes the constructor's attach, so the hub is not left with a destroyed window.
FXSelectWindow::~FXSelectWindow() { changeHub().detach<CommandModule::EffectChainSelector>(this); }

void FXSelectWindow::ShowMe(int kind, int channel, int a, int chain) {
    context_ = {kind, channel, a, chain};
    setWindowTitle(QString::fromStdString(FXSelectModel::Title(kind, channel)));
    const std::string shown = FXSelectModel::ShownValue(kind);
    value_->setText(QString::fromStdString(shown));
    value_->setVisible(!shown.empty());
    list_->clear();
    for (const FXSelectModel::ChainRow& row : FXSelectModel::Chains()) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), list_);
        item->setData(Qt::UserRole, row.id);
    }
    // Has to follow the filling of the list, because it searches the items for the id.
    SetCur_Obj(chain);
    show();
    raise();
    activateWindow();
}

void FXSelectWindow::ShowModal() {
    show();
    raise();
    activateWindow();
}

void FXSelectWindow::SetCur_Obj(int id) {
    context_.chain = id;
    for (int i = 0; i < list_->count(); ++i) {
        // An id without a row, such as that of an unnamed chain, still goes into the context but
        // leaves the list's current row as it was.
        if (list_->item(i)->data(Qt::UserRole).toInt() == id) return list_->setCurrentRow(i);
    }
}

void FXSelectWindow::chooseCurrent() {
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return;
    const platform::Outcome chosen = FXSelectModel::Choose(context_, item->data(Qt::UserRole).toInt());
    if (platform::show(chosen)) close();  // a chain the slot refuses is told and the chooser stays
}

FXSelectWindow& FXSelect() {
    QPointer<FXSelectWindow>& window = instance();
    if (window.isNull()) window = new FXSelectWindow;
    return *window;
}

// Deleting null does nothing, so this may be called when no chooser exists.
void releaseFXSelect() { delete instance().data(); }
