#pragma once
// The program librarian window Prg_LIB, "Program Manager": the bank grid on the left, the two move
// buttons, the category column of 21 name and count labels with its marker and the move-to-category
// button, the library grid on the right, the buttons along the top, the rename overlay and its own
// menu bar. Every control event and menu item goes to a handler of this window by name; the
// controls stand where program_librarian_layout.h places them. What the handlers do is the
// window's model (program_librarian_model.h); the window applies what it shows. While open the
// window is the library's view, which the library's operations redraw.

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "library/program_librarian_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_program.h"
#include "model/program/program_library.h"
#include "widgets/grid/grid_host.h"

class Button_Class;
class QAction;
class QLabel;
class QMimeData;

namespace Widgets {
class RenameContainer;
class StsGridControl;
}  // namespace Widgets

namespace Librarian {

class CategoryLabel;
class LibrarianSurface;

// What the window asks of the rest of the program: other windows and the web page it opens.
struct LibrarianCalls {
    std::function<void(const std::string& window)> Show;
    std::function<void(int kind, int bank)> M_REC_ShowMe;
    std::function<void(int kind, int bank)> M_TRN_ShowMe;
    std::function<void()> HelpOnLine;
};

class Prg_LIB : public QMainWindow {
    Q_OBJECT

    // First, so that the state the names below refer to exists before them.
    ProgramLibrarianModel model_;

public:
    explicit Prg_LIB(LibrarianCalls calls = {});
    ~Prg_LIB() override;

    // The accessors of the controls (nullptr for an index without a member).
    QLabel* CatN(int index) const;
    QLabel* CatNu(int index) const;
    QLabel* CatArr() const { return catArr_; }
    Button_Class* Libbut(int index) const;
    Button_Class* MoveToCatBut() const { return moveToCat_; }
    Button_Class* MoveToLibBut() const { return moveToLib_; }
    Button_Class* MoveToBankBut() const { return moveToBank_; }
    Button_Class* AddCur() const { return addCur_; }
    Button_Class* PushEditBut() const { return pushEdit_; }
    Button_Class* ButBankF() const { return butBankF_; }
    Widgets::StsGridControl* PRGGrid() const { return prgGrid_; }
    Widgets::StsGridControl* LIBGrid() const { return libGrid_; }
    Widgets::RenameContainer* RenameCon() const { return renameCon_; }
    QWidget* surface() const;
    // The menu item of that name (letter case ignored), or nullptr.
    QAction* menuItem(const std::string& name) const;
    // Runs the handler registered under the item's name; false when none is.
    bool chooseMenuItem(const std::string& name);

    ProgramLibrarianModel& model() { return model_; }
    // The model's state under the names the handlers use.
    int& LibCur_Bank = model_.LibCur_Bank;
    int& Cur_MoveTo = model_.Cur_MoveTo;
    int& Cur_InLib = model_.Cur_InLib;
    std::vector<ObjProgramClass>& LIB_COPY = model_.LIB_COPY;
    int LIB_COPY_COUNT() const { return model_.LIB_COPY_COUNT(); }
    int UpperLimit() const { return model_.UpperLimit(); }

    // The window's own handlers, as the controls and menus reach them.
    void Event_Open();
    void Libra_DisplayCat(int category);
    void Libra_DispNumsInCat();
    void Bank_DisplayAll(int bank);
    // The moves and copies (the model's, then the window shows the result).
    void Move_BankToLib() { model_.Move_BankToLib(); }
    void Move_BankToCat(int category) { model_.Move_BankToCat(category); }
    void Move_LibToBank() { model_.Move_LibToBank(); }
    void Move_LibToCat(int category) { model_.Move_LibToCat(category); }
    void CopyFromBank() { model_.CopyFromBank(); }
    void CopyFromLibrary() { model_.CopyFromLibrary(); }
    void Paste_ToBank() { model_.Paste_ToBank(); }
    void Paste_ToLib() { model_.Paste_ToLib(); }
    void Change_LibSelection(int row, bool send) { model_.Change_LibSelection(row, send); }
    void Libbut_Click(int index);
    void AddCur_Click();
    void UpdateMenus();
    void ResizeGrids();
    void Rename_Bank();
    void Rename_Lib();
    void RenameCon_RenameObj(const std::string& kind, int number, const std::string& name);
    void CatN_MouseEnter(CategoryLabel& label);
    void CatN_MouseExit(CategoryLabel& label);
    bool CatN_MouseDown(CategoryLabel& label);
    bool CatNu_MouseDown(CategoryLabel& label);
    void CatN_DragEnter(CategoryLabel& label);
    void CatN_DragExit(CategoryLabel& label);
    void CatN_DropObject(CategoryLabel& label, const QMimeData& data);
    void PRGGrid_DropObject(const QMimeData& data);
    void LIBGrid_DropObject(const QMimeData& data);
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void MoveToCatBut_Click();
    void ButBankF_Click();
    void PRGGrid_PopHeader();
    void PRGGrid_Pop(int value, int column);
    void LIBGrid_Pop(int value, int column);
    void MenuFunctions_Bank(int code, int value);
    void MenuFunctions_Lib(int code, int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys go to the shared window key handler (Escape and Ctrl+W close, other keys play); an
    // activated window takes the focus itself, so that keys reach it.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void makeCategoryColumn();
    void makeButtons();
    void makeGrids();
    void showCategory(int category);
    void showCounts();
    void showBank();
    void showBankChooser(int last);

    // Commands and menus (program_librarian_commands.cpp)
    class CommandOps;
    void AddMenuHandlers();
    void showRenameBar();
    platform::Outcome Edit_BankProg();
    platform::Outcome Edit_LibProg();
    // End of commands and menus

    class BankGridHost;
    class LibraryGridHost;

    LibrarianCalls calls_;
    LibrarianSurface* surface_ = nullptr;
    std::vector<CategoryLabel*> catN_;
    std::vector<CategoryLabel*> catNu_;
    QLabel* catArr_ = nullptr;
    std::vector<Button_Class*> libbut_;
    Button_Class* moveToCat_ = nullptr;
    Button_Class* moveToLib_ = nullptr;
    Button_Class* moveToBank_ = nullptr;
    Button_Class* addCur_ = nullptr;
    Button_Class* pushEdit_ = nullptr;
    Button_Class* butBankF_ = nullptr;
    Widgets::StsGridControl* prgGrid_ = nullptr;
    Widgets::StsGridControl* libGrid_ = nullptr;
    Widgets::RenameContainer* renameCon_ = nullptr;
    std::unique_ptr<BankGridHost> bankHost_;
    std::unique_ptr<LibraryGridHost> libHost_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, std::function<void()>> handlers_;
    Subscription counts_;  // while open
    Subscription category_;
};

// The window's single instance, made on first use.
Prg_LIB& Prg_LIB_Instance(LibrarianCalls calls = {});
Prg_LIB* Prg_LIB_Existing();
// Shows the window and brings it to the front.
void ShowPrg_LIB(LibrarianCalls calls = {});

}  // namespace Librarian
