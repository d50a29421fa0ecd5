#include "app/commands/arrangement_loader_opener.h"

#include "editing/arrangement/arrangement_requests.h"
#include "editing/core/views/deferred_step_targets.h"
#include "loaders/arrangement_loader_window.h"
#include "ui/transaction/wait_window.h"

namespace app {

namespace {

// The program in edit handed over by the wait window goes to the open Program loader's panel; with
// no loader open there is nobody to take it, which is no failure.
class ProgramLoaderImportDoor final : public DeferredSteps::ProgramLoaderImport {
public:
    platform::Outcome ReceivePrgEdit(const ZR5ProgClass& program) override {
        ProgramLoader* loader = ProgramLoader::existing();
        if (loader == nullptr) return {};
        return loader->model().Panel().ReceivePrgEdit(program);
    }
};

// The panels' request for the program in edit of a channel: the wait window, modal.
class ProgramInEditDoor final : public Arrangement::ProgramInEditReader {
public:
    void ShowMeModal(const std::string& action, int code, int channel) override {
        WaitWindow::ShowMeModal(action, code, channel, 0, 0);
    }
};

}  // namespace

void ShowProgramLoader(int channel, int id) { ProgramLoader::instance().ShowMeX(channel, id); }
void SaveProgramArrangement(int id, int channel) { ProgramLoader::instance().SaveProgram(id, channel); }
void LoadProgramArrangement(int id, int channel) { ProgramLoader::instance().LoadProgram(id, channel); }
void ShowSetupLoader(int id) { SetupLoader::instance().ShowMeX(id); }
void SaveSetupArrangement(int id) { SetupLoader::instance().SaveSetup(id); }
void LoadSetupArrangement(int id) { SetupLoader::instance().LoadSetup(id); }

DeferredSteps::ProgramLoaderImport& programLoaderImport() {
    static ProgramLoaderImportDoor door;
    return door;
}

void installProgramInEditReader() {
    static ProgramInEditDoor reader;
    Arrangement::installProgramInEditReader(&reader);
}

}  // namespace app
