#include "editing/files/dependency_sets.h"

#include <set>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/walk_progress.h"
#include "editing/files/object_queueing.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/store/object_store.h"

namespace Dependencies {

namespace {

using ObjectKinds::Kind;

std::string outOfRange(const std::string& owner, const std::string& what, int id, Kind kind) {
    return owner + ": " + what + " ID# " + std::to_string(id) + " lies outside 1 to " +
           std::to_string(ZR5Class::lastIdOf(kind)) + " and was skipped.";
}

bool inImage(int id, Kind kind) { return id >= 1 && id <= ZR5Class::lastIdOf(kind); }

}  // namespace

Ids ZonePrograms(const ObjSetupClass& setup, int setupId) {
    Ids out;
    const std::vector<int> programs = setup.Get_ObjDep_Setup();
    for (std::size_t zone = 0; zone < programs.size(); ++zone) {
        const int id = programs[zone];
        if (inImage(id, Kind::Program)) {
            out.ids.push_back(id);
        } else if (id != 0) {
            const std::string owner = "Setup " + DecimalText::padded(setupId, 4) + " zone " + std::to_string(zone + 1);
            out.skipped += platform::Outcome::failed(outOfRange(owner, "program", id, Kind::Program));
        }
    }
    return out;
}

Ids ProgramChains(const ObjProgramClass& program, int /*programId*/) {
    // The program lists chain ids 1 to OBJrange_Fxc() only, all inside the image's array.
    return Ids{program.Get_ObjDep_PrgFX(), {}};
}

Ids LayerAlgorithms(const ObjProgramClass& program, int programId) {
    Ids out;
    for (const int id : program.Get_ObjDep_PrgAlg()) {
        if (inImage(id, Kind::Alg)) {
            out.ids.push_back(id);
        } else {
            const std::string owner = "Program " + DecimalText::padded(programId, 4);
            out.skipped += platform::Outcome::failed(outOfRange(owner, "algorithm", id, Kind::Alg));
        }
    }
    return out;
}

}  // namespace Dependencies

namespace Write_Module {

namespace {

using ObjectKinds::Kind;


// One walk's queuing: each object goes at most once per transfer (the store takes its bytes only
// when the instrument has saved it, so it cannot tell what this walk queued already).
class Gathering {
public:
    Gathering(const ZR5Class& image, bool changedOnly) : image_(image), changedOnly_(changedOnly) {}

    template <class Object>
    void queue(const Object& object, Kind kind, int id) {
        if (!object.OK()) return;
        if (!queued_.insert({kind, id}).second) return;  // already queued in this walk
        outcome_ += ObjectQueueing::queue(object, id, changedOnly_);
    }

    // The program with its chains and algorithms.
    void program(int id) {
        const ObjProgramClass& program = image_.Program[id];
        if (!program.OK()) return;
        queue(program, Kind::Program, id);
        Dependencies::Ids chains = Dependencies::ProgramChains(program, id);
        for (const int chain : chains.ids) queue(image_.FXXChain[chain], Kind::FXChain, chain);
        Dependencies::Ids algorithms = Dependencies::LayerAlgorithms(program, id);
        for (const int algorithm : algorithms.ids) queue(image_.Alg[algorithm], Kind::Alg, algorithm);
        outcome_ += std::move(algorithms.skipped);
    }

    void setup(int id) {
        const ObjSetupClass& setup = image_.Setup[id];
        if (!setup.OK()) return;
        queue(setup, Kind::Setup, id);
        Dependencies::Ids programs = Dependencies::ZonePrograms(setup, id);
        for (const int program : programs.ids) this->program(program);
        outcome_ += std::move(programs.skipped);
    }

    platform::Outcome take() { return std::move(outcome_); }

private:
    const ZR5Class& image_;
    bool changedOnly_;
    std::set<std::pair<Kind, int>> queued_;
    platform::Outcome outcome_;
};

// Walks ids 1 to `last` with the bar shown, handing each to `step`. False when the user cancelled:
// the bar is hidden and a fresh empty spool is in place, so nothing gathered is sent.
template <class Step>
bool walk(PBarClass& bar, int last, Step step) {
    bar.SetVisible(true);
    for (int id = 1; id <= last; ++id) {
        if (bar.Cancelled()) {
            bar.SetVisible(false);
            // The spool was never started, so a new one is always taken.
            (void)NewSpool();
            return false;
        }
        bar.SetValue(id);
        step(id);
    }
    return true;
}

}  // namespace

platform::Outcome SpoolSetup_ALL_obj(const ZR5Class& image, PBarClass& bar, bool changedOnly) {
    if (auto fresh = NewSpool(); !fresh) return fresh;
    Gathering gathering(image, changedOnly);
    if (!walk(bar, Loader_declar::OBJrange_Stp(), [&](int id) { gathering.setup(id); })) return gathering.take();
    bar.SetVisible(false);
    CurrentSpool().Start(SpoolClass::kStartLarge);
    return gathering.take();
}

platform::Outcome SpoolProgram_ALL_obj(const ZR5Class& image, PBarClass& bar, bool changedOnly) {
    if (auto fresh = NewSpool(); !fresh) return fresh;
    Gathering gathering(image, changedOnly);
    if (!walk(bar, Loader_declar::OBJrange_Prg(), [&](int id) { gathering.program(id); })) {
        return gathering.take();
    }
    bar.SetVisible(false);
    CurrentSpool().Start(SpoolClass::kStartLarge);
    return gathering.take();
}

}  // namespace Write_Module
