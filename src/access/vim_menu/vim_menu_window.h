#pragma once
// The list menu window of the spoken interface ("Menu"): the program, setup, layer and zone menus
// offered as one spoken list, each entry handed to the main editor's pop-up handlers. A plain box
// of 300 x 300 without title bar holding one list; Return, Enter or a double click runs the
// selected entry, Escape closes, and the window closes itself 100 ms after an entry has run. It
// hides when another window becomes active. The logic is VIMmenu::MenuModel (vim_menu_model.h).

#include <QWidget>

#include <string>
#include <vector>

#include "access/vim_menu/vim_menu_model.h"

class QListWidget;

namespace VIMmenu {

class VIMmenuWindow final : public QWidget, public MenuWindow {
public:
    static constexpr int kSize = 300;

    VIMmenuWindow();
    ~VIMmenuWindow() override;

    MenuModel& model() { return model_; }
    QListWidget* ListB() const { return list_; }
    // Closed and waiting to be deleted: a new menu needs a new window.
    bool Closed() const { return closed_; }

    // MenuWindow
    void ShowRows(const std::vector<std::string>& rows) override;
    void ShowWindow() override;
    void HideWindow() override;
    void CloseWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int selectedRow() const;
    bool keyDown(QKeyEvent* event);

    QListWidget* list_ = nullptr;
    MenuModel model_{*this};
    bool filling_ = false;  // rows are being replaced: no change is spoken
    bool closed_ = false;
};

// The window, made on first use; a closed window is made anew. Nothing before the first use.
VIMmenuWindow& VIMmenuInstance();
VIMmenuWindow* existing();
void release();

// Builds the entries of `kind` ("Program Menu", "Setup Menu", "Layer Menu", "Zone Menu") for the
// object `number` and shows the window.
void ShowMenu(const std::string& kind, int number);

}  // namespace VIMmenu
