#pragma once
// The spoken interface window's logic without a screen (VIMS): it binds the engine's lists to the
// window's handlers while the window is open, hands a choice in a tree list to the navigator after
// clearing the later lists, keeps the Menus items in step with the open pages, shows and speaks a
// chosen parameter with its value, switches the value chooser, passes Shift with "+" or "-" on to the
// engine's zone and layer steps, takes a search the engine prepared into the search box, and
// dispatches the menu bar's items: the window's own actions first, then the application's.

#include <functional>
#include <optional>
#include <string>

class MenuBarAppROZ;
class RozClass;
class VIMSListClass;

namespace BankSearch {
class SearchComboModel;
}

// What the window asks of the application: its menu actions by item name (letter case ignored).
// The application implements it where it opens the window.
class VIMSApplication {
public:
    virtual ~VIMSApplication() = default;
    // Runs the application's action of that name; false when none handled it.
    virtual bool RunMenuAction(const std::string& name) = 0;
};

class VIMSWindowModel {
public:
    static constexpr const char* kEffectChainNotice = "This feature is not yet available";

    // Where the focus goes when the value chooser is switched.
    struct Hooks {
        std::function<void(int style)> focusValueChooser;  // 0 the value list, 1 the value combo
    };
    Hooks hooks;

    VIMSWindowModel(RozClass& engine, MenuBarAppROZ& bar, BankSearch::SearchComboModel& search);
    ~VIMSWindowModel();
    VIMSWindowModel(const VIMSWindowModel&) = delete;
    VIMSWindowModel& operator=(const VIMSWindowModel&) = delete;

    void setApplication(VIMSApplication* application) { application_ = application; }

    // Binds the engine's lists and boxes to this window, every list hidden and empty, the path and
    // parameter texts "-", the canvas shown; ticks the value chooser of the stored style and hides
    // the Menus items.
    void Event_Open();
    // Unbinds: the engine's lists report to nobody and hold no page.
    void Event_Close();
    bool isOpen() const { return open_; }

    // A row was chosen (and spoken) in a tree list, or in the parameter list.
    void XList_Changed(VIMSListClass& list);
    void ParList_Changed(VIMSListClass& list);
    // The window's key event: Shift with "+" or "-" steps the zone and the layer. Never consumed.
    bool Event_KeyDown(const std::string& key, bool shift);

    bool _OptionsPrefVB_Action(int index);
    bool _EditEffect_Action();
    bool _SETUPEDITCommon_Action();
    bool _PROGRAMEDITCommon_Action();

    // Hides the nine Menus items, then shows those of the pages the visible lists hold.
    void RecomputeMenus();
    // Takes a search the engine prepared into the search box; hides the box when the engine has.
    void syncSearch();

    // A chosen menu item: the window's action of that name, else the application's.
    bool HandleMenuItem(const std::string& name, int index = 0);
    // The window's own action of that name; nothing when the window has none.
    std::optional<bool> HandleWindowItem(const std::string& name, int index = 0);

    RozClass& engine() const { return engine_; }
    // The index of a tree list in XList, -1 for another list.
    int treeIndex(const VIMSListClass& list) const;
    // The value-entry style: 0 the value list, any other value the value combo.
    static int valueStyle();

private:
    void resetControls();

    RozClass& engine_;
    MenuBarAppROZ& bar_;
    BankSearch::SearchComboModel& search_;
    VIMSApplication* application_ = nullptr;
    bool open_ = false;
};
