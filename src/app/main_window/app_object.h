#pragma once
// The application object: the one object of the program's run that holds its version data, the
// application's menu bar and the handlers of the menu items, and whose open and close events run
// the editor's start-up and shut-down. Every part of the program reaches it through App().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bars/menu_bar_model.h"

namespace app {

struct VersionData {
    int major = 3;
    int minor = 1;
    int patch = 0;
    int stage = 3;
    int build = 111;
    std::string shortVersion = "3.1.0";
    std::string longVersion = "Velmarin";
};

// A window's own handlers of menu items; the frontmost window is asked before the application.
class WindowMenuHandlers {
public:
    virtual ~WindowMenuHandlers() = default;
    // The result of the window's own action for the item, or nothing when it has none.
    virtual std::optional<bool> HandleMenuItem(const std::string& name) = 0;
};

class AppObject {
public:
    using MenuHandler = std::function<bool()>;

    // The developer flag keeps the developer menu bar as the application's bar after start-up.
    explicit AppObject(bool developerMode = false) : developerMode_(developerMode) {}
    AppObject(const AppObject&) = delete;
    AppObject& operator=(const AppObject&) = delete;

    VersionData version;

    bool developerMode() const { return developerMode_; }

    // The application's menu bar: the developer bar from creation until start-up replaces it.
    MenuBarModel& MenuBar() const;
    void setMenuBar(MenuBarModel& bar) { menuBar_ = &bar; }

    // Registers a handler under an item name; a later one of the same name (letter case ignored)
    // replaces it in its place.
    void AddMenuHandler(const std::string& name, MenuHandler handler);
    const std::vector<std::pair<std::string, MenuHandler>>& menuHandlers() const { return handlers_; }
    bool hasMenuHandler(std::string_view name) const;
    // A chosen item: the frontmost window's own action runs when it has one, else the handler
    // registered under the name (letter case ignored). Answers whether the item was handled; an
    // item without any handler does nothing and answers false.
    bool HandleMenu(const std::string& name, WindowMenuHandlers* frontmost = nullptr) const;

    // The open event runs the editor start-up, the close event the editor shut-down.
    void Event_Open() { Open_Editor(); }
    void Event_Close() { Close_Editor(); }
    void Open_Editor();
    void Close_Editor();

private:
    bool developerMode_;
    MenuBarModel* menuBar_ = nullptr;
    std::vector<std::pair<std::string, MenuHandler>> handlers_;
};

// The application object; throws std::logic_error before it has been created.
AppObject& App();
bool appExists();

// Creates the one application object with its version data and the developer menu bar as its
// bar, and registers it. A second call throws std::logic_error: there is one per run.
void NewAppInstance(bool developerMode);

// Drops the application object (tests).
void resetApp();

}  // namespace app
