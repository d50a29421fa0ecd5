#pragma once
// A stand-in for the text the editor's main window shows at start-up with the factory data and no
// instrument, for a variant of the minimal program that pays what that text costs Qt and nothing
// else. The counts are the main window's, less what the minimal program's own menu bar and line
// already cost: the same eight font sizes and weights (so as many font engines are set up), 130
// runs of the window's own words painted, 82 of them measured first as the buttons centre their
// captions, about 800 glyphs. What the variant costs over the plain minimal program is the floor
// that the main window's text alone sets.

#include <QWidget>

namespace bench_child {

class MainWindowText : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace bench_child
