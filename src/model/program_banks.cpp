/*
 * Readies one program per edit channel, reusing an object that already exists, so pointers to it
 * stay valid.
 */
#include "model/program_banks.h"

#include "model/edit_state.h"
#include "model/program_in_edit.h"

namespace Program_Banks_Module {

void MakeEditPrograms() {
    for (int channel = 0; channel < kEditChannels; ++channel) {
        std::unique_ptr<ZR5ProgClass>& cell = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
        if (cell) {
            cell->Clear();
        } else {
            cell = std::make_unique<ZR5ProgClass>();
        }
        // BindChannel throws above 15, so kEditChannels must not exceed 16.
        cell->BindChannel(channel);
    }
}

std::string CategorySet(int /*category*/) { return {}; }

}  // namespace Program_Banks_Module
