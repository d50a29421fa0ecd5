#pragma once
// What the program librarian window shows and does, without Qt: the bank grid's bank and texts,
// the category shown and the count texts, the selection of both grids, the moves and copies
// between bank, library and categories, the librarian's own copy buffer, the drop rules and the
// move-to-category arrow. The window owns the two grids and hands their models in; it applies what
// the model tells it through Display.
//
// The bank side addresses the object store by id: what a bank row shows and what a move reads or
// writes is the store's program at that id, for every id the bank chooser offers. A write to the
// instrument goes through the stored-program send, and the store takes the bytes once the
// instrument has acknowledged them; off line the store takes them at once and nothing is sent.
// Factory programs (ids 1 to 1023) are never overwritten.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/objects/store/stored_program.h"

namespace Widgets {
class GridModel;
}

namespace Librarian {

inline constexpr int kLibraryCategories = 21;  // categories 0 to 20 are shown

// The window's redraws after the model changed what it shows; each may be empty.
struct LibrarianDisplay {
    std::function<void(int category)> CategoryShown;  // the labels, the marker and the library grid
    std::function<void()> CountsShown;                // the 21 count labels
    std::function<void()> BankShown;                  // bank button, menu texts and bank grid
    std::function<void()> BankRepaint;                // the bank grid's rows
    std::function<void()> ArrowMoved;                 // the move-to-category button's row
};

class ProgramLibrarianModel {
public:
    ProgramLibrarianModel(Widgets::GridModel& bank, Widgets::GridModel& library) : bank_(&bank), library_(&library) {}
    // A window makes its model before its grids, and hands them in once they exist.
    ProgramLibrarianModel() = default;
    void setGrids(Widgets::GridModel& bank, Widgets::GridModel& library) {
        bank_ = &bank;
        library_ = &library;
    }

    LibrarianDisplay Display;

    int LibCur_Bank = 0;
    int Cur_MoveTo = 0;
    int Cur_InLib = -1;
    std::vector<ObjProgramClass> LIB_COPY;  // the librarian's own copy buffer
    int LIB_COPY_COUNT() const { return static_cast<int>(LIB_COPY.size()); }

    // --- display ---
    // Shows the bank: its ids in the bank grid (the navigation's bank lists), then BankShown.
    void Bank_DisplayAll(int bank);
    std::string BankName() const;  // the long name of the bank shown
    // The last id of the shown bank: LibCur_Bank x 128 + 128.
    int UpperLimit() const { return LibCur_Bank * 128 + 128; }
    // Shows category c (0 to 20; another number does nothing): it becomes the category shown, the
    // library grid gets its programs as rows with no current row and its name as heading.
    void Libra_DisplayCat(int category);
    // The count labels are shown again (CountsShown).
    void Libra_DispNumsInCat();
    // "(n)" for a category of n programs, "-" for an empty one.
    static std::string CountText(int category);
    // The library grid's heading of a category: its name.
    static std::string CategoryName(int category);
    // The cells: bank column 0 the id, 1 the stored name, 2 its category, 3 "  Select"; library
    // column 0 the row, 1 the name of the shown category's entry row - 1, 2 "  SEND".
    static std::string BankCaption(int id, int column);
    static std::string LibraryCaption(int row, int column);
    // UpdateMenus: both Paste items are enabled while the copy buffer holds programs.
    bool PasteEnabled() const { return !LIB_COPY.empty(); }

    // --- moves and copies over the grids' selections ---
    void Move_BankToLib();
    void Move_BankToCat(int category);
    void Move_LibToBank();
    void Move_LibToCat(int category);
    void CopyFromBank();
    void CopyFromLibrary();
    void Paste_ToBank();
    void Paste_ToLib();
    // Records the library grid's current row; with send, the program goes into the edit buffer of
    // the current channel.
    void Change_LibSelection(int row, bool send);

    // --- drag and drop, the arrow ---
    void DropOnCategory(int category, std::string_view payload);
    void DropOnBankGrid(std::string_view payload);
    void DropOnLibraryGrid(std::string_view payload);
    // A press on the window at (x, y) with the arrow button's column from left to left + width:
    // answers whether it is taken (inside the column, strictly).
    bool ArrowPress(int x, int y, int left, int width);
    // A drag after a taken press: the arrow goes to the row under y, if any.
    void ArrowDrag(int y);
    void PlaceArrow(int category);
    int ArrowTop() const;

    // The texts of the questions and messages.
    // What became of an off-line write and audition, told after the off-line text.
    static constexpr const char* kOffLineWrite = "The programs are written to the bank here only.";
    static constexpr const char* kOffLineAudition = "The program went into the editor's channel only.";
    static std::string FactoryRefusal(int id);
    // Why a move of `selected` programs from category `from` was refused: category `to` had room
    // for `room` more and the move would have added `adding`.
    static std::string FullCategoryText(int to, int from, int selected, int adding, int room);

private:
    std::vector<int> selectedBankIds() const;
    std::vector<int> selectedLibraryRows() const;
    // The store's name at id without leading and trailing blanks.
    static std::string storedName(int id);
    // Writes programs[k] to first + k for the ids up to last, on line by a send (the store follows
    // once the instrument took each) and off line into the store at once, telling the user.
    void writeToBank(const std::vector<const ObjProgramClass*>& programs, int first, int last);
    void redisplayLibrary();
    void repaintBank();

    Widgets::GridModel* bank_ = nullptr;
    Widgets::GridModel* library_ = nullptr;
};

}  // namespace Librarian
