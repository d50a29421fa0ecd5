/*
 * Opens the load-all flow on the loader's shared instance, sparing callers the loader headers.
 */
#include "app/all_data_loader_opener.h"

#include "loaders/load_all_dialog_flow.h"
#include "loaders/loader_window.h"

namespace app {

void ShowAllDataLoader() { LoadAllFlow::ShowMe(ZR5_Loader::instance()); }

}  // namespace app
