#pragma once
// A thin progress strip that windows advance while they scan or send many objects: one 2-pixel
// segment, light on its top and bottom rows and darker between, at VAlue x Multip. It draws nothing
// else (it is see-through), raises no events and takes no input. Layouts make it 6 pixels high.
// It lives in Widgets, apart from the walks' progress interface of the same name in editing.

#include <QColor>
#include <QWidget>

#include "widgets/edit/progress_bar_model.h"

namespace Widgets {

class PBarClass : public QWidget {
    Q_OBJECT

public:
    explicit PBarClass(QWidget* parent = nullptr);

    QColor Forecolor{0, 0, 0};  // the segment's top and bottom rows
    QColor BAckColor{0, 0, 0};  // the segment's four inner rows

    int VAlue() const { return model_.VAlue; }
    int Multip() const { return model_.Multip; }
    void setMultip(int pixelsPerStep) { model_.Multip = pixelsPerStep; }

    // Takes a new position. A hidden bar keeps it and shows it when shown; an unchanged value asks
    // for no repaint.
    void SetValue(int value);
    // Asks for a repaint of the segment where it is; the value stays.
    void Reset();
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressBarModel model_;
};

}  // namespace Widgets
