#include "access/vims_module.h"

#include <memory>

#include "access/roz_class.h"
#include "access/vims_commands.h"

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

}  // namespace

RozClass& VIMC() {
    std::unique_ptr<RozClass>& made = engine();
    if (!made) {
        made = std::make_unique<RozClass>();
        made->setCommands(&commands());
    }
    return *made;
}

void reset() { engine().reset(); }

}  // namespace VIMS_Module
