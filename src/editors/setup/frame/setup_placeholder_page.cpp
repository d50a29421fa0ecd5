#include "editors/setup/frame/setup_placeholder_page.h"

#include <QFont>
#include <QPainter>

#include "widgets/controls/panel_painting.h"

namespace SetupEditor {

namespace {

constexpr QRgb kFrame = 0x3A4A55;
constexpr QRgb kText = 0xBBF3FD;
constexpr int kTextSize = 13;

}  // namespace

PlaceholderPage::PlaceholderPage(const QString& title, const Rect& restored, const Rect& hidden, QWidget* parent)
    : QWidget(parent), title_(title), restored_(restored), hidden_(hidden) {
    resize(restored.width, restored.height);
}

void PlaceholderPage::Update(int argument) {
    ++updates_;
    argument_ = argument;
    update();
}

void PlaceholderPage::RestoreMe() {
    setGeometry(restored_.left, restored_.top, restored_.width, restored_.height);
    setVisible(true);
}

void PlaceholderPage::HideMe() {
    setVisible(false);
    setGeometry(hidden_.left, hidden_.top, hidden_.width, hidden_.height);
}

void PlaceholderPage::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    g.setPen(QColor(kFrame));
    g.drawRect(0, 0, width() - 1, height() - 1);
    QFont font("Arial");
    font.setPixelSize(kTextSize);
    g.setFont(font);
    g.setPen(QColor(kText));
    g.drawText(rect().adjusted(10, 8, -10, -8), Qt::AlignLeft | Qt::AlignTop,
               title_ + " page, zone " + QString::number(ZIndex + 1));
}

}  // namespace SetupEditor
