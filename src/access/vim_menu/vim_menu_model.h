#pragma once
// The logic of the spoken interface's list menu window, without Qt: the entries of the program,
// setup, layer and zone menus (texts and codes as data), the handing of an entry's code to the main
// editor's pop-up handler of its object, the speech of the selected entry, the keys, and the
// one-shot timer that closes the window after an entry has run (and, while the spoken interface's
// flag is set, first asks the engine for the data the entry changed: engine_refresh.h).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/timer.h"

namespace VIMmenu {

inline constexpr int kSlots = 501;           // entry slots 0..500
inline constexpr int kCloseDelayMs = 100;    // from an entry's end to the window's close

inline constexpr const char* kProgramMenu = "Program Menu";
inline constexpr const char* kSetupMenu = "Setup Menu";
inline constexpr const char* kLayerMenu = "Layer Menu";
inline constexpr const char* kZoneMenu = "Zone Menu";

// What the model asks of its window.
class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    // The list's rows, replacing every row it had (no row selected).
    virtual void ShowRows(const std::vector<std::string>& rows) = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void CloseWindow() = 0;
};

class MenuModel {
public:
    explicit MenuModel(MenuWindow& window);
    ~MenuModel();
    MenuModel(const MenuModel&) = delete;
    MenuModel& operator=(const MenuModel&) = delete;

    std::string TypeX;                      // the menu kind
    std::array<int, kSlots> ComItem{};      // entry codes, slot i for the text of ComDes slot i
    std::array<std::string, kSlots> ComDes; // entry texts; empty marks a free slot
    int PNN = 0;                            // program id, setup id, layer or zone index (from 0)
    int ComInc = 0;                         // entries added: the next free slot
    int MenuIndex = 0;                      // code of the entry run last

    // Builds the entries of `kind` for object `number` and shows the window; another kind shows
    // an empty list. The zone menu first asks the instrument for the setup in edit's summary (on line
    // only); the program and setup menus hold the main window's next activation.
    void ShowMenu(const std::string& kind, int number);
    // Stores an entry in slot ComInc; nothing once every slot is taken.
    void AddMenu(const std::string& text, int code);
    // Hands the code to the pop-up handler of the current kind and object, shows its problem, and
    // arms the close timer. A zone command that went through marks the setup in edit changed.
    void ExecuteList(int code);

    // The texts of the entries, slot 0 first (the list's rows).
    std::vector<std::string> Rows() const;

    // The list's events; row is the selected row, -1 for none.
    void ListB_Change(int row);
    void ListB_GotFocus(int row);
    void ListB_DoubleClick(int row);
    // A key typed in the window (its text: "\r" for Return and Enter, "\x1b" for Escape); true
    // when the key is consumed here.
    bool Event_KeyDown(const std::string& key, int row);
    void Event_Deactivate();
    // The close timer: while a flag of the spoken interface is set, once for each flag set, the
    // engine is asked for fresh data after the entry run (RefreshEngine); then the window closes.
    void Timer1_Action();
    // After a layer paste or initialise (codes 2, 6) the program in edit (Poke_ProgCom); after a
    // zone paste, initialise, new zone or paste-add (codes 2, 3, 5, 6) the setup in edit
    // (Poke_SetupWin); nothing after the other entries and for the program and setup menus.
    void RefreshEngine() const;

    const platform::Timer& Timer1() const { return *timer_; }

private:
    void RunSelected(int row);
    std::string RowText(int row) const;

    MenuWindow& window_;
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace VIMmenu
