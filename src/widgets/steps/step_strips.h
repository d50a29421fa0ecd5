#pragma once
// The canvases of the three strips beside the step sliders, each over its model in
// step_strips_model.h:
// - PatGridClass: the step lights, drawn from the skin's light pictures on every paint, with no
//   background of their own; a press raises Click(row, col) and takes no drag;
// - SlidButClass: the arrow buttons on a dark strip, kept in an off-screen buffer; Click(step) at
//   the press, MouseUpAct(step) at the release;
// - SlidLabClass: white captions on black, one 16 x 11 cell a step, kept in a face made when the
//   strip first shows.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

#include "widgets/steps/step_strips_model.h"

class QPainter;

namespace Widgets {

class PatGridClass : public QWidget {
    Q_OBJECT

public:
    explicit PatGridClass(QWidget* parent = nullptr);

    std::function<void(int row, int col)> Click;

    PatGridModel& lights() { return model_; }
    const PatGridModel& lights() const { return model_; }

    void SetValue(int row, int col, int state) { model_.SetValue(row, col, state); }
    void ChangeCols(int n) { model_.ChangeCols(n); }
    void PaintMe(QPainter& g);
    void PaintStep(QPainter& g, int row, int col);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PatGridModel model_;
};

class SlidButClass : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb kStripColour = 0x323438;

    explicit SlidButClass(QWidget* parent = nullptr, int orient = 0);

    std::function<void(int step)> Click;
    std::function<void(int step)> MouseUpAct;

    SlidButModel& buttons() { return model_; }
    const SlidButModel& buttons() const { return model_; }

    void ChangeCols(int n) { model_.ChangeCols(n); }
    void PaintMe() { model_.PaintMe(); }
    void PaintStep(int step, bool pressed, bool show);
    void reDrawRect(int x, int y, int w, int h, bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeBuffer();

    SlidButModel model_;
    QImage BUFF;
    int gWidth = 0;
    int gHeight = 0;
};

class SlidLabClass : public QWidget {
    Q_OBJECT

public:
    explicit SlidLabClass(QWidget* parent = nullptr);

    SlidLabModel& labels() { return model_; }
    const SlidLabModel& labels() const { return model_; }

    void SetCaption(int step, const QString& text);
    void ChangeCols(int n) { model_.ChangeCols(n); }
    void reDraw(bool erase);

    const QImage& face() const { return GG; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void open();

    SlidLabModel model_;
    QImage GG;
    QImage GS;
};

}  // namespace Widgets
