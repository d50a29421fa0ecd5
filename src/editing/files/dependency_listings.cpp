/*
 * Builds the text lines for an image's programs or setups. The list template drives the bar and
 * hands each id to a step, which calls program or setup on one Listing; setup goes through program
 * for its zones, so both listings share the same program lines and gather skipped ids in one
 * result.
 */
#include "editing/files/dependency_listings.h"

#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/walk_progress.h"
#include "editing/files/dependency_sets.h"
#include "model/objects/store/object_store.h"

namespace Write_Module {

namespace {

std::string line(const char* tag, int id, const std::string& name) {
    return std::string(tag) + " " + DecimalText::padded(id, 4) + " " + name;
}

class Listing {
public:
    explicit Listing(const ZR5Class& image) : image_(image) {}

    void program(int id) {
        const ObjProgramClass& program = image_.Program[id];
        if (!program.OK()) return;
        out_.lines.push_back(line("PRG", id, program.Name()));
        // ProgramChains answers only ids inside the image's array and leaves skipped empty, so the
        // ids index FXXChain without a check.
        for (const int chain : Dependencies::ProgramChains(program, id).ids) {
            const ObjFXChainClass& fx = image_.FXXChain[chain];
            if (fx.OK()) out_.lines.push_back(line("FXC", chain, fx.Name()));
        }
        Dependencies::Ids algorithms = Dependencies::LayerAlgorithms(program, id);
        for (const int algorithm : algorithms.ids) {
            if (image_.Alg[algorithm].OK()) out_.lines.push_back("Alg ID# " + DecimalText::padded(algorithm, 4));
        }
        out_.skipped += std::move(algorithms.skipped);
    }

    void setup(int id) {
        const ObjSetupClass& setup = image_.Setup[id];
        if (!setup.OK()) return;
        out_.lines.push_back(line("SET", id, setup.Name()));
        Dependencies::Ids programs = Dependencies::ZonePrograms(setup, id);
        // Nothing remembers what was listed: zones naming 5, 0, 5 give program 5 with its chains
        // and algorithms twice, the 0 having dropped out in ZonePrograms.
        for (const int program : programs.ids) this->program(program);
        out_.skipped += std::move(programs.skipped);
    }

    // Moves the result out, so it comes last.
    DependencyListing take() { return std::move(out_); }

private:
    const ZR5Class& image_;
    DependencyListing out_;
};

template <class Step>
DependencyListing list(const ZR5Class& image, PBarClass& bar, Step step) {
    Listing listing(image);
    bar.SetVisible(true);
    // Cancel is tested before each id: pressed during id 7, it keeps the lines of 1 to 7.
    for (int id = 1; id <= ObjectKinds::kListedLastId && !bar.Cancelled(); ++id) {
        bar.SetValue(id);
        step(listing, id);
    }
    bar.SetVisible(false);
    return listing.take();
}

}  // namespace

DependencyListing DisplayProgram_ALL_obj(const ZR5Class& image, PBarClass& bar) {
    return list(image, bar, [](Listing& listing, int id) { listing.program(id); });
}

DependencyListing DisplaylSetup_ALL_obj(const ZR5Class& image, PBarClass& bar) {
    return list(image, bar, [](Listing& listing, int id) { listing.setup(id); });
}

}  // namespace Write_Module
