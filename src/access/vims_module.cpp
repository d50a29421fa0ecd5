#include "access/vims_module.h"

#include <memory>

#include "access/roz_class.h"

namespace VIMS_Module {

namespace {

std::unique_ptr<RozClass>& engine() {
    static std::unique_ptr<RozClass> made;
    return made;
}

}  // namespace

RozClass& VIMC() {
    std::unique_ptr<RozClass>& made = engine();
    if (!made) made = std::make_unique<RozClass>();
    return *made;
}

void reset() { engine().reset(); }

}  // namespace VIMS_Module
