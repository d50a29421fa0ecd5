#pragma once
// Three drawn one-line captions in "Arial":
// - LabelClass: a label on a colour fill, the LCD picture, a bordered box with cut corners, or a
//   cleared background, optionally centred, raising Click on a release inside it (edges included);
// - StatClass: a see-through status caption, text at x = 4, optionally wrapped onto further lines,
//   as many as it needs or at most MaxLines, the last of them cut short with an ellipsis;
// - MixCatClass: the mixer's category caption, centred on the MixCat plate.
// Text sits at its left x and its baseline (size + 1, or 11 for the mixer caption).
//
// A centred label is placed by the measured width of its text in its own font, on open and on
// every caption set alike, so the same caption never moves and any text is centred truly.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class LabelClass : public QWidget {
    Q_OBJECT

public:
    explicit LabelClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(LabelClass&)> Click;
        std::function<void(LabelClass&, QPainter&)> PaintMore;
    };
    Handlers handlers;

    QString mCaption;
    QColor TextColor{Qt::black};
    QColor BackColor{Qt::black};
    bool Bold = false;
    int FontSize = 0;
    bool HasBorder = false;
    int CapLeft = 0;
    bool Centered = false;
    bool HasBackGround = false;
    bool ClearBack = false;

    QString Caption() const { return mCaption; }
    void setCaption(const QString& text);
    void Event_Open();
    void reDraw(bool erase);
    void PaintMe(QPainter& g);

    // The left end of a centred text of `textWidth` pixels in a label `width` wide.
    static int centredLeft(int width, int textWidth) { return (width - textWidth) / 2; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont textFont() const;
    void placeCaption();
    void DrawLCD(QPainter& g);
    void DrawBorder(QPainter& g);

    bool opened_ = false;
};

class StatClass : public QWidget {
    Q_OBJECT

public:
    explicit StatClass(QWidget* parent = nullptr);

    QString mCaption;
    QColor TextColor{Qt::black};
    int FontSize = 0;
    bool Centered = false;  // kept for the window; the caption always starts at x = 4
    bool Wrap = false;      // a caption wider than the label goes on over further lines
    int MaxLines = 0;       // with Wrap, the most lines drawn (0: as many as the caption needs)

    QString Caption() const { return mCaption; }
    // The lines drawn: the caption as one, or with Wrap broken to the label's width (its line breaks
    // kept) unless the label is too narrow to hold a few words, none when empty. Past MaxLines the
    // last line drawn ends in an ellipsis.
    QStringList ShownLines() const;
    // Whether the lines drawn hold the whole caption.
    bool ShowsWhole() const;
    // The height the lines drawn take; the owner makes the label as high.
    int neededHeight() const;
    void setCaption(const QString& text);
    void reDraw(bool erase);
    void PaintMe(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The last caption broken into lines, with what the breaking depended on: the bar asks for the
    // lines several times over (to measure, then to paint) while they stay the same.
    struct WrappedCaption {
        QString caption;
        int width = -1;
        int fontSize = -1;
        int maxLines = -1;
        QStringList lines;
        bool whole = true;
    };
    mutable WrappedCaption wrapped_;
};

class MixCatClass : public QWidget {
    Q_OBJECT

public:
    explicit MixCatClass(QWidget* parent = nullptr);

    QString CatCap;

    // Shows `text` on the plate; the text it shows already repaints nothing.
    void SetCatCap(const QString& text);
    void reDraw(bool erase);
    // The x at which the caption starts: centred by its measured width, negative when wider.
    int captionLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
