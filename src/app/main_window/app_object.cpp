/*
 * Keeps the run's single application object behind App(), from NewAppInstance to resetApp, and
 * carries its menu handling. A chosen item is offered to the frontmost window first and then to
 * the registered handlers, whose names are compared with sameMenuName. The open and close events
 * pass straight on to the editor's start-up and shut-down.
 */
#include "app/main_window/app_object.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <stdexcept>

#include "app/main_window/composition_root.h"
#include "app/main_window/editor_startup.h"
#include "app/shell/editor_shutdown.h"

namespace app {

namespace {

std::unique_ptr<AppObject>& theApp() {
    // Null until NewAppInstance fills it; App() and appExists() both test for that.
    static std::unique_ptr<AppObject> object;
    return object;
}

}  // namespace

MenuBarModel& AppObject::MenuBar() const { return menuBar_ ? *menuBar_ : MenuBarAppDeb(); }

void AppObject::AddMenuHandler(const std::string& name, MenuHandler handler) {
    const auto same = std::find_if(handlers_.begin(), handlers_.end(),
                                   [&name](const auto& entry) { return sameMenuName(entry.first, name); });
    if (same != handlers_.end()) {
        same->second = std::move(handler);
    } else {
        handlers_.emplace_back(name, std::move(handler));
    }
}

bool AppObject::hasMenuHandler(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [name](const auto& entry) { return sameMenuName(entry.first, name); });
}

bool AppObject::HandleMenu(const std::string& name, WindowMenuHandlers* frontmost) const {
    if (frontmost) {
        // An answer from the window ends the search, even when it is false; only an empty optional
        // lets the registered handlers have the item.
        if (const std::optional<bool> handled = frontmost->HandleMenuItem(name)) return *handled;
    }
    for (const auto& [itemName, handler] : handlers_) {
        if (sameMenuName(itemName, name)) return handler();
    }
    return false;
}

void AppObject::Open_Editor() { EditorStartup::runSteps(EditorStartup::openEditorSteps()); }

void AppObject::Close_Editor() { EditorShutdown::closeEditor(); }

AppObject& App() {
    if (!theApp()) throw std::logic_error("The application object does not exist yet.");
    return *theApp();
}

bool appExists() { return theApp() != nullptr; }

void NewAppInstance(bool developerMode) {
    if (theApp()) throw std::logic_error("The application object exists already.");
    // The object gets its bar and version before it is registered, so App() never returns one half
    // set up. The views are attached last, when App() already answers.
    auto object = std::make_unique<AppObject>(developerMode);
    object->setMenuBar(MenuBarAppDeb());
    if (QCoreApplication::instance()) {
        QCoreApplication::setApplicationVersion(QString::fromStdString(object->version.shortVersion));
    }
    theApp() = std::move(object);
    AttachEditorViews();
}

void resetApp() { theApp().reset(); }

}  // namespace app
