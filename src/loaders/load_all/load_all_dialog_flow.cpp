/*
 * Reads an all-data file into the loader window's image, asks for a load mode and carries it out.
 * The window and the dialog are reached only through the two arguments, so the order of steps is
 * all that is decided here.
 */
#include "loaders/load_all/load_all_dialog_flow.h"

#include "editing/banks/all_data_send.h"
#include "files/data_folder/all_data_image.h"
#include "loaders/load_all/load_all_dialog_model.h"
#include "platform/dialogs/problem.h"

namespace LoadAllFlow {

void ShowMe(LoaderSteps& loader, const ChooseMode& choose) {
    Loader_Functions::AllDataLoad load = Loader_Functions::LoadTo_ALLarr(loader.Image(), true, "");
    if (!load.loaded) {
        loader.CloseWindow();
        platform::show(load.outcome);
        return;
    }
    loader.ShowPath(load.path);
    // What of the file could not be taken is told once, before the counts are shown.
    platform::show(load.outcome);
    switch (choose(loader.Image(), "")) {
        case SelectLoadALLModel::kCancel: loader.CloseWindow(); return;
        case SelectLoadALLModel::kCustom:
            loader.ListMultis();
            loader.ShowWindow();
            return;
        case SelectLoadALLModel::kOriginal: {
            loader.ListMultis();
            // The send has to come before CloseWindow, because the image goes with the window; its
            // outcome is kept and shown after the window has closed.
            const platform::Outcome sent = Loader_Functions::Spool_USER_ALL(loader.Image());
            loader.CloseWindow();
            platform::show(sent);
            return;
        }
        default: return;
    }
}

}  // namespace LoadAllFlow
