#pragma once
// The row of effect parameter controls as a widget: it paints its model into an off-screen picture
// (BUFF) and copies that to the screen in one draw, hands the model the pointer, the wheel and the
// arrow keys, and raises the model's events as signals carrying the control index. The host calls
// Initialize from its own open handling, answers MakeEraser with SetLabP, and shows values with
// SetValue.
//
// PopCnt(i, host) opens the value picker `CntCnt` with kind "MAFX" over control i: the picker reads
// that control's value, text and scale flag and hands a chosen value back through PutValue(i, v).

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <optional>

#include "widgets/paramcontrols/shared/par_control_row_model.h"
#include "widgets/pickers/picker_target.h"

namespace ParamControls {

class ParControlRow : public QWidget, public ParControlRowModel {
    Q_OBJECT

public:
    explicit ParControlRow(QWidget* parent = nullptr);

    void Initialize();
    // The host's answer to MakeEraser: the picture drawn behind every value text.
    void SetLabP(const QImage& picture);
    // Opens the value picker over control i inside the host window; false where none opens.
    bool PopCnt(int i, QWidget* host);

    int controlHeight() const override { return height(); }
    Size ledSize() const override;
    void reDraw(bool erase) override;
    void reDrawRect(int x, int y, int w, int h, bool erase) override;
    void repaintNow() override { repaint(); }

    // The value background as Initialize, DrawBevel or the host set it up.
    QImage labPicture() const;
    // The off-screen picture of the whole row as the last paint left it.
    const QImage& buffer() const { return BUFF; }
    // The value control i's strip was last drawn into the picture with (its knob or slider and its
    // value text); nothing before its first drawing. A test reads it as the row paints to know what
    // the screen shows.
    std::optional<int> drawnValueOf(int i) const;

    // Painting into the off-screen picture's surface.
    void PaintBack(QPainter& g);
    void Repaint(QPainter& g, int i);
    void SetCaption(QPainter& g, int i, const std::string& text);
    void SetFXCaption(QPainter& g, int i, int id);
    void ValueLab(QPainter& g, int i, const std::string& text);
    void PaintKnob(QPainter& g, int i);
    void PaintSlidV(QPainter& g, int i);
    void PaintLed(QPainter& g, int i);
    void DrawMe(QPainter& /*g*/) {}

signals:
    void ValueChanged(int index, int value);
    void ShowMenu();
    void MakeEraser(int width, int height);
    void Click_FX(int index);
    void Pop_Cnt(int index);

protected:
    void raiseValueChanged(int i, int v) override { emit ValueChanged(i, v); }
    void raiseShowMenu() override { emit ShowMenu(); }
    void raiseMakeEraser(int w, int h) override { emit MakeEraser(w, h); }
    void raiseClickFX(int i) override { emit Click_FX(i); }
    void raisePopCnt(int i) override { emit Pop_Cnt(i); }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One control of the row as the value picker sees it.
    class Column : public PickerTarget {
    public:
        explicit Column(ParControlRow& row) : row_(row) {}
        int index = 0;
        std::int64_t pickerValue() const override;
        std::string pickerValueText() const override;
        std::int64_t pickerMin() const override { return row_.Min; }
        std::int64_t pickerMax() const override { return row_.Max; }
        void PutValue(std::int64_t value) override { row_.PutValue(index, value); }
        PickerTargetDetails pickerDetails() const override;

    private:
        ParControlRow& row_;
    };

    void init_BUFF();

    QImage BUFF;
    Cells<std::optional<int>> drawnValues_{};
    int gwidth = 0;
    int gHeight = 0;
    QImage hostLabP_;
    Column column_{*this};
    bool pressTaken_ = false;
};

}  // namespace ParamControls
