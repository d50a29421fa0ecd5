// A name with control bytes, DEL, 8-bit bytes or blank fill in each place that shows or proposes
// it: the name fields of the write dialogs, the load-mode chooser's caption, the layer tiles and the
// spoken layer rows of a summary. Each shows the name by the one rule of names, and a name field
// the user does not edit writes the bytes it was given.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loaders/arrangement/arrangement_loader_model.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "ui/write/write_object_model.h"
#include "ui/write/write_program_model.h"
#include "ui/write/write_setup_model.h"
#include "ui/write_dialog_fixture.h"

namespace {

using namespace std::string_literals;
using write_dialog_test::WriteDialogTest;

// A name as an object holds it (its 20-byte field) and as every place must show it.
struct Name {
    const char* what;
    std::string bytes;
    std::string shown;
};

const std::vector<Name>& names() {
    static const std::vector<Name> table{
        {"control byte, DEL and blank fill", "Ctl\x01Name\x7F" + std::string(11, ' '), "Ctl Name"},
        {"control byte, DEL and NUL fill", "Ctl\x01Name\x7F" + std::string(11, '\0'), "Ctl Name"},
        {"control bytes above 20 and in front", "\x1F" "Lead\x15\x16" "Pad", " Lead  Pad"},
        {"8-bit control byte and Latin-1", "Caf\xE9\x85" "Bar", "Caf\xC3\xA9 Bar"},
        {"only blanks", std::string(20, ' '), ""},
    };
    return table;
}

// The 20 bytes a write records for a name field not edited: the given bytes, NUL padded.
std::string field(const std::string& bytes) { return bytes + std::string(20 - bytes.size(), '\0'); }

class RecordingObjectView : public WriteObject::View {
public:
    void CloseWindow() override {}
};

class NameInEveryPlaceTest : public WriteDialogTest {};

// Each place, given the name's bytes, says what it shows.
TEST_F(NameInEveryPlaceTest, EveryPlaceShowsANameByTheOneRule) {
    namespace AL = ArrangementLoader;
    const struct {
        const char* place;
        std::function<std::string(const std::string&)> shows;
        std::function<std::string(const std::string&)> expected;  // from the name as it shows
    } places[] = {
        {"Save Program to the ZR5, Name field",
         [](const std::string& name) {
             WritePRG::Model model({});
             model.ShowMe(1025, Loader_Targets::kLoaderWindow, name, 0);
             return model.NameText();
         },
         [](const std::string& shown) { return shown; }},
        {"Write Setup, Name field",
         [](const std::string& name) {
             WriteSTP::Model model({});
             model.ShowMe(1, Loader_Targets::kLoaderWindow, name, 0);
             return model.NameText();
         },
         [](const std::string& shown) { return shown; }},
        {"Save ... to the ZR5 (an object), Name field",
         [](const std::string& name) {
             RecordingObjectView view;
             WriteObject::Dialog dialog(view);
             dialog.ShowMe(1, ObjectKinds::kKindKeyMap, 2, platform::ByteBuffer::fromString(field(name)), name);
             return dialog.NameText();
         },
         [](const std::string& shown) { return shown; }},
        {"Select Loading Mode, a program's caption",
         [](const std::string& name) { return AL::LoadCaption(AL::Kind::Program, name, 42); },
         [](const std::string& shown) { return shown + "     ( Org ID 42 )"; }},
        {"Select Loading Mode, a Multi's caption",
         [](const std::string& name) { return AL::LoadCaption(AL::Kind::Multi, name, 1); },
         [](const std::string& shown) {
             const std::size_t first = shown.find_first_not_of(' ');
             return (first == std::string::npos ? "" : shown.substr(first)) + "     ( ROM ID# 1 )";
         }},
    };
    for (const auto& place : places) {
        for (const Name& name : names()) {
            EXPECT_EQ(place.shows(name.bytes), place.expected(name.shown)) << place.place << ": " << name.what;
        }
    }
}

// Write Program and Write Setup for a loader record the name they were given, byte for byte, while
// the field is not edited, and the typed text once it is.
TEST_F(NameInEveryPlaceTest, ANameFieldNotEditedWritesTheBytesItWasGiven) {
    const struct {
        const char* dialog;
        std::function<void(const std::string& name, const char* typed)> write;
    } dialogs[] = {
        {"Write Program",
         [](const std::string& name, const char* typed) {
             WritePRG::Model model({});
             model.ShowMe(1025, Loader_Targets::kLoaderWindow, name, 0);
             model.CatMainMenu_Change(1);  // a category chosen does not edit the name
             if (typed != nullptr) model.NameText_Change(typed);
             model.WriteB_Action();
         }},
        {"Write Setup",
         [](const std::string& name, const char* typed) {
             WriteSTP::Model model({});
             model.ShowMe(1, Loader_Targets::kLoaderWindow, name, 0);
             if (typed != nullptr) model.NameText_Change(typed);
             model.WriteB_Action();
         }},
    };
    for (const auto& d : dialogs) {
        for (const Name& name : names()) {
            arrangements.names.clear();
            d.write(name.bytes, nullptr);
            d.write(name.bytes, "Typed \xC3\xA9");
            EXPECT_EQ(arrangements.names, (std::vector<std::string>{field(name.bytes), field("Typed ?")}))
                << d.dialog << ": " << name.what;
        }
    }
}

// A layer summary's names reach the layer tiles and the spoken layer rows with their bytes, which
// show by the one rule, as a program's name does: a control byte shows as a blank, it does not end
// the name.
TEST_F(NameInEveryPlaceTest, ASummarysLayerNamesShowAsProgramNamesShow) {
    constexpr int kChannel = 0;
    std::vector<std::string> spoken;
    const Subscription rows = changeHub().subscribe({Subject::SpokenLayers}, [&spoken](const Change&) {
        if (const LayerSummary::LayerRows* r = Passing<LayerSummary::LayerRows>::current()) spoken = r->names;
    });
    std::vector<Name> layers{{"control byte inside", "Lyr\x01" "Ctl", "Lyr Ctl"}};
    for (const Name& name : names()) {
        if (name.bytes.find_first_not_of(' ') != std::string::npos) layers.push_back(name);  // blanks show the key map
    }
    for (const Name& layer : layers) {
        sim::ProgramParts parts;
        parts.name = "Summary";
        sim::Bytes block(sim::kLayerLength);
        for (std::size_t i = 0; i < layer.bytes.size(); ++i) block.setU8(290 + i, static_cast<std::uint8_t>(layer.bytes[i]));
        parts.layers.push_back(block);
        ports->instrument.store.editPrograms[kChannel] = sim::ProgramMemory(parts);
        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(0, kChannel);
        run();
        EXPECT_EQ(ShownName::of(LayerSummary::tile(0).name), layer.shown) << "tile: " << layer.what;
        ASSERT_EQ(spoken.size(), 1u) << layer.what;
        EXPECT_EQ(ShownName::of(spoken[0]), layer.shown) << "spoken row: " << layer.what;
    }
}

}  // namespace
