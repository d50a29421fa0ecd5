// What the four master windows would show of the master in edit: each open while a run goes, each
// value read from the store when the run starts and read again only when the window is told to
// redraw it (its number, on the store's change of its key) or to redraw all it shows (a master
// section decoded). A master value written beside its announcement stays stale and shows.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/master/master_views.h"
#include "model/parameters/parameter_store.h"
#include "model_check/effects_world.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace model_check::effects_world {

namespace {

using New_MasterModule::MasterWindow;
using parameter_store::parameterStore;

std::optional<int> storeValue(int n) {
    const std::optional<parameter_store::Key> key = New_MasterModule::MasterKeyOf(n);
    return key ? parameterStore().value(*key) : std::nullopt;
}

// The master numbers a window shows that the store has a key for, by window.
const std::map<int, MasterWindow>& shownNumbers() {
    static const std::map<int, MasterWindow> numbers = [] {
        std::map<int, MasterWindow> out;
        for (int n = 0; n <= New_MasterModule::kLastMasterIndex; ++n) {
            const std::optional<MasterWindow> window = New_MasterModule::WindowOf(n);
            if (window && New_MasterModule::MasterKeyOf(n)) out.emplace(n, *window);
        }
        return out;
    }();
    return numbers;
}

struct ShownMaster {
    std::map<int, std::optional<int>> values;

    void read(int n) {
        if (shownNumbers().contains(n)) values[n] = storeValue(n);
    }
    void readWindow(MasterWindow window) {
        for (const auto& [n, shownOn] : shownNumbers()) {
            if (shownOn == window) values[n] = storeValue(n);
        }
    }
};

// The windows, each a view of its kind that redraws into the one shown copy.
struct MidiWindow final : New_MasterModule::MasterMidView {
    explicit MidiWindow(ShownMaster& s) : shown(s) {}
    void Par_SetValueM(int n) override { shown.read(n); }
    void DisplayMTR() override { shown.readWindow(MasterWindow::Midi); }
    ShownMaster& shown;
};
struct TableWindow final : New_MasterModule::MasterTabView {
    explicit TableWindow(ShownMaster& s) : shown(s) {}
    void Par_SetValueMT(int n) override { shown.read(n); }
    void DisplayTAB() override { shown.readWindow(MasterWindow::Table); }
    void ArmTimerR() override {}
    ShownMaster& shown;
};
struct EqCompWindow final : New_MasterModule::MasterEqCompView {
    explicit EqCompWindow(ShownMaster& s) : shown(s) {}
    void PanelSetValueM(int n) override { shown.read(n); }
    void UpdateMe() override { shown.readWindow(MasterWindow::EqComp); }
    ShownMaster& shown;
};
struct FxWindow final : New_MasterModule::MasterFxView {
    explicit FxWindow(ShownMaster& s) : shown(s) {}
    void Par_SetValueM(int n) override { shown.read(n); }
    void Par_SetVisibleM(int, bool) override {}
    void AllocationSetValueM(int n) override { shown.read(n); }
    void UpdateAFX() override { shown.readWindow(MasterWindow::Fx); }
    ShownMaster& shown;
};

struct OpenWindows {
    ShownMaster shown;
    MidiWindow midi{shown};
    TableWindow table{shown};
    EqCompWindow eqComp{shown};
    FxWindow fx{shown};
    std::vector<Subscription> open;
};

std::unique_ptr<OpenWindows>& windows() {
    static std::unique_ptr<OpenWindows> open;
    return open;
}

std::string text(std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); }

}  // namespace

void openMasterWindowsNow() {
    std::unique_ptr<OpenWindows>& open = windows();
    open.reset();
    open = std::make_unique<OpenWindows>();
    for (const MasterWindow window : {MasterWindow::Midi, MasterWindow::Table, MasterWindow::EqComp, MasterWindow::Fx})
        open->shown.readWindow(window);
    open->open.push_back(New_MasterModule::Listen(open->midi));
    open->open.push_back(New_MasterModule::Listen(open->table));
    open->open.push_back(New_MasterModule::Listen(open->eqComp));
    open->open.push_back(New_MasterModule::Listen(open->fx));
}

void closeMasterWindows() { windows().reset(); }

std::optional<std::string> shownMasterDiffers() {
    if (!windows()) return std::nullopt;
    for (const auto& [n, value] : windows()->shown.values) {
        const std::optional<int> held = storeValue(n);
        if (held != value)
            return "master " + std::to_string(n) + ": a master window shows " + text(value) + " against " + text(held) +
                   " in the store (changed without its announcement)";
    }
    return std::nullopt;
}

}  // namespace model_check::effects_world
