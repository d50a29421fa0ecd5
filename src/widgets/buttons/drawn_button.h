#pragma once
// The push button of every window: a widget that paints itself in one of two looks, the bevelled
// gradient look (styles below 100) or a three-piece skin (styles 100 and above), released or pressed.
// It shows pressed while a mouse button is held on it and while its window has latched it with
// SetValue(true). It raises Click on a release inside it and on Return or Enter while it has the
// focus, and tells its window when the pointer enters and leaves it.
//
// The window sets the properties before the button opens. The button opens once, when its window is
// first polished (shown or grabbed), or earlier through Event_Open: it applies the colour set of its
// Style and then raises OpenMe, where the window may change colours, caption or picture.
//
// Every paint draws the whole face afresh at the screen's scale: the gradient look straight onto the
// button, the skin look in an off-screen picture of the button's size copied in one operation.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

#include "widgets/buttons/window_sizes.h"
#include "widgets/drawing/bevel_faces.h"

class QPainter;

class Button_Class : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBrisaStyle = 100;  // styles from here on use the skin look
    static constexpr int kCloseStyle = 5;    // the dialogs' closing button: "Close", 52 wide
    static constexpr int kCloseWidth = WindowSizes::kOkWidth;

    explicit Button_Class(QWidget* parent = nullptr);

    // What the window that places the button does on its events; an event without a handler does
    // nothing. Each handler receives the button that raised the event.
    struct Handlers {
        std::function<void(Button_Class&)> Click;
        std::function<void(Button_Class&)> OpenMe;
        std::function<void(Button_Class&)> Mouse_Enter;
        std::function<void(Button_Class&)> Mouse_Exit;
    };
    Handlers handlers;

    QString Caption;             // drawn when the button shows no picture; spoken by InFocus
    QColor TextColor{0, 0, 0};   // replaced at open by the colour set
    bool Bold = false;           // bold caption in the gradient look
    int FontSize = 0;            // text size, which also places the baseline; 0 draws at 12
    bool NotCentered = false;    // gradient look: caption at x = 6 instead of centred
    int RC = 0;                  // base colour of the gradient look; replaced at open by the colour set
    int GC = 0;
    int BC = 0;
    bool mValue = false;         // latched pressed state (SetValue)
    bool mDown = false;          // a mouse button went down on the button and is not yet released
    int TranID = 0;              // text identifier kept for the window
    int CurX = 0;                // point of the last release, in the button's own coordinates
    int CurY = 0;
    bool HasPicture = false;     // gradient look: Image instead of the caption
    QImage Image;                // nothing is drawn while it is null
    int FunctionType = 0;        // action code the window reads in its Click handler
    int Style = 0;               // colour set and look

    // Applies the colour set of Style, then raises OpenMe. Runs once; later calls do nothing.
    void Event_Open();
    bool isOpen() const { return opened_; }

    // Latches the pressed look on or off and asks for a repaint.
    void SetValue(bool value);
    // Asks for a repaint of the whole button. Qt repaints what lies under a see-through widget by
    // itself, so `erase` changes nothing.
    void reDraw(bool erase);
    // Speaks the caption.
    void InFocus();

    // The released or the pressed face, painted into `g` at (0, 0).
    void PicUP(QPainter& g);
    void PicDn(QPainter& g);
    void Draw_Normal_Up(QPainter& g);
    void Draw_Normal_Dn(QPainter& g);
    void Draw_Brisa_Up(QPainter& g);
    void Draw_Brisa_Dn(QPainter& g);

    // The colour set of Style: RC, GC, BC and TextColor (style 5 also sets the caption "Close" and the
    // width 52). Set_But_RGB applies this edition's set, which is the one Set_But_RGB_ZRN and
    // Set_But_RGB_Common apply.
    void Set_But_RGB();
    void Set_But_RGB_ZRN();
    void Set_But_RGB_Common();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void raiseEvent(const std::function<void(Button_Class&)>& handler);
    QImage newFace(const QPainter& g) const;
    Widgets::BevelFaces::Base faceBase() const;
    void drawNormalContent(QPainter& p, int shift);
    void drawBrisa(QPainter& g, bool pressed);
    void drawCaption(QPainter& p, bool bold, int x, int baseline) const;
    int centredCaptionX(bool bold) const;

    bool opened_ = false;
};

// The "OK" or "Close" button that closes a window or dialog: the close style at `place`, font 11,
// light text on a dark body, never taking the focus. It keeps `caption` through the open, where the
// style would name it "Close"; a click runs `onClick` (nothing when it is empty).
Button_Class* makeCloseButton(QWidget* parent, const QRect& place, const QString& caption,
                              std::function<void()> onClick);
