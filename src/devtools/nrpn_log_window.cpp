#include "devtools/nrpn_log_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include "devtools/developer_window_makers.h"

namespace Devtools {

namespace {

constexpr int kLogListHeight = 231;
constexpr int kLogButtonWidth = 87;
constexpr int kLogButtonHeight = 22;
constexpr int kLogButtonTop = 254;
constexpr int kCopyLeft = ParameterLogWindow::kWidth - kLogButtonWidth - 16;
constexpr int kClearLeft = kCopyLeft - kLogButtonWidth - 12;

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, kLogButtonTop, kLogButtonWidth, kLogButtonHeight);
    return button;
}

}  // namespace

ParameterLogWindow::ParameterLogWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      list_(new QListWidget(this)),
      clear_(makeButton(this, "BevelButton2", "Clear", kClearLeft)),
      copy_(makeButton(this, "BevelButton1", "Copy to Clipbd", kCopyLeft)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("NRPNs");
    resize(kWidth, kHeight);

    list_->setObjectName("ListN");
    list_->setGeometry(0, 0, kWidth, kLogListHeight);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setFrameShape(QFrame::StyledPanel);

    connect(clear_, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(copy_, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    redraw_.setSingleShot(true);
    redraw_.setInterval(kRedrawDelayMs);
    connect(&redraw_, &QTimer::timeout, this, [this] { ShowNewRows(); });
}

void ParameterLogWindow::ShowMe(int channel, int object, int sub, int address1, int address2, int address3,
                                int high, int low) {
    model_.ShowMe(channel, object, sub, address1, address2, address3, high, low);
    if (!redraw_.isActive()) redraw_.start();
}

void ParameterLogWindow::ShowNewRows() {
    redraw_.stop();
    const std::size_t gone = model_.dropped() - shownDropped_;
    shownDropped_ = model_.dropped();
    if (gone >= static_cast<std::size_t>(list_->count())) {
        list_->clear();
    } else {
        for (std::size_t i = 0; i < gone; ++i) delete list_->takeItem(0);
    }
    const auto& rows = model_.rows();
    for (std::size_t i = static_cast<std::size_t>(list_->count()); i < rows.size(); ++i) {
        list_->addItem(QString::fromStdString(rows[i]));
    }
}

void ParameterLogWindow::BevelButton2_Action() {
    redraw_.stop();
    model_.Clear();
    shownDropped_ = 0;
    list_->clear();
}

void ParameterLogWindow::BevelButton1_Action() {
    if (model_.rows().empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(model_.ClipboardText()));
}

void ParameterLogWindow::showEvent(QShowEvent* event) {
    attached_ = changeHub().subscribe({Subject::ParameterMessageLog}, [](const Change&) {});
    QWidget::showEvent(event);
}

void ParameterLogWindow::closeEvent(QCloseEvent* event) {
    attached_.reset();
    QWidget::closeEvent(event);
}

QWidget* makeDebNRPN() { return new ParameterLogWindow; }

}  // namespace Devtools
