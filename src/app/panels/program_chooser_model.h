#pragma once
// What the program chooser ("Program Select") shows and what a choice does, without a screen.
//
// The chooser lists program ids in its grid: every slot 1..2560 (plain mode), or an id list (a
// bank, a category, the present programs in id or name order). A choice is applied at once to the
// part of the editor that opened the window:
//   "CMix" channel c: in program mode a program change on channel c and the request of that
//                     channel's program common block; in the other modes the program of zone c of
//                     the setup in edit (setup parameter 93);
//   "Szone" zone z:   the program of zone z of the setup in edit;
//   any other kind:   the status line only.
// Ids outside 1..5120 (a click into an empty grid reports -1) are ignored.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/banks/program_panel_host.h"
#include "editing/files/object_lists.h"
#include "platform/dialogs/problem.h"

namespace ProgramChooser {
inline constexpr int kLocation = app::kPanelInChooser;  // the panels' location code of the chooser
inline constexpr int kPlainMode = 0;
inline constexpr int kListMode = 1;

// The row count the grid is asked for at a window height: whole 20-pixel rows below the grid's top
// (27) less 30 pixels, at least none.
int gridRowsFor(int windowHeight);

// The host of the chooser's bank and category panels: it answers their open with the chooser's
// location, so their clicks list into the chooser's grid.
class ProgSelectModel : public app::ProgramPanelHost {
public:
    // The grid the chooser lists into (the window's grid).
    explicit ProgSelectModel(CommandModule::ObjectGrid& grid);

    // The caller: its kind, its channel or zone, and its current program (kept, not read).
    void ShowMe(const std::string& kind, int channel, int programId);
    const std::string& TypeX() const { return typeX_; }
    int MyChan() const { return myChan_; }
    int mPN() const { return mPN_; }

    // The grid the bank and category panels list into: it keeps the mode and ids it was given.
    CommandModule::ObjectGrid& PRGSGrid() { return listing_; }
    int gridMode() const { return listing_.mode; }
    const std::vector<int>& gridIds() const { return listing_.ids; }
    // The panels' OpenMe: the chooser's location code.
    int FrameBanks_OpenMe() const { return kLocation; }
    int FrameCats_OpenMe() const { return kLocation; }
    std::optional<int> PanelLocation() override { return kLocation; }
    CommandModule::ObjectGrid& Grid() override { return listing_; }

    // Cell texts: the id, the program's name, its main category name.
    std::string PRGSGrid_GetCaption(int id, int column) const;

    // "All Programs": every slot 1..2560.
    void BBank3_Click();
    // "A...Z" (1), "Found" (2): the present programs of the view, by name or by id. In the plain view
    // the view is ids 1..2560; in a list view it is the ids listed (a bank or a category). "Search"
    // (3): refills the search rows with the present programs 1..2560 in id order and toggles the
    // search box; answers whether the box is shown now.
    bool BOrg_Click(int index);
    // The window's hidden work list: every organise button empties it first; "A...Z" and "Found"
    // write the programs they list into it, and the grid lists its ids in its order.
    const CommandModule::WorkList& SortList() const { return sortList_; }
    bool searchShown() const { return searchShown_; }
    const std::vector<std::string>& searchRows() const { return searchNames_; }
    // The program id of search row r (from 0); none outside the rows.
    int searchId(int row) const;

    // A row of the search box chosen: applied like a grid click. Return or Enter on a chosen row:
    // for the kind "CMix" in program mode the program also becomes that channel's program in edit;
    // for any other caller nothing more (the choice is already applied). The answer is a problem to
    // show, if any.
    void SearC_Change(int row);
    [[nodiscard]] platform::Outcome SearC_Return(int row);

    // Applies a chosen program id and sets the status line: "ID#: ", the short name of bank
    // id div 128, ":", id mod 128 in three digits, two blanks and the program's name.
    void SelectPRG(int id);
    const std::string& status() const { return status_; }

private:
    // Records what the grid was last given, then hands it on.
    struct ListingGrid : CommandModule::ObjectGrid {
        explicit ListingGrid(CommandModule::ObjectGrid& inner) : inner(inner) {}
        void ChangeMode(int m, const std::vector<int>& list, int n, const std::string& heading) override {
            mode = m;
            ids = list;
            inner.ChangeMode(m, list, n, heading);
        }
        // A followed list's changed rows come through here too, so the ids recorded stay those shown.
        void Follows(int kind, Follow follow) override {
            if (!follow) return inner.Follows(kind, nullptr);
            inner.Follows(kind, [this, follow = std::move(follow)](CommandModule::ObjectGrid&, const std::vector<int>& changed) {
                follow(*this, changed);
            });
        }
        void ChangeRows(const std::vector<int>& list, int n, const std::string& heading) override {
            ids = list;
            inner.ChangeRows(list, n, heading);
        }
        CommandModule::ObjectGrid& inner;
        int mode = kPlainMode;
        std::vector<int> ids{0};
    };
    // The present programs of the current view, in view order.
    CommandModule::WorkList presentInView() const;

    ListingGrid listing_;
    CommandModule::WorkList sortList_;
    std::string typeX_;
    int myChan_ = 0;
    int mPN_ = 0;
    bool searchShown_ = false;
    std::vector<std::string> searchNames_;
    std::vector<int> SC_;
    std::string status_ = "-";
};

}  // namespace ProgramChooser
