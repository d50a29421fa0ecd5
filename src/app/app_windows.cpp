/*
 * Holds one replaceable pointer to the application's windows; while it is null, callers get a
 * default AppWindows, so windows() always has an object to refer to.
 */
#include "app/app_windows.h"

namespace app {

namespace {

AppWindows*& registered() {
    static AppWindows* windows = nullptr;
    return windows;
}

}  // namespace

AppWindows& windows() {
    static AppWindows none;
    AppWindows* current = registered();
    return current ? *current : none;
}

void setWindows(AppWindows* windows) { registered() = windows; }

}  // namespace app
