#include "ui/kit/kit_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>

#include <array>

#include "ui/kit/kit_canvas.h"
#include "ui/kit/kit_property_panel.h"
#include "widgets/list_window_parts.h"
#include "widgets/single_window.h"
#include "widgets/window_key_events.h"

namespace TemplateKit {

namespace {

constexpr const char* kTitle = "Template Design Kit";
constexpr QRgb kGround = 0x191A1C;

struct MenuRow {
    const char* name;      // the item's name; empty for a separator
    const char* text;
    const char* shortcut;  // "" for none
    bool (TKit::*action)();
};

struct MenuTable {
    const char* name;
    const char* text;
    std::array<MenuRow, 6> rows;
    int count;
};

const std::array<MenuTable, 2> kMenus = {{
    {"FileMenu",
     "&File",
     {{{"FileLoadproject", "Load project", "", &TKit::_FileLoadproject_Action},
       {"FileSaveProject", "Save Project", "", &TKit::_FileSaveProject_Action},
       {"", "-", "", nullptr},
       {"FileNewProject", "New Project", "", &TKit::_FileNewProject_Action},
       {"", "-", "", nullptr},
       {"FileExit", "Exit", "Ctrl+Q", &TKit::_FileExit_Action}}},
     6},
    {"EditMenu",
     "&Edit",
     {{{"EditAddControl", "Add Control", "Ctrl+A", &TKit::_EditAddControl_Action},
       {"EditPaste", "Paste", "Ctrl+V", &TKit::_EditPaste_Action}}},
     2},
}};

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
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(kGround));
    setPalette(ground);
    buildMenus();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("KitScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the canvas has the window's width
    scroll_->setPalette(ground);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->viewport()->setPalette(ground);
    kitC_ = new TKitCon();
    scroll_->setWidget(kitC_);
    setCentralWidget(scroll_);

    tKitP_ = std::make_unique<TKitProp>([this] { return kitC_->CntCount(); });
    kitC_->setPanel(tKitP_.get());
    kitC_->Event_Open();
    // Room for the vertical scroll bar, so that the canvas's width needs no horizontal one.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(TKitCon::kDesignWidth + scrollBar, TKitCon::kDesignHeight + menuBar()->sizeHint().height());
}

// The canvas goes before the panel it points at.
TKit::~TKit() {
    delete scroll_;
    scroll_ = nullptr;
    kitC_ = nullptr;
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
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const auto run = row.action;
            connect(action, &QAction::triggered, this, [this, run] { (void)(this->*run)(); });
        }
    }
}

QAction* TKit::menuItem(std::string_view name) const {
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        if (action->objectName() == wanted) return action;
    }
    return nullptr;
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

bool TKit::_FileExit_Action() {
    if (onExit) {
        onExit();
    } else {
        close();
    }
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

void TKit::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void TKit::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
    QMainWindow::keyReleaseEvent(event);
}

}  // namespace TemplateKit
