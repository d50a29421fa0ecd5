#pragma once
// The window that hosts the bank and category button panels (bank_button_panel.h,
// category_button_panel.h): the main window's program bank view and the program chooser. A panel
// asks its host once, when it opens, where it sits (OpenMe: 0 the main window's program bank view,
// 1 the chooser; a host that does not answer counts as 0) and from then on sends its clicks here.
//
// The panels' click rules, without a screen:
//   bank click      location 0: the host's bank command (BBankClick); 1: the bank listed in the
//                   host's grid (FillList_Bank); any other location: nothing.
//   category click  location 0: the host's search box hidden, then the category listed in its grid;
//                   1: the category listed in the host's grid; any other location: nothing.

#include <optional>

#include "editing/files/object_lists.h"

namespace app {

inline constexpr int kPanelInMainWindow = 0;
inline constexpr int kPanelInChooser = 1;

class ProgramPanelHost {
public:
    virtual ~ProgramPanelHost() = default;
    // The host's answer to OpenMe; nothing when the host does not handle it.
    virtual std::optional<int> PanelLocation() { return std::nullopt; }
    // The host's program grid.
    virtual CommandModule::ObjectGrid& Grid() = 0;
    // The main window's bank command: lists the bank and makes its first program current.
    virtual void BBankClick(int /*bank*/) {}
    virtual void HideSearchBox() {}
};

// The location a panel keeps: the host's answer, else 0.
int PanelLocationOf(ProgramPanelHost* host);
// A bank button of a panel at `location` was pressed.
void PanelBankClick(ProgramPanelHost& host, int location, int bank);
// A category button of a panel at `location` was pressed.
void PanelCategoryClick(ProgramPanelHost& host, int location, int category);

}  // namespace app
