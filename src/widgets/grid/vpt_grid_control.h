#pragma once
// VptGridControl: the owner-drawn table of the info window. The model (VptGridModel) holds the
// columns, the selection, the scroll state and the press cycle; this canvas paints it through a
// frame buffer (PicBuf) and one cell picture per column (CellPic), and hands it the pointer, the
// wheel, the keys and the focus. Cell texts come from the model's GetCaption; the host paints every
// slider cell itself through GetPicture, on a painter that draws into that column's CellPic.

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

#include "widgets/grid/vpt_grid_model.h"

class QPainter;

namespace Widgets {

class VptGridControl : public QWidget {
public:
    explicit VptGridControl(QWidget* parent = nullptr);

    VptGridModel& model() { return model_; }
    const VptGridModel& model() const { return model_; }

    // Paints the whole slider cell of (column, row), background included, ColWidth(column) x
    // RowHeight pixels from the painter's origin. Without it a slider cell keeps what CellPic held.
    std::function<void(QPainter& g, int column, int row)> GetPicture;

    // Lays the columns out and makes each column's cell picture; no repaint of its own.
    void Initialize(const std::vector<int>& widths, int count);
    void SetValue(int row, bool scroll);
    int GetValue() const { return model_.GetValue(); }
    void SetRow(int row);
    void Increment(int step);
    void TopIndex(int top);
    int CalculateTopInd();
    // Sets the control's height to whole rows within height.
    void ResizeMe(int height, int width);
    void reDraw(bool erase);
    void SuV_Drag(int y);
    void UpdateSlider() {}

    // A pressed and a raised cell face from colour set `set` of RGB_C, for hosts.
    void PicDn(QPainter& g, int set, int left, int top, int width, int height) const;
    void PicUp(QPainter& g, int set, int left, int top, int width, int height) const;

    // The painting steps: the cell area through PicBuf, one cell into PicBuf, the scroll strip.
    void RePaint(QPainter& g);
    void DrawCell(int column, int row, bool selected, int y);
    void DrawSliderH(int column, int row, int y);
    void Suv_Repaint(QPainter& g);

    // Draws the cell of (column, row) into PicBuf and puts just that rectangle on screen at once,
    // without composing the rest of the cell area again. Does nothing for a row out of view.
    void RefreshCell(int column, int row);

    // The pictures a host may draw into between paints.
    QImage& CellPic(int column);
    QImage& PicBuf() { return picBuf_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The model works in the control's current size, also before the control is first shown.
    void syncSize();
    void drawCaption(QPainter& g, int column, int row, bool selected, int x, int baseline);
    void gridLines(QPainter& g, int last);

    VptGridModel model_;
    std::vector<QImage> cellPic_;
    QImage picBuf_;
    bool bufferCurrent_ = false;  // a paint shows PicBuf as it is, without composing it anew
    bool pressTaken_ = false;
};

}  // namespace Widgets
