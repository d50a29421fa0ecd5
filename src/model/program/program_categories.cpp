#include "model/program/program_categories.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace Program_Banks_Module {

namespace {

constexpr int kLayerCategories = 128;

// The main category names by number: CategoryPrgMLoad is a constant table in place of a routine
// that fills one at start-up.
constexpr std::array<std::string_view, 21> CategoryPrgMLoad = {
    "-----------", "Piano",  "E. Piano", "Clavier",  "Organ", "Leads",    "Pads",
    "Synth",       "Synth Bass", "Strings", "Brass", "Winds", "Ensemble", "Guitar",
    "Bass",        "Drums",  "Percussion", "Voices", "Mallets", "Hybrid", "Sound FX"};

// Sub-category lists by main category number, numbers from 0: list n is what the loader of that
// list writes (CategoryPrgSLoad00 to CategoryPrgSLoad15), a constant table here as above. Where
// loading names a number twice, the later name is the one kept ("Grand Piano", "Hammer",
// "Bright Pad", "Distortion").
const std::array<std::vector<std::string_view>, 16> kSub = {{
    {"---"},
    {"Grand Piano", "Acoustic Piano", "Bright Piano", "Dark Piano", "Honky-Tonk", "Electric Piano 1", "Hammer"},
    {"---", "Clavier", "Harpsichord"},
    {"---", "QH7", "Drawbar", "Reed", "Percussive", "Rock", "Church", "Cathedral"},
    {"---", "Bright Lead", "Dark Lead", "Soft", "Overdrive"},
    {"---", "Analog", "AN-7", "Classic Keys", "Sawtooth", "Square", "Detuned"},
    {"---", "Bright Pad", "Dark Pad", "Warm Pad", "Soundtrack", "Metal Pad", "Sweep Pad"},
    {"---", "Brass", "Orchestra Hit", "Trumpet", "Tuba", "Trombone", "Oboe", "Clarinet", "Sax", "Wooden Flute",
     "Silver Flute", "Piccolo", "Whistle", "Horn"},
    {"---", "Slow", "Fast", "Marcato", "Tremolo", "Pizzicato", "Solo", "Arco", "Violin", "Viola", "Cello", "Harp",
     "Analog"},
    {"---", "Solo", "Choir", "Synth Vox", "Aahs and Oochs"},
    {"---", "Acoustic", "Nylon", "Jazz", "Steel", "Distortion", "Harmonics"},
    {"---", "Acoustic", "Electric", "Fretless", "Slap", "Picked", "Synth"},
    {"---", "Shakuhachi"},
    {"---", "Rock", "Pop", "Jazz", "Power", "Orchestra", "Electonic", "Analog"},
    {"---", "Bell", "Cymbal"},
    {"---", "Sci Fi", "Industrial", "Battle"},
}};

template <typename List>
std::string at(const List& list, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return {};
    return std::string(list[static_cast<std::size_t>(n)]);
}

}  // namespace

std::string CategoryPrg_M(int main) { return at(CategoryPrgMLoad, main); }

std::string CategoryPrg_S(int main, int sub) {
    if (main < 0 || static_cast<std::size_t>(main) >= kSub.size()) return {};
    return at(kSub[static_cast<std::size_t>(main)], sub);
}

std::string CategoryPrg_L(int category) {
    return category >= 0 && category < kLayerCategories ? "Layer Category " + std::to_string(category + 1)
                                                         : std::string();
}

}  // namespace Program_Banks_Module
