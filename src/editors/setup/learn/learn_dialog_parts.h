#pragma once
// The pieces both learn dialogs are made of: their dark face, their push buttons and labels, and
// the window flags and placement of a borderless dialog that opens in the middle of the screen.

#include <QColor>
#include <QString>

class Button_Class;
class QLabel;
class QWidget;

namespace LearnDialogParts {

// Borderless, not resizable, at its own size, in the middle of the main screen.
void makeDialog(QWidget& dialog, int width, int height);
Button_Class* pushButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
QLabel* label(QWidget* parent, const QString& text, QRgb colour, int left, int top, int width, int height);
void paintFace(QWidget& dialog);

}  // namespace LearnDialogParts
