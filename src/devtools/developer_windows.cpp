/*
 * Maps window names to maker functions and keeps the windows made so far, so that a name leads to
 * the same window until that window is destroyed. A request looks the name up in the fixed table,
 * then in the map of live windows, and calls the maker when no live one is found. The slider mode
 * is kept apart from the windows and outlives them until the reset.
 */
#include "devtools/developer_windows.h"

#include "devtools/developer_window_makers.h"
#include "devtools/test_sliders_window.h"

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
    QWidget* (*make)();
};

// A new developer window needs a row here; its name is the lookup key and also becomes the
// widget's object name.
constexpr DeveloperWindowRow kWindows[] = {
    {"DebFX", &makeDebFX},   {"DebNRPN", &makeDebNRPN}, {"NRPNSliders", &makeNRPNSliders},
    {"NRPNORAMA", &makeNRPNORAMA}, {"SOR", &makeSOR},   {"SORC", &makeSORC},
    {"Debug", &makeDebug},   {"DebMst", &makeDebMst},   {"DebugIO", &makeDebugIO},
    {"TestQPN", &makeTestQPN},
};

const DeveloperWindowRow* rowOf(const std::string& name) {
    const auto found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                    [&name](const DeveloperWindowRow& row) { return row.name == name; });
    // The pointer leads into the static table, so it stays valid for the whole run.
    return found == std::end(kWindows) ? nullptr : found;
}

// QPointer turns null when its window is deleted, for instance by closing one that has
// WA_DeleteOnClose. An entry may therefore be present yet empty.
std::map<std::string, QPointer<QWidget>>& made() {
    static std::map<std::string, QPointer<QWidget>> windows;
    return windows;
}

int& sliderMode() {
    static int mode = 0;
    return mode;
}

QWidget* makeWindow(const DeveloperWindowRow& row) {
    QWidget* window = row.make();
    window->setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    return window;
}

}  // namespace

QWidget* placeholderWindow(const std::string& title, const std::string& purpose) {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setWindowTitle(QString::fromStdString(title));
    window->resize(400, 240);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QString::fromStdString(purpose), window));
    return window;
}

bool isDeveloperWindow(const std::string& name) { return rowOf(name) != nullptr; }

QWidget* developerWindow(const std::string& name) {
    const DeveloperWindowRow* row = rowOf(name);
    if (!row) return nullptr;
    // The index operator adds an empty entry for a new name. The table check comes first, so
    // unknown names never enter the map.
    QPointer<QWidget>& window = made()[name];
    if (!window) window = makeWindow(*row);
    return window;
}

void showDeveloperWindow(const std::string& name) {
    QWidget* window = developerWindow(name);
    if (!window) return;
    // Shown, then brought in front of the window the menu was chosen in and made the active one, as
    // every other window the menus open is.
    window->show();
    window->raise();
    window->activateWindow();
}

void NRPNSliders_ShowMe(int mode) {
    // Recorded before the window is asked for, so the mode can be read back without a window, and
    // is kept even if the cast yields nullptr.
    sliderMode() = mode;
    if (auto* sliders = qobject_cast<TestSliders::TestSlidersWindow*>(developerWindow("NRPNSliders"))) sliders->ShowMe(mode);
}

int NRPNSliders_SliderMode() { return sliderMode(); }

void resetDeveloperWindows() {
    // Entries of windows already gone hold null, and deleting null does nothing. The map is
    // cleared after the loop, since erasing inside it would upset the iteration.
    for (auto& [name, window] : made()) delete window.data();
    made().clear();
    sliderMode() = 0;
}

}  // namespace Devtools
