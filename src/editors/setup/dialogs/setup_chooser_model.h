#pragma once
// What the setup chooser (SetupSel, "Select Setup") shows and does, without Qt: 2560 rows for the
// stored setup ids 1 to 2560 (id and name), and every row chosen puts its id into the master
// parameter "Control Multi" at once, through the master's edit path (stored, announced, sent; off
// line only stored). There is nothing to confirm: OK or Escape closes.

#include <string>

#include "editing/setup/master/master_menu.h"

namespace SetupChooser {
using New_MasterModule::kControlMulti;

// Master parameter `parameter` takes `value` through its edit path; a number that is no master
// parameter, or a value outside its range, is refused and changes nothing. Whether it was taken.
bool PutMasterValue(int parameter, int value);

// What a key does with the focus on the window itself.
enum class KeyResult { Close, NotHandled, Piano };

class SetupSelModel {
public:
    void ShowMe(const std::string& tag) { TypeX = tag; }
    // A row chosen in the grid (its id); whether "Control Multi" took it.
    bool SpGrid_ValueChanged(int value) { return PutMasterValue(kControlMulti, value); }
    // Column 0 the id, column 1 the stored setup's name (empty for an empty slot), others empty.
    static std::string SpGrid_GetCaption(int id, int column);
    // By the key's first byte: 27 Escape closes, 28..31 the arrows are not handled, every other key
    // goes to the computer-keyboard piano.
    static KeyResult KeyDown(int firstByte);

    std::string TypeX;
};

}  // namespace SetupChooser
