// The windows that only their buttons close, shown as the program shows them, for a script that
// reads what they ask the window manager for: "Select Load Mode" on an empty image, and above it
// "Select Loading Mode". Both stay until the program is stopped.
//   usage: title_bar_only_windows (run on an X display, QT_QPA_PLATFORM=xcb)

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "loaders/load_all/load_all_dialog.h"
#include "loaders/load_all/select_load_dialog.h"
#include "model/objects/store/object_store.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const ZR5Class image;
    QTimer::singleShot(0, [&image] {
        QTimer::singleShot(0, [] {
            std::printf("windows: shown until stopped\n");
            std::fflush(stdout);
            (void)SelectLoad::SelectMode(0, "Piano Over Strings  ID# 1");
        });
        (void)SelectLoadALL::SelectMode(image, "");
    });
    return QApplication::exec();
}
