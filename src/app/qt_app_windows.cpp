#include "app/qt_app_windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "app/first_window.h"
#include "app/preferences_window.h"
#include "devtools/developer_windows.h"

namespace app {

void QtAppWindows::Show(const std::string& window) {
    if (window == "VMAIN") VMAIN().showMe();
    if (window == "PrefWin") PrefWin().showMe();
    if (Devtools::isDeveloperWindow(window)) Devtools::showDeveloperWindow(window);
}

void QtAppWindows::NRPNSliders_ShowMe(int mode) { Devtools::NRPNSliders_ShowMe(mode); }

void QtAppWindows::OpenURL(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtAppWindows::Quit(int code) { QCoreApplication::exit(code); }

}  // namespace app
