#pragma once
// FXChainPanel, the chain map of the effect chain editor: the chain's boxes as slots joined by a
// white line, each slot with its box's caption (editState().ChainMapCaption: the type code of the
// box's effect in capitals), up to 8 in one row and 9 to 16 in two. It draws into a picture of its
// own size, kept between paints: setChain redraws the picture for a box count, SetCaption one
// slot's caption. A press and release on a slot raise Click with the box, a contextual press
// PopUp with the box and the point in the host's coordinates; a press beside every slot is not
// taken. The geometry is ChainMapModel's (effect_chain_map_model.h).

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

class FXChainPanel : public QWidget {
    Q_OBJECT

public:
    explicit FXChainPanel(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(int box)> Click;
        std::function<void(int box, int x, int y)> PopUp;
    };
    Handlers handlers;

    // The number of boxes drawn last.
    int NoOfFX() const { return noOfFX_; }
    // Draws the chain of n boxes into the picture and repaints; before the first paint it only
    // keeps n, which the first paint draws.
    void setChain(int boxes);
    // Draws the chain of n boxes with g; keeps n as the count drawn.
    void DrawChain(QPainter& g, int boxes);
    // Draws slot `box` again with its present caption and repaints its caption area; nothing for a
    // box at or beyond NoOfFX or before the first paint.
    void SetCaption(int box);
    // The box under the point, or -1.
    int FindBev(int x, int y) const;
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int width, int height, bool erase);

    // The picture as drawn (null before the first paint).
    const QImage& picture() const { return buffer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawSlot(QPainter& g, int box);
    void clearBuffer();

    int noOfFX_ = 0;
    QImage buffer_;
    bool pressed_ = false;
};
