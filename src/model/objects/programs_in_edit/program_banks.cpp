/*
 * Fills the sixteen edit cells with programs bound to their channels, and answers the texts that
 * name banks and categories. A program already in its cell is emptied and reused, so references to
 * it stay valid after another call.
 */
#include "model/objects/programs_in_edit/program_banks.h"

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/programs_in_edit/programs_in_edit_state.h"

class value_writers::ProgramBanks {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace Program_Banks_Module {

void MakeEditPrograms() {
    for (int channel = 0; channel < kEditChannels; ++channel) {
        std::unique_ptr<ZR5ProgClass>& cell = programsInEditState().ZR5EDIT[static_cast<std::size_t>(channel)];
        if (cell) {
            cell->Clear(value_writers::ProgramBanks::key());
        } else {
            cell = std::make_unique<ZR5ProgClass>();
        }
        // Clear leaves the channel alone and a new program has none, so both branches end here.
        cell->BindChannel(channel);
    }
}

std::string CategorySet(int /*category*/) { return {}; }

std::string BankNameLG(int bank) {
    static constexpr const char* kFactory[] = {"Base 1", "Base 2", "Classic Keys", "Orchestra",
                                               "Strings", "Exp 1", "Exp 2", "QH 7"};
    constexpr int kFirstUser = 8;
    constexpr int kLastUser = 20;
    if (bank >= 0 && bank < kFirstUser) return kFactory[bank];
    // Letters count from bank 8: bank 10 gives 'A' + 10 - 8, so "User C".
    if (bank >= kFirstUser && bank <= kLastUser) return "User " + std::string(1, static_cast<char>('A' + bank - kFirstUser));
    if (bank >= 25 && bank <= 27) return "VESK 32";
    if (bank == 28 || bank == 29) return "Opal Pak";
    if (bank == 32) return "GM Bank";
    return {};
}

}  // namespace Program_Banks_Module
