#include "devtools/developer_windows.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <string_view>

namespace Devtools {

namespace {

struct DeveloperWindowRow {
    std::string_view name;
    std::string_view purpose;
};

constexpr DeveloperWindowRow kWindows[] = {
    {"DebFX", "Effect data as bytes"},
    {"DebNRPN", "Parameter-change messages sent"},
    {"NRPNSliders", "Parameter-change test sliders"},
    {"NRPNORAMA", "Parameter-change messages by channel and address"},
    {"SOR", "Object request built by hand"},
    {"SORC", "SysEx command built by hand"},
    {"Debug", "SysEx and parameter-message monitor"},
    {"DebMst", "The master object as bytes"},
    {"DebugIO", "Object request and dump comparison"},
    {"TestQPN", "Parameter-change timing test"},
};

const DeveloperWindowRow* rowOf(const std::string& name) {
    const auto found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                    [&name](const DeveloperWindowRow& row) { return row.name == name; });
    return found == std::end(kWindows) ? nullptr : found;
}

std::map<std::string, QPointer<QWidget>>& made() {
    static std::map<std::string, QPointer<QWidget>> windows;
    return windows;
}

int& sliderMode() {
    static int mode = 0;
    return mode;
}

QWidget* makeWindow(const DeveloperWindowRow& row) {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    window->setWindowTitle(window->objectName());
    window->resize(400, 240);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QString::fromUtf8(row.purpose.data(), static_cast<qsizetype>(row.purpose.size())),
                                 window));
    return window;
}

}  // namespace

bool isDeveloperWindow(const std::string& name) { return rowOf(name) != nullptr; }

QWidget* developerWindow(const std::string& name) {
    const DeveloperWindowRow* row = rowOf(name);
    if (!row) return nullptr;
    QPointer<QWidget>& window = made()[name];
    if (!window) window = makeWindow(*row);
    return window;
}

void showDeveloperWindow(const std::string& name) {
    QWidget* window = developerWindow(name);
    if (!window) return;
    window->show();
    window->raise();
}

void NRPNSliders_ShowMe(int mode) {
    sliderMode() = mode;
    QWidget* window = developerWindow("NRPNSliders");
    window->setWindowTitle("NRPN Sliders");
    showDeveloperWindow("NRPNSliders");
}

int NRPNSliders_SliderMode() { return sliderMode(); }

void resetDeveloperWindows() {
    for (auto& [name, window] : made()) delete window.data();
    made().clear();
    sliderMode() = 0;
}

}  // namespace Devtools
