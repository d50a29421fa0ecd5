#pragma once
// The setup editor's page host, without Qt: one slot and one shown flag per embedded page (the rows
// of kPages). A page is absent until first asked for, then kept, hidden or shown, until the window
// closes; at most one is shown. DisplayCon(page) hides the page shown, makes the asked page on
// first use, points it at the current zone, updates it and shows it; pages 8, 9 and 10 open the
// setup effects, master effects and setup EQ and compressor windows instead, and a number with no
// page shows nothing. Select_Zone points the shown page at a zone and updates it.

#include <array>
#include <optional>

#include "editing/setup/base/setup_display.h"
#include "editors/setup/frame/setup_editor_targets.h"

namespace SetupEditor {

class PageHost {
public:
    explicit PageHost(EditorTargets& targets) : targets_(targets) {}
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    void DisplayCon(int page);
    // Updates the shown page for `zone` (the riff page takes editState().CUR_Zone).
    void Select_Zone(int zone);
    // Hides page `page` when it is shown (the arpeggiator page when its zone's arpeggiator is off).
    void HidePage(int page);

    // The page in slot `page` (nullptr while absent or for a number with no page), whether it is
    // the one shown, and the number of the page shown.
    EmbeddedPage* slot(int page) const;
    bool shown(int page) const;
    std::optional<int> shownPage() const;

    // The display's name of a page, and whether it is shown; the zone page always is.
    bool showing(SetupDisplay::SetupPage page) const;
    // Updates a page the display names, at a zone, when it is shown.
    void Refresh(const SetupDisplay::PageUpdate& update);

private:
    struct Slot {
        EmbeddedPage* page = nullptr;
        bool on = false;
    };
    void hideAllBut(int page);
    void show(int index);
    static void update(const PageSpec& spec, EmbeddedPage& page);

    EditorTargets& targets_;
    std::array<Slot, kPageCount> slots_{};
};

// The row of a page number; nullptr for a number with no embedded page.
const PageSpec* pageSpec(int page);
// The window a page number opens; nullptr for one that opens none.
const char* windowOfPage(int page);

}  // namespace SetupEditor
