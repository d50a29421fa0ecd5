#include "access/vims_module.h"

#include <memory>

#include "access/roz_class.h"
#include "access/vim_menu/vims_commands.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"

namespace VIMS_Module {

namespace {

std::unique_ptr<RozClass>& engine() {
    static std::unique_ptr<RozClass> made;
    return made;
}

// The commands keep no state: one object serves every engine made.
Commands& commands() {
    static Commands made;
    return made;
}

// While the engine lives it hears of a zone deleted from the setup in edit.
Subscription& zoneDeletions() {
    static Subscription made;
    return made;
}

bool setupListOpen(const RozClass& r) {
    for (const VIMSListClass& list : r.LBOX) {
        if (list.Visible && list.Mode == "Edit Setup") return true;
    }
    return false;
}

}  // namespace

RozClass& VIMC() {
    std::unique_ptr<RozClass>& made = engine();
    if (!made) {
        made = std::make_unique<RozClass>();
        made->setCommands(&commands());
        // From now on the engine is its views (the composition root says which).
        WindowViews<RozClass>::opened(*made);
        // An open setup page list asks again for the setup whose zones moved.
        zoneDeletions() = changeHub().subscribe({Subject::SetupZoneDeleted}, [](const Change&) {
            RozClass& r = *engine();
            if (setupListOpen(r)) r.Poke_SetupWin();
        });
    }
    return *made;
}

void reset() {
    if (engine()) WindowViews<RozClass>::closed(*engine());
    zoneDeletions().reset();
    engine().reset();
}

}  // namespace VIMS_Module

namespace ROZValueChoosers {

void ShowMe(StSVirPRGCont& descriptor, bool combo, int channel, int layerOrZone, int value) {
    RozClass& engine = VIMS_Module::VIMC();
    if (combo) {
        engine.ValueBoxC.Show_Me(descriptor, channel, layerOrZone, value);
    } else {
        engine.ValueBoxL.Show_Me(descriptor, channel, layerOrZone, value);
    }
}

}  // namespace ROZValueChoosers
