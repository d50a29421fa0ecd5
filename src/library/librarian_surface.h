#pragma once
// The librarian window's content: it paints the main panel background and hands a press and drag
// on its own surface (not on a control) to the window, which moves the move-to-category button.
// CategoryLabel: a name or count label of the category column, raising hover, press and drag
// events to the window's handlers.

#include <QLabel>
#include <QWidget>

#include <functional>

class QMimeData;

namespace Librarian {

class LibrarianSurface : public QWidget {
    Q_OBJECT

public:
    explicit LibrarianSurface(QWidget* parent = nullptr);
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
};

class CategoryLabel : public QLabel {
    Q_OBJECT

public:
    CategoryLabel(int index, QWidget* parent);
    int index() const { return index_; }
    void setTextColour(unsigned rgb);
    unsigned textColour() const { return colour_; }
    void setPointSize(int points, bool bold);

    struct Handlers {
        std::function<void(CategoryLabel&)> MouseEnter;
        std::function<void(CategoryLabel&)> MouseExit;
        std::function<bool(CategoryLabel&)> MouseDown;
        std::function<void(CategoryLabel&)> DragEnter;
        std::function<void(CategoryLabel&)> DragExit;
        std::function<void(CategoryLabel&, const QMimeData&)> DropObject;
    };
    Handlers handlers;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int index_;
    unsigned colour_ = 0;
};

}  // namespace Librarian
