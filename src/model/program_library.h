#pragma once
// The program library: rows of programs by library category (rows 0 to 25; the librarian window
// shows rows 0 to 20), each row holding up to 32001 programs in order. The librarian window shows
// it; the core appends to it.

#include <array>
#include <vector>

#include "model/stored_program.h"

namespace Lib_Prg_Module {

inline constexpr int kRows = 26;
inline constexpr int kRowCapacity = 32001;  // positions 0 to 32000

struct ProgramLibrary {
    std::array<std::vector<ObjProgramClass>, kRows> LIB_PRG{};
    int Cur_LPrgCat = 0;    // the category the librarian window shows
    bool LIB_PRG_On = false;  // changed since it was last saved: saved at quit

    int LIB_PRG_SIZE(int row) const { return static_cast<int>(LIB_PRG.at(static_cast<std::size_t>(row)).size()); }
};

// The librarian window's refreshes, while it is open (attached to the change hub).
class LibraryView {
public:
    virtual ~LibraryView() = default;
    virtual void Libra_DispNumsInCat() = 0;
    virtual void Libra_DisplayCat(int category) = 0;
};

}  // namespace Lib_Prg_Module
