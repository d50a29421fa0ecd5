#include "editing/files/send_all_data.h"

#include <array>

#include "editing/files/object_queueing.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/store/object_store.h"

namespace Write_Module {

namespace {

using ObjectKinds::Kind;

// The kinds in the order they are sent; each walks ids 1 to its bulk bound.
constexpr std::array<Kind, 10> kSendAllOrder{Kind::Setup,    Kind::Program, Kind::FXChain, Kind::KeyMap,
                                             Kind::Sample,   Kind::PatShift, Kind::PatVel, Kind::PatInt,
                                             Kind::Song,     Kind::Alg};

template <class Object>
platform::Outcome queueKind(const ObjectArray<Object>& objects, int last, bool changedOnly) {
    platform::Outcome outcome;
    for (int id = 1; id <= last && objects.contains(id); ++id) {
        // A cell never written is an absent object: nothing to look at.
        if (!objects.made(id)) continue;
        outcome += ObjectQueueing::queue(objects[id], id, changedOnly);
    }
    return outcome;
}

}  // namespace

platform::Outcome Spool_ALL(const ZR5Class& image, bool changedOnly) {
    platform::Outcome outcome = NewSpool();
    if (!outcome) return outcome;
    for (const Kind kind : kSendAllOrder) {
        visitArray(image, kind, [&](const auto& objects) {
            outcome += queueKind(objects, ObjectKinds::row(kind).bulkLastId, changedOnly);
        });
    }
    CurrentSpool().Start(SpoolClass::kStartLarge);
    return outcome;
}

}  // namespace Write_Module
