#pragma once
// A skin-framed panel with a caption, the title band of an editor window. When it opens (when its
// window first polishes it, or earlier through Event_Open) it punches its whole look once into Gg,
// a picture of its own size: the panel skin chosen by Style and Kolor, then the caption. Every paint
// copies Gg. A window that wants more on the band sets PaintMore and paints into Gg from OpenME.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class MoonPanelClass : public QWidget {
    Q_OBJECT

public:
    explicit MoonPanelClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(MoonPanelClass&)> OpenME;  // raised after the open punch, if PaintMore
    };
    Handlers handlers;

    QString Caption;         // drawn in bold "Arial", the group caption colour, one line
    int Textsize = 0;        // caption size in points
    int CapLeft = 0;         // x of the caption's left end
    int CapTop = 0;          // y of the caption's baseline
    QImage Gg;               // the punched picture; null until the first Punch
    int Kolor = 0;           // with Style 0: 0 group frame, 1 full frame, other values no skin
    int Style = 0;           // 0 whole panel, 1 left part, 2 right part, other values no skin
    bool PaintMore = false;  // raise OpenME after the open punch
    int GlassAmt = 0;        // handed to the group frame, where it changes nothing

    // Punches Gg at the control's size, then raises OpenME if PaintMore. Runs once.
    void Event_Open();
    bool isOpen() const { return opened_; }

    // Replaces Gg with a new width x height picture holding the skin and the caption. `flag` has no
    // effect. Does not repaint.
    void Punch(int width, int height, bool flag);
    // Where the caption's letters lie in the panel; the window keeps its buttons off it.
    QRect captionRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void punchSkin();
    void drawCaption();
    QFont captionFont() const;

    bool opened_ = false;
};
