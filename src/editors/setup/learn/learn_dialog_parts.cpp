/*
 * Shared helpers that prepare a borderless dialog, create its buttons and labels and paint its
 * background. Created widgets belong to the parent passed in, which deletes them through Qt, so
 * callers may hold plain pointers.
 */
#include "editors/setup/learn/learn_dialog_parts.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "widgets/buttons/drawn_button.h"
#include "widgets/window_colours.h"
#include "widgets/windows/window_placement.h"

namespace LearnDialogParts {

// Sets flags, size and focus but no position; LearnDialogWindow::ShowMe centres the dialog when it
// is about to appear.
void makeDialog(QWidget& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setWindowTitle(QString());
    dialog.setFixedSize(width, height);
    dialog.setFocusPolicy(Qt::StrongFocus);
}

Button_Class* pushButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* button = new Button_Class(parent);
    button->Style = 3;
    button->FontSize = 11;
    button->Caption = caption;
    button->setGeometry(left, top, width, height);
    return button;
}

QLabel* label(QWidget* parent, const QString& text, QRgb colour, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    QFont font = l->font();
    font.setPointSize(12);
    l->setFont(font);
    l->setWordWrap(true);
    // QColor::name() gives the colour as #rrggbb, so 0x00FF00 becomes #00ff00 in the style sheet
    // and any alpha is lost.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(colour).name()));
    l->setGeometry(left, top, width, height);
    return l;
}

void paintFace(QWidget& dialog) {
    QPainter g(&dialog);
    g.fillRect(dialog.rect(), QColor(WindowColours::kPanelBackground));
}

}  // namespace LearnDialogParts
