/*
 * Builds a main window around a loader model and carries events between the two. Clicks and menu
 * commands enter the model through asOwner, which ties the transfers they start to this window.
 * The model answers through the host overrides, which show or close the window, ask the user,
 * refresh the panel or open the Options menu. Order matters at both ends of its life: the surface
 * must exist before the controls placed on it, and it must be deleted while the model is still
 * alive. The two derived classes fix the kind and keep one window each through SingleWindow.
 */
#include "loaders/arrangement_loader_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "editing/core/views/window_keys.h"
#include "loaders/arrangement_panel.h"
#include "loaders/load_all/select_load_dialog.h"
#include "loaders/loader_surface.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_menu.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using namespace ArrangementLoader;

using platform::qrect;
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

std::optional<int> popUpAt(const std::vector<platform::MenuItem>& entries, QPoint at) {
    return platform::execMenu(entries, at);
}

}  // namespace

// The model gets this window twice, once as the loader's host and once as the panel's host.
ArrangementLoaderWindow::ArrangementLoaderWindow(ArrangementPanel::Kind kind) : model_(kind, *this, *this) {
    const Layout& layout = model_.layout();
    setObjectName(qtext(layout.windowClass));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtext(layout.title));
    setFocusPolicy(Qt::StrongFocus);
    buildMenuBar();

    // The callback can only act once buildControls has made the panel; until then ResizeMe finds
    // panel_ null and returns before it touches surface_.
    surface_ = new LoaderSurface([this] { ResizeMe(); });
    surface_->setMinimumSize(kMinSize, kMinSize);
    surface_->setMaximumSize(kMaxSize, kMaxSize);
    surface_->resize(kWidth, kHeight);
    setCentralWidget(surface_);
    buildControls();
    // The menu bar takes its height from the window, so it is added here to leave the surface its
    // full kHeight.
    resize(kWidth, kHeight + menuBar()->sizeHint().height());
}

// The controls go before the model they show and hand events to.
ArrangementLoaderWindow::~ArrangementLoaderWindow() {
    // Cleared first, so that a host call or a resize arriving while the surface is torn down finds
    // null and does nothing.
    panel_ = nullptr;
    buttonO_ = nullptr;
    buttF_.clear();
    // Deletes the panel, buttons and label with it, as they are its children. Left to Qt, they
    // would go in the base class destructor, after model_ is destroyed, while the panel still
    // holds a reference to that model.
    delete surface_;
}

void ArrangementLoaderWindow::buildMenuBar() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(qtext(model_.layout().menuBarName));
    for (const Menu& menu : MenuBar(model_.kind())) {
        QMenu* m = bar->addMenu(qtext(menu.text));
        m->setObjectName(qtext(menu.name));
        // Menus, commands and separators share this one map, and emplace keeps the first of two
        // equal names. A name used twice would leave the later action out of reach of entry().
        entries_.emplace(std::string(menu.name), m->menuAction());
        for (const Entry& e : menu.entries) {
            const std::string name(e.name);
            QAction* action = e.separator() ? m->addSeparator() : m->addAction(qtext(e.text));
            action->setObjectName(QString::fromStdString(name));
            if (!e.shortcut.empty()) {
                // With the window context the shortcut works only while this window is the active
                // one, so the same keys can serve other windows.
                action->setShortcut(QKeySequence(qtext(e.shortcut)));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (!e.separator()) {
                // The name is captured by value because the loop's copy is gone by the time the
                // action fires.
                connect(action, &QAction::triggered, this, [this, name] { asOwner([&] { model_.RunCommand(name); }); });
            }
            entries_.emplace(name, action);
        }
    }
    setMenuBar(bar);
}

void ArrangementLoaderWindow::buildControls() {
    const Layout& layout = model_.layout();
    // The type chosen here is what ArrPrgC and SetPrgC rely on when they cast panel() without a
    // check.
    if (model_.kind() == ArrangementPanel::Kind::Program) {
        panel_ = new ProgCont(model_.Panel(), surface_);
    } else {
        panel_ = new SetProgCont(model_.Panel(), surface_);
    }
    panel_->setGeometry(qrect(kPanel));

    for (const Button& b : layout.buttons) {
        // Copied for the click handler, which outlives the loop. It is the layout's own index, not
        // the position in the list, and ButtF() looks buttons up by it.
        const int index = b.index;
        Button_Class* button =
            Widgets::addCaptionButton(surface_, qrect(b.place), QString(qtext(b.caption)), WindowSizes::kButtonFontSize, kButtonStyle,
                                      [this, index] { ButtF_Click(index); });
        button->setObjectName("ButtF");  // a control array: its members share the name
        button->setProperty("Index", index);
        // A click leaves the focus where it was, so keys still reach the window's key handling.
        button->setFocusPolicy(Qt::NoFocus);
        buttF_[index] = button;
    }

    setLab_ = new QLabel(qtext(layout.labelText), surface_);
    setLab_->setObjectName("SetLab");
    setLab_->setGeometry(qrect(layout.label));
    QFont font(QString::fromLatin1(kLabelFont));
    font.setPixelSize(kLabelPoints);
    font.setBold(false);
    setLab_->setFont(font);
    // The colour is written as six hex digits padded with zeros: 0x05A9A5 becomes #05a9a5. Without
    // the padding the leading zero would be lost and the style sheet would get a five-digit
    // colour.
    setLab_->setStyleSheet(QStringLiteral("color: #%1").arg(kLabelColour, 6, 16, QLatin1Char('0')));
    setLab_->setWordWrap(false);
    setLab_->setTextInteractionFlags(Qt::NoTextInteraction);

    buttonO_ = Widgets::addCaptionButton(surface_, qrect(layout.options), QString::fromLatin1(kOptionsCaption), WindowSizes::kButtonFontSize,
                                         kButtonStyle, [this] { ButtonO_Click(); });
    buttonO_->setObjectName("ButtonO");
    buttonO_->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until the model asks for it through OptionsButtonVisible.
    buttonO_->hide();
}

Button_Class* ArrangementLoaderWindow::ButtF(int index) const {
    const auto found = buttF_.find(index);
    return found == buttF_.end() ? nullptr : found->second;
}

QAction* ArrangementLoaderWindow::entry(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second;
}

void ArrangementLoaderWindow::ResizeMe() {
    // Only the height follows the surface; the width stays as buildControls set it.
    if (panel_) panel_->resize(panel_->width(), PanelHeight(surface_->height()));
}

void ArrangementLoaderWindow::ButtF_Click(int index) {
    asOwner([&] { model_.ButtF_Click(index); });
}

void ArrangementLoaderWindow::ButtonO_Click() {
    asOwner([&] { model_.ButtonO_Click(); });
}

void ArrangementLoaderWindow::keyPressEvent(QKeyEvent* event) {
    // A kind whose layout handles no keys leaves them to QMainWindow, and the model never sees
    // them.
    if (!model_.layout().handlesKeys) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // An unhandled key, or one that types nothing, is ignored and goes on to the parent.
    WindowKeyEvents::keyDown(*this, *event, [this](Win_Manage_Module::KeyWindow& closing, const std::string& key,
                                                   bool close) { return model_.KeyDown(closing, key, close); });
}

void ArrangementLoaderWindow::keyReleaseEvent(QKeyEvent* event) {
    // Unlike a key press, a release goes on to the base class in both cases.
    if (model_.layout().handlesKeys) WindowKeyEvents::keyUp(*event);
    QMainWindow::keyReleaseEvent(event);
}

void ArrangementLoaderWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Activated, the window takes the focus itself, so that keys reach its own key handling.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
}

void ArrangementLoaderWindow::ShowAndRaise() { Widgets::bringToFront(*this); }

// Because WA_DeleteOnClose is set, Qt schedules the deletion once the close is accepted. The
// window object still exists when this call returns, so the calling model code can finish.
void ArrangementLoaderWindow::Close() { close(); }

int ArrangementLoaderWindow::SelectMode(int mode, const std::string& caption) { return SelectLoad::SelectMode(mode, caption); }

void ArrangementLoaderWindow::Message(const std::string& text) { platform::dialogs().message(text); }

bool ArrangementLoaderWindow::Closed() const { return Widgets::closedWhileNamed(this); }

std::optional<int> ArrangementLoaderWindow::SelectedRow() const {
    // None stands both for a list without a selection and for a window whose panel is not there.
    return panel_ ? panel_->selectedRow() : std::nullopt;
}

std::optional<int> ArrangementLoaderWindow::OptionsPopUp(const std::vector<platform::MenuItem>& entries) {
    // The button's position is relative to the surface, so the surface's origin in screen
    // coordinates is needed to place the menu on the screen.
    const QPoint content = surface_->mapToGlobal(QPoint(0, 0));
    const Rect button{buttonO_->x(), buttonO_->y(), buttonO_->width(), buttonO_->height()};
    const Point at = OptionsPopUpAt(content.x(), content.y(), button);
    // A popUp that has been set answers in place of the real menu and receives the same entries
    // and point.
    return popUp ? popUp(entries, {at.x, at.y}) : popUpAt(entries, {at.x, at.y});
}

void ArrangementLoaderWindow::OptionsButtonVisible(bool visible) {
    if (buttonO_) buttonO_->setVisible(visible);
}

void ArrangementLoaderWindow::PanelChanged() {
    if (panel_) panel_->refresh();
}

ProgramLoader::ProgramLoader() : ArrangementLoaderWindow(ArrangementPanel::Kind::Program) {}

ProgramLoader& ProgramLoader::instance() {
    // The constructor is private, so the new window is made in a lambda here, inside the class's
    // own scope, and handed to SingleWindow as a factory.
    return Widgets::SingleWindow<ProgramLoader>::get([] { return new ProgramLoader(); });
}

ProgramLoader* ProgramLoader::existing() { return Widgets::SingleWindow<ProgramLoader>::existing(); }

// Valid because this class always passes Kind::Program, for which buildControls makes a ProgCont.
// The result is null once the panel is gone.
ProgCont* ProgramLoader::ArrPrgC() const { return static_cast<ProgCont*>(panel()); }

SetupLoader::SetupLoader() : ArrangementLoaderWindow(ArrangementPanel::Kind::Multi) {}

SetupLoader& SetupLoader::instance() {
    return Widgets::SingleWindow<SetupLoader>::get([] { return new SetupLoader(); });
}

SetupLoader* SetupLoader::existing() { return Widgets::SingleWindow<SetupLoader>::existing(); }

SetProgCont* SetupLoader::SetPrgC() const { return static_cast<SetProgCont*>(panel()); }
