/*
 * Puts together the design kit's window: menus built from a table, the scrolled canvas, and the
 * property panel below it. Canvas and panel share one TKitProp: the canvas is given it directly,
 * the panel shows it, and it reaches back to the canvas through the PanelCanvas adapter. Menu
 * items run member functions that pass the work on to the canvas, its model or the panel. ResizeMe
 * divides the content's height between canvas and panel, and runs again on each resize of the
 * content once buildContent has finished. Closing normally only hides the window.
 */
#include "ui/kit/kit_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

#include <algorithm>
#include <array>

#include "ui/kit/kit_bindings.h"
#include "ui/kit/kit_canvas.h"
#include "ui/kit/kit_property_panel.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace TemplateKit {

namespace {

constexpr const char* kTitle = "Template Design Kit";
// The item names what the next click does, so this text stands while the panel is shown.
constexpr const char* kHidePanel = "Hide Property Panel";
constexpr const char* kShowPanel = "Show Property Panel";

struct MenuRow {
    const char* name;  // the item's name; empty for a separator
    const char* text;
    const char* shortcut;  // "" for none
    // A null action makes the row a separator; its name and text are then not read.
    bool (TKit::*action)();
};

struct MenuTable {
    const char* name;
    const char* text;
    std::array<MenuRow, 6> rows;
    // The array has room for six rows in each menu. The unused ones have a null action and would
    // turn into separators if the loop ran past this count.
    int count;
};

// "Exit" closes this window only, so it takes the close shortcut, not the application's quit.
const std::array<MenuTable, 3> kMenus = {{
    {"FileMenu",
     "&File",
     {{{"FileLoadproject", "Load project", "", &TKit::_FileLoadproject_Action},
       {"FileSaveProject", "Save Project", "", &TKit::_FileSaveProject_Action},
       {"", "-", "", nullptr},
       {"FileNewProject", "New Project", "", &TKit::_FileNewProject_Action},
       {"", "-", "", nullptr},
       {"FileQuit", "Exit", "Ctrl+W", &TKit::_FileQuit_Action}}},
     6},
    {"EditMenu",
     "&Edit",
     {{{"EditAddControl", "Add Control", "Ctrl+A", &TKit::_EditAddControl_Action},
       {"EditPaste", "Paste", "Ctrl+V", &TKit::_EditPaste_Action}}},
     2},
    {"ViewMenu", "View", {{{"ViewHidePanel", kHidePanel, "", &TKit::_ViewHidePanel_Action}}}, 1},
}};

// The window's content: the editor background under the canvas and the panel.
class KitContent final : public QWidget {
public:
    using QWidget::QWidget;
    // Left empty until buildContent has made the canvas and the panel, since the handler uses
    // both.
    std::function<void()> resized;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter g(this);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
    void resizeEvent(QResizeEvent* /*event*/) override {
        if (resized) resized();
    }
};

// The canvas as the property panel reaches it.
class PanelCanvas final : public KitPanelCanvas {
public:
    // Passes control numbers on unchanged and owns nothing; the canvas belongs to the scroll area.
    explicit PanelCanvas(TKitCon& canvas) : canvas_(canvas) {}
    KitControlModel* control(int n) const override { return canvas_.model().ParK(n); }
    void SetControl(int n) override { canvas_.SetControl(n); }
    void InitControl(int n) override { canvas_.InitMember(n); }
    void ControlMoved(int n) override { canvas_.MemberMoved(n); }
    void AddControl() override { canvas_.AddControl(true); }

private:
    TKitCon& canvas_;
};

}  // namespace

TKit& TKit::instance() {
    return Widgets::SingleWindow<TKit>::get([] { return new TKit(); });
}

TKit* TKit::existing() { return Widgets::SingleWindow<TKit>::existing(); }

void TKit::ShowMe() {
    TKit& window = instance();
    window.show();
    Widgets::bringToFront(window);
}

TKit::TKit() {
    setObjectName(QStringLiteral("TKit"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 64);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(32000, 32000);
    buildMenus();
    buildContent();
    // ShowMe asks the canvas for its count and for control 0, and returns at once when the count
    // is 0, so the canvas is opened first.
    kitC_->Event_Open();
    // The window opens with its panel showing control 0.
    tKitP_->ShowMe(0);
    // The menu bar takes its height from the window, so it is added to leave the content its full
    // kContentHeight.
    resize(kContentWidth, kContentHeight + menuBar()->sizeHint().height());
    // Qt holds back the resize event of a window that is not shown yet, so the first layout is
    // made by hand.
    ResizeMe();
}

// The canvas goes before the panel it points at.
TKit::~TKit() {
    // The scroll area owns the canvas and deletes it too. Both deletes are needed here: left to
    // QMainWindow, the children would go after the members, and the panel's destructor would call
    // into a tKitP_ already destroyed.
    delete scroll_;
    scroll_ = nullptr;
    kitC_ = nullptr;
    delete panel_;
    panel_ = nullptr;
}

void TKit::buildContent() {
    auto* content = new KitContent(this);
    content->setObjectName(QStringLiteral("KitContent"));
    setCentralWidget(content);
    content_ = content;

    // The scroll bar lies left of the content, out of sight; its value still moves the canvas.
    scrollB_ = new QScrollBar(Qt::Vertical, content_);
    scrollB_->setObjectName(QStringLiteral("ScrollB"));
    scrollB_->setGeometry(-47, 74, 16, 355);
    scrollB_->setRange(0, 100);
    scrollB_->setSingleStep(1);
    scrollB_->setPageStep(20);
    scrollB_->setTracking(true);
    connect(scrollB_, &QScrollBar::valueChanged, this, [this](int v) { ScrollB_ValueChanged(v); });

    scroll_ = new QScrollArea(content_);
    scroll_->setObjectName(QStringLiteral("KitScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The canvas keeps its own size instead of being fitted to the viewport, which is what leaves
    // something to scroll.
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setGeometry(0, 0, kContentWidth, kContentHeight - kPanelHeight);
    kitC_ = new TKitCon();
    scroll_->setWidget(kitC_);
    // setWidget switches the background filling on for the widget it is given, so this has to come
    // after it.
    kitC_->setAutoFillBackground(false);  // the canvas is transparent over the window's background

    // The count is asked for at each call, so controls added later are seen.
    tKitP_ = std::make_unique<TKitProp>([this] { return kitC_->CntCount(); });
    panelCanvas_ = std::make_unique<PanelCanvas>(*kitC_);
    tKitP_->setCanvas(panelCanvas_.get());
    kitC_->setPanel(tKitP_.get());
    panel_ = new KitPropertyPanel(*tKitP_, content_);
    panel_->setGeometry(0, kContentHeight - kPanelHeight, kContentWidth, kPanelHeight);
    panel_->onHide = [this] { setPanelCaption(); };
    // The layer menu of the parameter list is the canvas's choice pop-up.
    panel_->ListP().layerMenu = [this](const std::vector<std::string>& entries, int x, int y) {
        return kitC_->KitPopMenu(entries, x, y);
    };
    // Connected last, because ResizeMe uses scroll_ and panel_ without checking them.
    content->resized = [this] { ResizeMe(); };
}

void TKit::buildMenus() {
    QMenuBar* bar = menuBar();
    for (const MenuTable& table : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(table.text));
        menu->setObjectName(QString::fromLatin1(table.name));
        for (int i = 0; i < table.count; ++i) {
            const MenuRow& row = table.rows[static_cast<std::size_t>(i)];
            if (!row.action) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(row.text));
            action->setObjectName(QString::fromLatin1(row.name));
            if (*row.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
                // The shortcut works anywhere in this window, but an editable text field with the
                // focus claims Ctrl+A and Ctrl+V for its own text first.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const auto run = row.action;
            // One connect serves all the rows: the member pointer is copied into the lambda and
            // called on this window. The bool it returns is dropped.
            connect(action, &QAction::triggered, this, [this, run] { (void)(this->*run)(); });
        }
    }
}

QAction* TKit::menuItem(std::string_view name) const {
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // The search goes down through the menus, which own their actions. Separators have no object
    // name, so they match no item's name, and an unknown name gives null.
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        if (action->objectName() == wanted) return action;
    }
    return nullptr;
}

// A window lower than the panel gives the canvas no height rather than a negative one.
void TKit::ResizeMe() {
    if (!content_) return;
    const int w = content_->width();
    const int h = content_->height();
    // isHidden, not isVisible: while the window itself is not shown, isVisible is false for the
    // panel as well, and the layout made in the constructor would leave it no room.
    const bool panelShown = !panel_->isHidden();
    // With a panel 137 high, a content height of 600 gives the canvas 463, and a height of 100
    // gives 0 instead of -37.
    const int canvasHeight = std::max(0, panelShown ? h - panel_->height() : h);
    scroll_->setGeometry(scroll_->x(), 0, scroll_->width(), canvasHeight);
    // The panel keeps its x but its y is set anew, so a panel dragged up or down goes back under
    // the canvas at the next layout.
    panel_->setGeometry(panel_->x(), canvasHeight, w, panel_->height());
}

// The hidden bar's 0 to 100 is scaled by kScrollStep, and the scroll area's bar holds the result
// to its own range.
void TKit::ScrollB_ValueChanged(int value) { scroll_->verticalScrollBar()->setValue(kScrollStep * value); }

void TKit::setPanelCaption() {
    ViewHidePanel()->setText(QString::fromLatin1(panel_->isHidden() ? kShowPanel : kHidePanel));
}

bool TKit::_FileLoadproject_Action() {
    kitC_->model().Kit_Load_As();
    return true;
}

bool TKit::_FileSaveProject_Action() {
    kitC_->model().Kit_Save_As();
    return true;
}

bool TKit::_FileNewProject_Action() {
    kitC_->NewProject();
    return true;
}

bool TKit::_FileQuit_Action() {
    // Goes through closeEvent, so this hides the window and keeps the design unless the
    // application is shutting down.
    close();
    return true;
}

bool TKit::_EditAddControl_Action() {
    kitC_->AddControl(true);
    return true;
}

bool TKit::_EditPaste_Action() {
    kitC_->PasteControl();
    return true;
}

bool TKit::_ViewHidePanel_Action() {
    // Shows the panel if it was hidden and hides it if not. The caption and the layout both read
    // the new state, so they follow.
    panel_->setVisible(panel_->isHidden());
    setPanelCaption();
    ResizeMe();
    return true;
}

// Outside the application's quit, closing only hides the window with its design.
void TKit::closeEvent(QCloseEvent* event) {
    // Accepted only during shutdown, so that the window does not hold up the end of the
    // application.
    if (QCoreApplication::closingDown()) return event->accept();
    event->ignore();
    hide();
}

void TKit::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void TKit::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
    // A release is also given to the base class, while a press goes to the shared key handler
    // alone.
    QMainWindow::keyReleaseEvent(event);
}

}  // namespace TemplateKit
