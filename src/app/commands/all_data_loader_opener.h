#pragma once
// The application's load-all-data command: reads an all-data file into the loader window's image
// and runs the load-mode dialog's flow (the window is shown only for "Custom").

namespace app {

inline constexpr const char* kAllDataLoaderWindow = "ZR5_Loader";

void ShowAllDataLoader();

}  // namespace app
