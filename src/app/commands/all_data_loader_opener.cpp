/*
 * Runs the load-all-data flow on the single loader window and lends its panel a host for sending
 * selected objects. ShowAllDataLoader sets the host before it starts the flow, so the host is in
 * place for the whole of it. Setup and program writes go out through the window openers and return
 * nothing, while chain and algorithm writes call their dialogs directly and hand back the chosen
 * id.
 */
#include "app/commands/all_data_loader_opener.h"

#include "editing/program/commands/stored_object_commands.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "files/opening/loader_write_targets.h"
#include "loaders/load_all/load_all_dialog_flow.h"
#include "loaders/loader_container.h"
#include "loaders/loader_send_selected.h"
#include "loaders/loader_window.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"

namespace app {

namespace {

// "Send Selected" of the loader with the editor's write dialogs in their loader modes.
class LoaderWrites : public LoaderSendSelected::Host {
public:
    void WriteSetup(int proposedId, const std::string& name) override {
        openWindows(&WindowOpeners::WriteSTP_ShowMe, proposedId, Loader_Targets::kAllDataLoader, name, 0);
    }
    void WriteProgram(int proposedId, const std::string& name, int category) override {
        openWindows(&WindowOpeners::WritePRG_ShowMe, proposedId, Loader_Targets::kAllDataLoader, name, category);
    }
    std::optional<int> WriteChain(int proposedId, const std::string& name) override {
        const WriteChainDialog::Result result =
            WriteChainDialog::ShowMe(proposedId, WriteChainDialog::kKindLoaderDestination, 0, name, std::nullopt);
        // The id counts only when the dialog ended with Chosen.
        if (result.ended != WriteChainDialog::Result::Ended::Chosen) return std::nullopt;
        return result.id;
    }
    std::optional<int> WriteAlgorithm(int proposedId) override {
        const int chosen = WriteAlg::ShowMe(proposedId, WriteAlgorithm::kLoaderMode);
        // The dialog's 0 means no choice and becomes nullopt; another value, say 12, is returned
        // as the destination id.
        if (chosen == 0) return std::nullopt;
        return chosen;
    }
};

}  // namespace

void ShowAllDataLoader() {
    // Static because the panel still holds this pointer after the function returns.
    static LoaderWrites writes;
    ZR5_Loader& loader = ZR5_Loader::instance();
    loader.ZR5PrgC()->sendHost = &writes;
    LoadAllFlow::ShowMe(loader);
}

}  // namespace app
