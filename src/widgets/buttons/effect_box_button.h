#pragma once
// The effect-box button, 185 x 20 pixels: a caption and a type caption on a rack face. It shows
// pressed while a mouse button is held on it and while its window has latched it with SetValue(true);
// a click does not change the latch. It raises Click on a release inside it, edges included, and on
// Return or Enter while it has the focus. Setting Caption repaints; setting TypeCaption shows at the
// next repaint.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

class FxbButtonClass : public QWidget {
    Q_OBJECT

public:
    explicit FxbButtonClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(FxbButtonClass&)> Click;
    };
    Handlers handlers;

    bool mValue = false;  // latched pressed state (SetValue)
    bool mDown = false;   // a mouse button went down on the button and is not yet released

    // Set by the windows at design time; the face does not use them.
    QColor TextColor{0xFF, 0xFF, 0xFF};
    int FontSize = 10;
    int RC = 11;
    int GC = 24;
    int BC = 38;
    bool NotCentered = true;
    int FondOffset = 3;
    QByteArray DATA;
    QString iTalk;

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    QString TypeCaption() const { return mTypeCaption; }
    void setTypeCaption(const QString& typeCaption);

    void SetValue(bool value);
    // Deferred repaint of the whole button; `erase` changes nothing under Qt.
    void reDraw(bool erase);
    void InFocus() {}
    void Pic_Up(QPainter& g) const;
    void Pic_Dn(QPainter& g) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mCaption;
    QString mTypeCaption;
};
