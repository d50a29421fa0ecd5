#include "widgets/windows/window_scrolling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "widgets/windows/window_parts_reach.h"

namespace Widgets {

namespace {

constexpr const char* kLaidOut = "laidOutSize";
constexpr const char* kReflows = "reflowsToItsSize";
constexpr const char* kOpening = "openingSize";
constexpr const char* kScrollName = "windowScroll";
constexpr const char* kContentName = "windowContent";
constexpr const char* kOwnLeast = "ownLeastSize";
constexpr const char* kLookPending = "scrollLookPending";
constexpr const char* kKeptFromRight = "keptInViewFromRight";  // on a part kept in view
constexpr int kStripMargin = 4;  // above and below the parts kept in view

// The scroll area every cut window gets: no frame, no background of its own, never the focus, and
// every key goes on to the window, whose keys they are.
class WindowScroll final : public QScrollArea {
public:
    explicit WindowScroll(QWidget& window) : QScrollArea(&window) {
        setObjectName(kScrollName);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

    void hold(QWidget& content) {
        content.setProperty(kOwnLeast, content.minimumSize());
        setWidget(&content);
        content.setAutoFillBackground(false);  // the window's own painting shows through
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    // The content made larger or smaller moves the parts that follow it: they are looked at again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::Resize) scrollWhenCutLater(*window());
        return handled;
    }
};

QSize sizeProperty(const QWidget& window, const char* name) {
    const QVariant value = window.property(name);
    return value.isValid() ? value.toSize() : QSize(0, 0);
}

WindowScroll* scrollOf(const QWidget& window) {
    return window.findChild<WindowScroll*>(kScrollName, Qt::FindDirectChildrenOnly);
}

// The parts of a plain window that go into its content: every widget on it but the scroll area and
// the windows it owns.
std::vector<QWidget*> looseParts(const QWidget& window, const QWidget* scroll) {
    std::vector<QWidget*> parts;
    for (QObject* child : window.children()) {
        if (!child->isWidgetType() || child == scroll) continue;
        auto* part = static_cast<QWidget*>(child);
        if (!part->isWindow() && !part->property(kKeptFromRight).isValid()) parts.push_back(part);
    }
    return parts;
}

// Moves the parts into the content in their order (so each stays over the ones before it), where
// they stood and as shown or hidden as they were; the focus stays where it was.
void moveInto(QWidget& content, const std::vector<QWidget*>& parts) {
    QPointer<QWidget> focus = QApplication::focusWidget();
    for (QWidget* part : parts) {
        const bool hidden = part->isHidden();
        const QRect place = part->geometry();
        part->setParent(&content);
        part->setGeometry(place);
        if (!hidden) part->show();
    }
    if (!focus.isNull() && content.isAncestorOf(focus)) focus->setFocus();
}

void takeInLooseParts(QWidget& window, WindowScroll& scroll) {
    if (qobject_cast<QMainWindow*>(&window) != nullptr || scroll.widget() == nullptr) return;
    const std::vector<QWidget*> parts = looseParts(window, &scroll);
    if (!parts.empty()) moveInto(*scroll.widget(), parts);
}

// What the window's bars and borders take around its central widget.
QSize barsAround(const QMainWindow& window, const QWidget& central) {
    if (central.isVisible()) return (window.size() - central.size()).expandedTo(QSize(0, 0));
    const QWidget* bar = window.menuWidget();
    return {0, bar != nullptr && !bar->isHidden() ? bar->sizeHint().height() : 0};
}

// The least size of what scrolls: the window's laid-out size, less a main window's bars.
QSize contentLeast(const QWidget& window, const WindowScroll& scroll) {
    const QSize least = laidOutSize(window);
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) return least - barsAround(*main, scroll);
    return least;
}

WindowScroll& scrollMainWindow(QMainWindow& window) {
    QWidget* central = window.takeCentralWidget();
    auto* scroll = new WindowScroll(window);
    if (central != nullptr) scroll->hold(*central);
    window.setCentralWidget(scroll);
    return *scroll;
}

std::vector<QWidget*> keptParts(const QWidget& window) {
    std::vector<QWidget*> parts;
    for (QObject* child : window.children()) {
        if (child->isWidgetType() && child->property(kKeptFromRight).isValid()) parts.push_back(static_cast<QWidget*>(child));
    }
    return parts;
}

// The height of the strip the parts kept in view stand in: none where the window has none.
int stripHeight(const std::vector<QWidget*>& kept) {
    int height = 0;
    for (const QWidget* part : kept) height = std::max(height, part->height());
    return height > 0 ? height + 2 * kStripMargin : 0;
}

// The scroll area over the window but the strip, and the parts kept in view in the strip.
void placeScroll(QWidget& window, WindowScroll& scroll) {
    const std::vector<QWidget*> kept = keptParts(window);
    const int strip = stripHeight(kept);
    scroll.setGeometry(window.rect().adjusted(0, 0, 0, -strip));
    for (QWidget* part : kept) {
        const int left = std::max(0, window.width() - part->property(kKeptFromRight).toInt());
        part->move(left, window.height() - strip + kStripMargin);
        part->raise();
    }
}

WindowScroll& scrollPlainWindow(QWidget& window) {
    auto* scroll = new WindowScroll(window);
    auto* content = new QWidget;
    content->setObjectName(kContentName);
    // A window's layout goes with the parts it places; the scroll area then keeps to its least size.
    if (QLayout* layout = window.layout()) content->setLayout(layout);
    moveInto(*content, looseParts(window, scroll));
    scroll->hold(*content);
    // The strip takes room off the scroll area: the window grows by it where the screen has room
    // (a window kept on screen is held inside it).
    if (const int strip = stripHeight(keptParts(window))) {
        window.setMaximumHeight(std::max(window.maximumHeight(), window.height() + strip));
        window.resize(window.width(), window.height() + strip);
    }
    placeScroll(window, *scroll);
    scroll->show();
    return *scroll;
}

bool smaller(QSize size, QSize least) { return size.width() < least.width() || size.height() < least.height(); }

// What holds the window's parts: the content of a window that scrolls, else a main window's central
// widget or the window itself.
QWidget* holderOf(QWidget& window) {
    if (WindowScroll* scroll = scrollOf(window)) return scroll->widget();
    if (auto* main = qobject_cast<QMainWindow*>(&window)) return main->centralWidget();
    return &window;
}

// Smaller than its layout, or (once the window has placed its parts for its size) a part that
// stands still reaches past it.
bool cut(QWidget& window, bool partsPlaced) {
    if (smaller(window.size(), laidOutSize(window))) return true;
    QWidget* holder = holderOf(window);
    return partsPlaced && holder != nullptr && smaller(holder->size(), partsReach(*holder, false));
}

// The dialogs Qt itself makes keep their own layout: a message box, a file dialog and their kind.
bool qtsOwnDialog(const QWidget& window) {
    for (const char* kind : {"QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog",
                             "QProgressDialog", "QErrorMessage", "QWizard"}) {
        if (window.inherits(kind)) return true;
    }
    return false;
}

bool mayScroll(const QWidget& window) { return !qtsOwnDialog(window); }

}  // namespace

QSize laidOutSize(const QWidget& window) {
    QSize least = window.minimumSize().expandedTo(sizeProperty(window, kLaidOut));
    const QLayout* layout = window.layout();
    if (layout != nullptr && qobject_cast<const QMainWindow*>(&window) == nullptr) {
        least = least.expandedTo(layout->totalMinimumSize());
    }
    return least.expandedTo(sizeProperty(window, kOpening)).boundedTo(window.maximumSize());
}

void setLaidOutSize(QWidget& window, const QSize& size) {
    window.setProperty(kLaidOut, size.expandedTo(sizeProperty(window, kLaidOut)));
    scrollWhenCut(window);
}

void reflowsToItsSize(QWidget& window) { window.setProperty(kReflows, true); }

// The least size the program gave the window, whenever it shows; the size it opened at, once; and
// where its parts stand before the window is fitted.
void rememberLaidOutSize(QWidget& window) {
    if (QWidget* holder = holderOf(window)) (void)partsReach(*holder, true);
    window.setProperty(kLaidOut, sizeProperty(window, kLaidOut).expandedTo(window.minimumSize()));
    if (!window.property(kReflows).toBool() && !window.property(kOpening).isValid()) {
        window.setProperty(kOpening, window.size());
    }
}

void scrollWhenCut(QWidget& window, bool partsPlaced) {
    if (!window.isWindow() || !mayScroll(window)) return;
    WindowScroll* scroll = scrollOf(window);
    if (scroll == nullptr) {
        if (!cut(window, partsPlaced)) return;
        auto* main = qobject_cast<QMainWindow*>(&window);
        scroll = main != nullptr ? &scrollMainWindow(*main) : &scrollPlainWindow(window);
    }
    if (qobject_cast<QMainWindow*>(&window) == nullptr) {
        placeScroll(window, *scroll);
        takeInLooseParts(window, *scroll);
    }
    QWidget* content = scroll->widget();
    if (content == nullptr) return;
    // Until the window has placed its parts for its size, they keep the room they had.
    const QSize parts = partsPlaced ? partsReach(*content, false) : content->minimumSize();
    const QSize own = content->property(kOwnLeast).toSize();
    content->setMinimumSize(contentLeast(window, *scroll).expandedTo(own).expandedTo(parts));
}

void scrollWhenCutLater(QWidget& window) {
    if (window.property(kLookPending).toBool()) return;
    window.setProperty(kLookPending, true);
    QTimer::singleShot(0, &window, [&window] {
        window.setProperty(kLookPending, false);
        scrollWhenCut(window);
    });
}

QSize partsRoom(const QWidget& window) {
    const WindowScroll* scroll = scrollOf(window);
    return scroll != nullptr && scroll->widget() != nullptr ? scroll->widget()->size() : window.size();
}

void keepInView(QWidget& window, std::initializer_list<QWidget*> parts) {
    for (QWidget* part : parts) {
        if (part != nullptr && part->parentWidget() == &window) part->setProperty(kKeptFromRight, window.width() - part->x());
    }
}

QScrollArea* windowScroll(const QWidget& window) { return scrollOf(window); }

QPoint scrolledBy(const QWidget& window) {
    const WindowScroll* scroll = scrollOf(window);
    if (scroll == nullptr) return {0, 0};
    return {scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()};
}

}  // namespace Widgets
