// Fuzz target: the files the editing windows keep: the template kit's template file, the mixer
// file and the layer mixer's favourites file.
//
// Input: the file's form (byte 0, modulo 3), then the file's bytes:
//   0  a template file, read as the kit reads it;
//   1  a mixer file, read as the mixer's load reads it (the mixer record numbered 0);
//   2  the favourites file in the preferences folder, read as the layer mixer reads it.
// What is read is written again by the form's writer and read back: it must give the same controls,
// the same 16 channels, the same favourites. A template whose values hold tag text is not written
// (the writer refuses it), and a favourites file with lines that hold no favourite is kept as it
// is, so neither is written back.
//
// The mixer record's reader and writer belong to the mixer window's folder; they use nothing of the
// window, and the target builds their source alone.

#include <cstddef>
#include <cstdint>
#include <string>

#include "editing/layer/layer_mixer_favourites.h"
#include "editors/mixer/mixer_record.h"
#include "files/opening/template_kit_file.h"
#include "fuzz_support.h"
#include "platform/data/folders.h"

namespace {

enum Form { kTemplate, kMixer, kFavourites, kForms };

constexpr int kMixerNumber = 0;  // the number the mixer file's record carries

void readTemplate(const std::string& text) {
    const TemplateKitFile::TemplateReading read = TemplateKitFile::Kit_GetAll(text);
    if (TemplateKitFile::unsavableValue(read.controls)) return;
    const std::string written = TemplateKitFile::Kit_CollectAll(read.controls);
    const TemplateKitFile::TemplateReading again = TemplateKitFile::Kit_GetAll(written);
    fuzz::check(again.controls == read.controls, "a written template reads back other controls");
    fuzz::check(!again.moreRecords, "a written template holds a record beyond its controls");
}

void readMixer(const std::string& text) {
    const auto channels = MixerRecords::decodeMixer(text, kMixerNumber);
    if (!channels) return;
    const MixerRecords::Bytes written = MixerRecords::encodeMixer(kMixerNumber, *channels);
    fuzz::check(written.size() == MixerRecords::kMixerRecordSize, "a written mixer record has another size");
    fuzz::check(MixerRecords::decodeMixer(MixerRecords::asText(written), kMixerNumber) == channels,
                "a written mixer file reads back other channels");
}

void readFavourites(const std::string& text) {
    fuzz::check(platform::writeFileAtomic(LayerMixerFavourites::FilePath(), text).empty(),
                "the favourites file was not written");
    const LayerMixerFavourites::FileContents read = LayerMixerFavourites::Read();
    if (!read.problem.empty()) return;
    fuzz::check(LayerMixerFavourites::Write(read.list).empty(), "the favourites were not written");
    const LayerMixerFavourites::FileContents again = LayerMixerFavourites::Read();
    fuzz::check(again.problem.empty(), "a written favourites file has lines that hold no favourite: " + again.problem);
    fuzz::check(again.list == read.list, "a written favourites file reads back other favourites");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int form = input.byte() % kForms;
    const std::string text = input.rest();
    switch (form) {
        case kTemplate: readTemplate(text); break;
        case kMixer: readMixer(text); break;
        default: readFavourites(text); break;
    }
    return 0;
}
