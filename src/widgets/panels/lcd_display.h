#pragma once
// The LCD-style strip that names the object in view: the panel picture LCD_pic stretched over the
// whole display, up to six text labels at fixed places, each with its own size, weight and colour,
// and a light edge on the right and at the bottom. A release over a label raises Click with the
// label's index; windows start renaming when the title (label 0) is clicked.
//
// The window adds its labels once, when it opens, and then only sets captions. Every text starts
// 4 pixels right of its label's left edge, at the baseline top + size + 1; the centred flag and the
// label's box size do not move it (the box is for the hit test only). A caption that would run past
// the display's right edge is drawn in a smaller font, so that it reads whole.

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class LCDClass : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSlots = 6;

    explicit LCDClass(QWidget* parent = nullptr);

    struct Handlers {
        std::function<void(LCDClass&, int index)> Click;
    };
    Handlers handlers;

    std::array<QColor, kSlots> TextColors{};
    std::array<bool, kSlots> Bold{};
    std::array<int, kSlots> FontSize{};
    std::array<bool, kSlots> Centered{};
    std::array<int, kSlots> CapLeft{};
    std::array<int, kSlots> capTop{};
    std::array<QString, kSlots> Caption{};
    std::array<int, kSlots> CapWidth{};
    std::array<int, kSlots> CapHeight{};
    int Count = 0;
    QString nameCap;  // the name of the object shown; never drawn

    // Adds the next label. A seventh label has no slot and is not added.
    void Add_Label(int left, int top, int width, int height, bool centred, int fontSize, bool bold,
                   const QColor& colour);
    // A negative index stores the name (no repaint); 0 to 5 store that slot's caption and repaint.
    // A higher index has no slot and changes nothing.
    void SetCaption(int index, const QString& text);
    // Stores texts[i] as caption i (up to the sixth), then repaints.
    void SetCaptions(const std::vector<QString>& texts);
    void reDraw(bool erase);

    // The first label whose box holds (x, y) strictly inside its edges; none in the first row or
    // column of pixels.
    std::optional<int> labelAt(int x, int y) const;

    void PaintMe(QPainter& g);
    // The pixels a caption has from its start to the display's right edge, and the font it is
    // drawn in: the label's, made smaller for a caption longer than that, so it reads whole.
    int captionRoom(int index) const;
    QFont captionFont(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
