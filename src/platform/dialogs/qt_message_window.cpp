// The message window's Qt dialog.

#include "platform/dialogs/qt_message_window.h"
#include "platform/dialogs/qt_modal_loop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace platform {

namespace {

struct ButtonPlace {
    const char* caption;
    int left;
};

// By index: Cancel, Yes, No; from left to right they read No, Yes, Cancel.
constexpr std::array<ButtonPlace, 3> kButtons = {{{"Cancel", 346}, {"Yes", 254}, {"No", 162}}};
constexpr int kButtonTop = 54;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 20;
constexpr int kFontPoints = 12;

QFont systemFont() {
    QFont font = QApplication::font();
    font.setPointSize(kFontPoints);
    return font;
}

// Texts of the program may break lines with CR alone; Qt needs LF.
QString shownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

MessageWindowDialog::MessageWindowDialog(const std::string& text, bool withNo, QWidget* parent,
                                         const std::string& title)
    : QDialog(parent) {
    setWindowTitle(QString::fromStdString(title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(453, 87);
    setModal(true);

    stat_ = new QLabel(this);
    stat_->setGeometry(20, 6, 413, 35);
    stat_->setTextFormat(Qt::PlainText);  // names in the text may come from outside
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setWordWrap(true);
    stat_->setFont(systemFont());
    stat_->setStyleSheet("color: black;");
    stat_->setText(shownText(text));

    for (std::size_t index = 0; index < kButtons.size(); ++index) {
        auto* button = new QPushButton(kButtons[index].caption, this);
        button->setGeometry(kButtons[index].left, kButtonTop, kButtonWidth, kButtonHeight);
        button->setFont(systemFont());
        button->setAutoDefault(false);  // Return presses the default button wherever the focus is
        const int answer = static_cast<int>(index);
        connect(button, &QPushButton::clicked, this, [this, answer] { PushB_Action(answer); });
        buttons_[index] = button;
    }
    buttons_[0]->setDefault(true);
    buttons_[2]->setVisible(withNo);
    setTabOrder(buttons_[0], buttons_[2]);
    setTabOrder(buttons_[2], buttons_[1]);
}

// Escape answers "Cancel", as its button would.
void MessageWindowDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        PushB_Action(0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageWindowDialog::PushB_Action(int index) {
    pressed_ = index;
    accept();
}

std::optional<int> showMessageWindow(const std::string& text, bool withNo, const std::string& title) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    ModalDialog<MessageWindowDialog> box(text, withNo, QApplication::activeWindow(), title);
    if (!box.exec()) return std::nullopt;
    return box->pressed();
}

}  // namespace platform
