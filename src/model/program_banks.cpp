#include "model/program_banks.h"

#include "model/program_in_edit.h"

namespace Program_Banks_Module {

std::array<std::unique_ptr<ZR5ProgClass>, kEditChannels + 1> ZR5EDIT;

void MakeEditPrograms() {
    for (int channel = 0; channel < kEditChannels; ++channel) {
        auto program = std::make_unique<ZR5ProgClass>();
        program->BindChannel(channel);
        ZR5EDIT[static_cast<std::size_t>(channel)] = std::move(program);
    }
}

void resetEditPrograms() {
    for (auto& cell : ZR5EDIT) cell.reset();
}

}  // namespace Program_Banks_Module
