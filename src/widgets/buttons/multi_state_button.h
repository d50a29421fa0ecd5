#pragma once
// The multi-state value button of the effects pages, 34 x 11 pixels: it shows the routing choice
// `Value` of its kind `TypeX` as a picture that carries the caption, and a click steps to the next
// choice (widgets/buttons/multi_state_button_model.h) and raises ChangeValue with it; the host stores and
// sends the value. SetValue shows a value from elsewhere and raises nothing.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QPainter;

class ButtonComClass : public QWidget {
    Q_OBJECT

public:
    explicit ButtonComClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(ButtonComClass&, int value)> ChangeValue;
    };
    Handlers handlers;

    int TypeX = 0;           // the kind, 0 to 3
    int Value = 0;           // the current choice
    std::string ValueLabel;  // the caption last drawn released
    bool mDown = false;      // between mouse press and release: the pressed picture shows

    // Value := value and repaint; no event.
    void SetValue(int value);
    // A value the kind has: SetValue, then ChangeValue; any other value is ignored.
    void PutValue(int value);
    // Deferred repaint of the whole button; Qt repaints what lies under it, so `erase` changes nothing.
    void reDraw(bool erase);
    // The released picture of (TypeX, Value) at (0, 0); ValueLabel := its caption.
    void PicUp(QPainter& g);
    // The pressed picture at (0, 0); ValueLabel is kept.
    void PicDn(QPainter& g) const;
    // The choice the button's last paint drew (pressed or released); nothing before its first
    // paint. A test reads it to know what the screen shows.
    std::optional<int> drawnValue() const { return drawnValue_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawPicture(QPainter& g, bool pressed) const;

    std::optional<int> drawnValue_;
};
