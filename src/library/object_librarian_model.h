#pragma once
// The object librarian pane's logic (LibControl), without Qt: one object kind, a buffer bank read
// from a bank file beside the instrument's bank of that kind, and the operations of the pane's
// buttons. The pane widget (object_librarian_pane.h) shows it.
//
// The kind is fixed by the first InitializeLib; the buffer store is made then and lives as long as
// the pane, filled only by loads (a load replaces the ids its file holds and keeps the rest; a
// damaged or foreign file is refused whole and the buffer stays as it was). "Save" writes the
// instrument's bank of the kind (editState().ZR5OBJ), never the buffer. The write-to sends one
// buffer object into the instrument's bank (editing/banks/object_librarian_write.h: it asks before
// an object is overwritten and refuses factory ids). The Edit and MIDI pop-ups act on the
// instrument's bank.

#include <array>
#include <memory>
#include <string>

#include "files/opening/file_manager.h"
#include "library/object_librarian_lists_model.h"
#include "platform/dialogs/problem.h"

class ZR5Class;

namespace ObjectLibrarian {

// One kind the pane can be set up for: its object-message kind code, the file kind of its bank
// files and its caption word (blanks kept).
struct PaneKind {
    int kind;
    int fileKind;
    const char* typeName;
};
inline constexpr std::array<PaneKind, 10> kPaneKinds{{
    {133, 17, "Key Maps"},
    {103, 18, "Intonation Table "},
    {156, 3, "FX Chains"},
    {163, 19, "Shifts Patterns"},
    {164, 20, "Velocity Patterns"},
    {112, 21, " Songs and Riffs"},
    {149, 1, "Algs"},
    {158, 22, "Samples"},
    {155, 15, "Setups"},
    {138, 10, "Programs"},
}};
const PaneKind* paneKind(int kind);

// The pane's design: its size and its grids' top, and the grid height ResizeMe gives for a pane
// height (whole rows of 20 pixels and 4 more; a negative room counts as none).
inline constexpr int kGridTop = 64;
int gridHeightFor(int paneHeight, int gridTop = kGridTop);

class Container {
public:
    Container(CommandModule::ObjectGrid& bankGrid, CommandModule::ObjectGrid& bufferGrid);
    ~Container();

    // Sets the pane up for the kind on the first call only; the instrument bank's title becomes
    // "ZR5N " + TypeName + " Bank".
    void InitializeLib(int kind);
    // "Load": the kind's bank file into the buffer (the open dialog when `ask` or an empty name,
    // else the named file); a loaded buffer is shown in All mode. Done when a bank was read.
    [[nodiscard]] QSR_FileM_Module::FileDialResult LoadTo_Library(bool ask, const std::string& name);
    // "Save": the instrument's bank of the kind through the save dialog.
    [[nodiscard]] QSR_FileM_Module::FileDialResult ButSAVE_Click() const;
    // The write-to: buffer object Cur_obj_Lb to the instrument bank as Cur_obj_Bn.
    [[nodiscard]] platform::Outcome ButWriteTo_Click();
    // "Edit" and "MIDI": the kind's pop-ups at (x, y) on the screen for Cur_obj_Bn.
    [[nodiscard]] platform::Outcome ButEDIT_Click(int x, int y);
    void ButMIDI_Click(int x, int y) const;

    // The display modes of the two lists (see object_librarian_lists_model.h); the bank side's
    // chosen id goes back to none, the buffer side keeps its own.
    void GridShowType_BN(int type);
    void GridShowType_LB(int type);
    std::string GetCaption_BN(int id, int column) const;
    std::string GetCaption_LB(int id, int column) const;

    // The status line's text while the mouse is over the write-to button.
    std::string HoverText() const;

    const ZR5Class* buffer() const { return LIBOBJ.get(); }

    int TypeObj = 0;
    bool Loaded = false;
    int TypeOfFile = 0;
    std::string TypeName;
    int Cur_obj_Bn = 0;
    int Cur_obj_Lb = 0;
    ListSide bank;    // BnGrid and ButFB
    ListSide buffer_; // ObGrid and ButFL
    std::string oLab = "Buffer Bank";
    std::string bLab = "-";
    std::string Stat = "-";
    bool bankGridChanged = false;  // the instrument bank's rows may show new names: repaint

private:
    std::unique_ptr<ZR5Class> LIBOBJ;
    CommandModule::ObjectGrid& bankGrid_;
    CommandModule::ObjectGrid& bufferGrid_;
};

}  // namespace ObjectLibrarian
