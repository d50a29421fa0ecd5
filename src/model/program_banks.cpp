#include "model/program_banks.h"

#include "model/edit_state.h"
#include "model/program_in_edit.h"

namespace Program_Banks_Module {

void MakeEditPrograms() {
    for (int channel = 0; channel < kEditChannels; ++channel) {
        auto program = std::make_unique<ZR5ProgClass>();
        program->BindChannel(channel);
        editState().ZR5EDIT[static_cast<std::size_t>(channel)] = std::move(program);
    }
}

std::string CategorySet(int /*category*/) { return {}; }

}  // namespace Program_Banks_Module
