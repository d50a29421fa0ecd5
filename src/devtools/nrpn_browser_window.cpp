#include "devtools/nrpn_browser_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstddef>

#include "devtools/developer_window_makers.h"
#include "editing/core/instrument/instrument_sends.h"

namespace NrpnBrowser {

namespace {

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }

void sendMessage(const Message& m) {
    InstrumentSends::SendParameterChange(m.channel, m.object, m.sub, m.a1, m.a2, m.a3, m.high, m.low);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const platform::Rect& place) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(toQRect(place));
    return label;
}

}  // namespace

NrpnBrowserWindow::NrpnBrowserWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      model_(&sendMessage) {
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    makeLabel(this, "StaticText4", "Channel:", kChannelLabel);
    chnBox_ = new QComboBox(this);
    chnBox_->setObjectName("ChnBox");
    chnBox_->setGeometry(toQRect(kChnBox));
    ChnBox_Open();
    connect(chnBox_, &QComboBox::currentIndexChanged, this, [this](int row) { model_.ChnBox_Change(row); });

    for (int row = 0; row < kRows; ++row) {
        const FieldRow& field = kFieldRows[static_cast<std::size_t>(row)];
        makeLabel(this, field.labelName, field.label, LabelPlace(row));

        auto* box = new QLineEdit(QString::fromStdString(model_.text(row)), this);
        box->setObjectName("TP");
        box->setProperty("index", row);
        box->setGeometry(toQRect(BoxPlace(row)));
        connect(box, &QLineEdit::textEdited, this,
                [this, row](const QString& text) { model_.TP_TextChanged(row, text.toStdString()); });
        connect(box, &QLineEdit::returnPressed, this, [this, row] { TP_Return(row); });
        tp_[static_cast<std::size_t>(row)] = box;

        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName("ScrollP");
        bar->setProperty("index", row);
        bar->setGeometry(toQRect(BarPlace(row)));
        bar->setRange(field.min, field.max);
        bar->setValue(model_.position(row));
        bar->setSingleStep(kLineStep);
        bar->setPageStep(kPageStep);
        bar->setTracking(true);
        connect(bar, &QScrollBar::valueChanged, this, [this, row](int value) { ScrollP_ValueChanged(row, value); });
        scrollP_[static_cast<std::size_t>(row)] = bar;
    }

    send_ = new QPushButton(QStringLiteral("Send"), this);
    send_->setObjectName("BevelButton1");
    send_->setGeometry(toQRect(kSendButton));
    connect(send_, &QPushButton::clicked, this, [this] { model_.BevelButton1_Action(); });
}

QLineEdit* NrpnBrowserWindow::TP(int row) const {
    return row >= 0 && row < kRows ? tp_[static_cast<std::size_t>(row)] : nullptr;
}

QScrollBar* NrpnBrowserWindow::ScrollP(int row) const {
    return row >= 0 && row < kRows ? scrollP_[static_cast<std::size_t>(row)] : nullptr;
}

void NrpnBrowserWindow::ChnBox_Open() {
    chnBox_->clear();
    for (const std::string& row : ChannelRows()) chnBox_->addItem(QString::fromStdString(row));
    chnBox_->setCurrentIndex(0);
}

void NrpnBrowserWindow::ScrollP_ValueChanged(int row, int value) {
    if (model_.ScrollP_ValueChanged(row, value)) showRow(row);
}

void NrpnBrowserWindow::TP_Return(int row) {
    if (model_.TP_Return(row)) showRow(row);
}

// The box and the bar show the model's row; a bar set to where it stands raises no change.
void NrpnBrowserWindow::showRow(int row) {
    QLineEdit* box = tp_[static_cast<std::size_t>(row)];
    box->setText(QString::fromStdString(model_.text(row)));
    QScrollBar* bar = scrollP_[static_cast<std::size_t>(row)];
    if (bar->value() != model_.position(row)) bar->setValue(model_.position(row));
}

}  // namespace NrpnBrowser

namespace Devtools {

QWidget* makeNRPNORAMA() { return new NrpnBrowser::NrpnBrowserWindow; }

}  // namespace Devtools
