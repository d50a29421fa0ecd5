/*
 * Builds the loader window and turns menu choices into work on the image that its container holds.
 * A chosen entry is looked up by name in handlers; bindHandlers fills that map with calls to the
 * action methods. Loads, sends and dependency tables take the image from the container, and the
 * resulting outcome goes to platform::show. The steps of the load flow at the end reach the same
 * container and path label from outside the menu.
 */
#include "loaders/loader_window.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "editing/core/instrument/walk_progress.h"
#include "files/data_folder/all_data_image.h"
#include "files/data_folder/single_object_files.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/loader_container.h"
#include "loaders/loader_dependency_tables.h"
#include "loaders/loader_surface.h"
#include "platform/data/qt_colour.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/problem.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"

namespace {

using namespace LoaderWindow;

using platform::qrect;
using platform::rgb;

// The walks' progress interface on the window's bar: the marker stays within the bar.
class LoaderBar : public PBarClass {
public:
    explicit LoaderBar(Widgets::PBarClass& bar) : bar_(bar) {}
    void SetVisible(bool visible) override { bar_.setVisible(visible); }
    // The bar's width and multiplier are read on each call, so a resize between two steps counts
    // for the next value.
    void SetValue(int value) override { bar_.SetValue(BarValue(value, bar_.width(), bar_.Multip())); }

private:
    Widgets::PBarClass& bar_;
};

}  // namespace

ZR5_Loader& ZR5_Loader::instance() {
    // The constructor is private, so the creating lambda has to stand inside a member.
    return Widgets::SingleWindow<ZR5_Loader>::get([] { return new ZR5_Loader(); });
}

ZR5_Loader* ZR5_Loader::existing() { return Widgets::SingleWindow<ZR5_Loader>::existing(); }

ZR5_Loader::ZR5_Loader() {
    setObjectName(kRegistryName);
    // Closing destroys the window with its child widgets, so a pointer or reference kept from it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    buildMenuBar();

    // The callback uses container_, which is still null here. Qt holds back the resize events of a
    // hidden widget until it is shown, so none arrives before the container exists.
    surface_ = new LoaderSurface([this] { ResizeMe(); });
    surface_->setMinimumSize(kMinWidth, kMinHeight);
    surface_->setMaximumSize(kMaxSize, kMaxSize);
    setCentralWidget(surface_);

    container_ = new ZR5LoadCont(surface_);
    container_->setGeometry(qrect(kZR5PrgC));

    pathL_ = new QLabel(kPathBefore, surface_);
    pathL_->setObjectName("PathL");
    pathL_->setGeometry(qrect(kPathL));
    QFont font = pathL_->font();
    font.setPixelSize(kPathPoints);
    pathL_->setFont(font);
    pathL_->setStyleSheet(QStringLiteral("color: #E6E6E6"));
    pathL_->setWordWrap(false);

    pbAR_ = new Widgets::PBarClass(surface_);
    pbAR_->setObjectName("pbAR");
    pbAR_->setGeometry(qrect(kPbAR));
    pbAR_->Forecolor = rgb(kBarFore);
    pbAR_->BAckColor = rgb(WindowColours::kProgressBarBack);
    pbAR_->setMultip(kBarMultip);
    pbAR_->SetValue(0);

    bindHandlers();
    // The menu bar's height is added so that it does not take its room from the surface.
    resize(LoaderWindow::kWidth, LoaderWindow::kHeight + menuBar()->sizeHint().height());
    // Sizes the container now, without waiting for the first resize event.
    ResizeMe();
}

void ZR5_Loader::buildMenuBar() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBarZR5Load");
    for (const Menu& menu : MenuBarZR5Load()) {
        // The length is passed along because a string_view need not end in NUL.
        QMenu* m = bar->addMenu(QString::fromUtf8(menu.text.data(), static_cast<int>(menu.text.size())));
        m->setObjectName(QString::fromUtf8(menu.name.data(), static_cast<int>(menu.name.size())));
        entries_.emplace(std::string(menu.name), m->menuAction());
        for (const Entry& e : menu.entries) {
            const std::string name(e.name);
            QAction* action = e.separator() ? m->addSeparator()
                                            : m->addAction(QString::fromUtf8(e.text.data(), static_cast<int>(e.text.size())));
            action->setObjectName(QString::fromStdString(name));
            if (!e.shortcut.empty()) {
                action->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut.data(), static_cast<int>(e.shortcut.size()))));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (!e.separator()) {
                // The name is captured by value, since the loop's copy is gone when the entry is
                // chosen. A name with no handler, or an empty one, does nothing.
                connect(action, &QAction::triggered, this, [this, name] {
                    const auto handler = handlers.find(name);
                    if (handler != handlers.end() && handler->second) handler->second();
                });
            }
            // Menus, commands and separators share this map; emplace keeps the first action if a
            // name comes twice.
            entries_.emplace(name, action);
        }
    }
    setMenuBar(bar);
}

void ZR5_Loader::bindHandlers() {
    handlers[std::string(LoaderWindow::kLoad)] = [this] { _FileLoadZR5Data_Action(); };
    handlers[std::string(LoaderWindow::kSave)] = [this] { _FileSaveZR5Data_Action(); };
    handlers[std::string(kQuit)] = [this] { _FileQuit_Action(); };
    for (std::string_view send : {kSendAll, kSendProgramsDeps, kSendPrograms, kSendMultiDeps, kSendMulti, kSendFXChains,
                                  kSendAlgorithms}) {
        // Only the view is copied, not its characters, so the entry names must outlive the window.
        handlers[std::string(send)] = [this, send] { Send(send); };
    }
    handlers[std::string(kShowMultiDeps)] = [this] { _DisplaySetupDependencies_Action(); };
    handlers[std::string(kShowProgramDeps)] = [this] { _DisplayProgramsDependencies_Action(); };
}

QAction* ZR5_Loader::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second;
}

void ZR5_Loader::ResizeMe() {
    const Size size = ContainerSize(surface_->width(), surface_->height());
    container_->resize(size.width, size.height);
}

void ZR5_Loader::_FileLoadZR5Data_Action() {
    // Reads straight into the container's image. The path and the list change only when something
    // was loaded, while the outcome is shown in both cases.
    Loader_Functions::AllDataLoad load = Loader_Functions::LoadTo_ALLarr(container_->ZR5mOBJ(), true, "");
    if (load.loaded) {
        ShowPath(load.path);
        container_->DisplayObj(LoaderView::kMulti);
    }
    platform::show(load.outcome);
}

void ZR5_Loader::_FileSaveZR5Data_Action() {
    platform::show(ZR5_File_Module::Save_All_As(true, "Untitled").outcome);
}

// Qt carries out the deletion later from the event loop, so the menu handler that calls this can
// still return.
void ZR5_Loader::_FileQuit_Action() { close(); }

void ZR5_Loader::Send(std::string_view entry) {
    // The adapter lives on the stack for this one run, so the send must not keep a reference to
    // it.
    LoaderBar bar(*pbAR_);
    platform::show(RunSend(entry, container_->ZR5mOBJ(), bar));
}

void ZR5_Loader::_DisplayProgramsDependencies_Action() {
    LoaderBar bar(*pbAR_);
    const platform::Outcome outcome =
        LoaderDependencyTables::_DisplayProgramsDependencies_Action(container_->state(), container_->ZR5mOBJ(), bar);
    // The table builder changes the container's state, not its widgets, so refresh follows
    // whatever the outcome, and before any message is shown.
    container_->refresh();
    platform::show(outcome);
}

void ZR5_Loader::_DisplaySetupDependencies_Action() {
    LoaderBar bar(*pbAR_);
    const platform::Outcome outcome =
        LoaderDependencyTables::_DisplaySetupDependencies_Action(container_->state(), container_->ZR5mOBJ(), bar);
    container_->refresh();
    platform::show(outcome);
}

// The reference points into the container and ends with the window.
ZR5Class& ZR5_Loader::Image() { return container_->ZR5mOBJ(); }

void ZR5_Loader::ShowPath(const std::string& path) { pathL_->setText(QString::fromStdString(path)); }

// Lists the image as it stands, so a caller fills it first.
void ZR5_Loader::ListMultis() { container_->DisplayObj(LoaderView::kMulti); }

void ZR5_Loader::ShowWindow() { Widgets::bringToFront(*this); }

void ZR5_Loader::CloseWindow() { close(); }
