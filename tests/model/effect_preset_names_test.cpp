// The name of an effect preset looked up by id in the main store: the ids at both ends of the
// presets, and no answer but the empty text for an id outside them or with no store.

#include "model/objects/store/effect_preset_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

ByteBuffer presetData(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(40);
    return data;
}

TEST(EffectPresetNames, NameByIdAtTheEndsOfThePresetsAndNothingOutside) {
    using FXPresetNamesModule::FXPresetName;
    EXPECT_EQ(FXPresetName(0), "");  // no store yet

    auto store = std::make_unique<ZR5Class>();
    store->FXpreset.write(test_seam::key, 0).CopyFrom(presetData("Hall Reverb"));
    store->FXpreset.write(test_seam::key, 129).CopyFrom(presetData("Eleven Char"));
    store->FXpreset.write(test_seam::key, 5120).CopyFrom(presetData("Last Preset"));
    editState().ZR5OBJ = store.get();

    const struct {
        int id;
        const char* name;
    } cases[] = {{0, "Hall Reverb"}, {129, "Eleven Char"}, {128, ""}, {5120, "Last Preset"}, {-1, ""}, {5121, ""}};
    for (const auto& c : cases) EXPECT_EQ(FXPresetName(c.id), c.name) << c.id;

    store->FXpreset.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString(std::string(19, 'a')));
    EXPECT_EQ(FXPresetName(7), "");  // fewer than 20 bytes of data
    editState().ZR5OBJ = nullptr;
}

}  // namespace
