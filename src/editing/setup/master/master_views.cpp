#include "editing/setup/master/master_views.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "editing/setup/master/master_page_handlers.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"

namespace New_MasterModule {

namespace {

// Never destroyed: a subscription that outlives the run's statics still finds it when it ends.
template <class View>
std::vector<View*>& opened() {
    static std::vector<View*>& views = *new std::vector<View*>();
    return views;
}

// A view counts as open from its making to its end; the subscription's listener holds it, so the
// view closes when the subscription ends.
template <class View>
class Opened {
public:
    explicit Opened(View& view) : view_(&view) { opened<View>().push_back(view_); }
    ~Opened() { std::erase(opened<View>(), view_); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

private:
    View* view_;
};

// The view's subscription to the store's change of `subject`: runs MST_Update for each master
// number of the change that the view's window shows.
template <class View>
Subscription listenWhileOpen(View& view, Subject subject, MasterWindow window) {
    auto open = std::make_shared<Opened<View>>(view);
    return changeHub().subscribe({subject}, [open, subject, window](const Change& c) {
        std::optional<int> number = c.parameter;
        if (subject == Subject::MasterEffectValue) number = effect_block_values::master().numberAt(c.parameter);
        if (number && WindowOf(*number) == window) MST_Update(*number);
    });
}

}  // namespace

template <class View>
std::vector<View*> openViews() {
    return opened<View>();
}
template std::vector<MasterMidView*> openViews<MasterMidView>();
template std::vector<MasterTabView*> openViews<MasterTabView>();
template std::vector<MasterEqCompView*> openViews<MasterEqCompView>();
template std::vector<MasterFxView*> openViews<MasterFxView>();

Subscription Listen(MasterMidView& view) { return listenWhileOpen(view, Subject::MasterValue, MasterWindow::Midi); }

Subscription Listen(MasterTabView& view) { return listenWhileOpen(view, Subject::MasterValue, MasterWindow::Table); }

Subscription Listen(MasterEqCompView& view) {
    return listenWhileOpen(view, Subject::MasterEffectValue, MasterWindow::EqComp);
}

Subscription Listen(MasterFxView& view) { return listenWhileOpen(view, Subject::MasterEffectValue, MasterWindow::Fx); }

void RedrawMasterMidiSection() {
    for (MasterMidView* view : openViews<MasterMidView>()) view->DisplayMTR();
    for (MasterTabView* view : openViews<MasterTabView>()) view->DisplayTAB();
}

void RedrawMasterEffectsSection() {
    for (MasterFxView* view : openViews<MasterFxView>()) view->UpdateAFX();
    for (MasterEqCompView* view : openViews<MasterEqCompView>()) view->UpdateMe();
}

void ArmGeneralMidiTimer() {
    for (MasterTabView* view : openViews<MasterTabView>()) view->ArmTimerR();
}

}  // namespace New_MasterModule
