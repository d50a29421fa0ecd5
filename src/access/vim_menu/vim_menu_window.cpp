/*
 * Puts the menu model on screen: selection changes, double clicks, keys and focus in the list
 * become model calls carrying the selected row, and the model answers through the MenuWindow
 * methods that fill, show, hide and close the box. ShowMenu gets hold of a window first, then lets
 * the model drive it. Closing marks the window at once but leaves its deletion to Qt's event loop.
 */
#include "access/vim_menu/vim_menu_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>

#include "widgets/windows/single_window.h"

namespace VIMmenu {

namespace {

using SingleVIMmenuWindow = Widgets::SingleWindow<VIMmenuWindow>;

// The key as the model reads it: Return and Enter as a carriage return, Escape as ESC, any other
// key as its text.
std::string keyText(const QKeyEvent& event) {
    // Both enter keys are told by key code, so they read alike whatever text the platform gives
    // them; a key without text, such as an arrow, yields an empty string.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\r";
        case Qt::Key_Escape: return "\x1b";
        default: return event.text().toStdString();
    }
}

}  // namespace

VIMmenuWindow::VIMmenuWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Menu"));
    setFixedSize(kSize, kSize);
    list_ = new QListWidget(this);
    list_->setGeometry(0, 0, kSize, kSize);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setFocusPolicy(Qt::StrongFocus);
    // The focused list receives key presses before its parent, so the filter lets the model take a
    // key before the list acts on it.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_) model_.ListB_Change(selectedRow());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { model_.ListB_DoubleClick(selectedRow()); });
}

VIMmenuWindow::~VIMmenuWindow() = default;

int VIMmenuWindow::selectedRow() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void VIMmenuWindow::ShowRows(const std::vector<std::string>& rows) {
    // Clearing a list that has a selected row changes the selection; the flag keeps that signal
    // from reaching ListB_Change.
    filling_ = true;
    list_->clear();
    for (const std::string& row : rows) list_->addItem(QString::fromStdString(row));
    filling_ = false;
}

void VIMmenuWindow::ShowWindow() {
    show();
    raise();
    activateWindow();
    // Once the window is active, the resulting FocusIn passes through eventFilter and calls
    // ListB_GotFocus.
    list_->setFocus(Qt::OtherFocusReason);
}

void VIMmenuWindow::HideWindow() { hide(); }

void VIMmenuWindow::CloseWindow() { close(); }

bool VIMmenuWindow::keyDown(QKeyEvent* event) { return model_.Event_KeyDown(keyText(*event), selectedRow()); }

bool VIMmenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_) {
        if (event->type() == QEvent::KeyPress && keyDown(static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::FocusIn) model_.ListB_GotFocus(selectedRow());
    }
    return QWidget::eventFilter(watched, event);
}

void VIMmenuWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

void VIMmenuWindow::keyPressEvent(QKeyEvent* event) {
    if (!keyDown(event)) QWidget::keyPressEvent(event);
}

void VIMmenuWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event comes for gaining and losing activation alike; only a loss while still visible is
    // reported.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) model_.Event_Deactivate();
}

VIMmenuWindow& VIMmenuInstance() {
    // A window closed a moment ago is still waiting for its deletion, which would take a menu
    // shown in it with it.
    if (VIMmenuWindow* closing = SingleVIMmenuWindow::existing(); closing != nullptr && closing->Closed()) delete closing;
    return SingleVIMmenuWindow::get([] { return new VIMmenuWindow(); });
}

VIMmenuWindow* existing() { return SingleVIMmenuWindow::existing(); }

void release() { SingleVIMmenuWindow::release(); }

void ShowMenu(const std::string& kind, int number) { VIMmenuInstance().model().ShowMenu(kind, number); }

}  // namespace VIMmenu
