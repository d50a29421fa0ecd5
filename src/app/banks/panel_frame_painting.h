#pragma once
// What the main window's small button panels paint behind their buttons: a rounded outline in
// the panels' frame colour and, where the panel has one, its title in the top row.

class QPainter;
class QRect;
class QString;
class Button_Class;
class QWidget;

namespace app::PanelFrame {

// The outline of `area` (0, 0, width - 1, height - 1) with corner arcs of 16 by 16 pixels.
void paintOutline(QPainter& g, const QRect& area);
// The title ("Category:", "View:") in Arial 11 with its baseline at (14, 21).
void paintTitle(QPainter& g, const QString& title);

// A drawn button of the panels: placed, styled and opened; it takes the keyboard focus (a tab stop)
// when `focus` is true.
Button_Class* makeButton(QWidget* panel, int left, int top, int width, const QString& caption, int style,
                         int fontSize, bool focus);

}  // namespace app::PanelFrame
