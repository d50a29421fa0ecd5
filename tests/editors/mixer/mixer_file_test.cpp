// The mixer file: saved whole through the file layer and loaded back; a file without a whole mixer
// changes nothing and says why.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

#include "editors/mixer/mixer_commands_model.h"
#include "mixer_commands_fixture.h"

namespace {

// Writes the mixer to a temporary file and loads it back, then gives the loader a truncated file
// and the name of one that does not exist. Each test puts values into the held channel state
// through the base fixture, calls SaveMixerFile or LoadMixerFile, and compares what is held
// afterwards. The temporary directory lives as long as the fixture object, so fixed file names
// cannot collide between tests.
class MixerFile : public mixer_commands_fixture::MixerCommandsTest {
protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    static std::string readAll(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    QTemporaryDir dir;
};

TEST_F(MixerFile, ASavedMixerIsItsRecordAndLoadsBack) {
    editState().CUR_Prg[2] = 500;
    setHeld(2, 86, 115);
    setHeld(2, 58, -64);
    const std::string file = path("set.5mix");
    const Mix_Module::FileAnswer saved = Mix_Module::SaveMixerFile(false, file);
    ASSERT_TRUE(saved.done) << saved.outcome.text();
    const std::string bytes = readAll(file);
    EXPECT_EQ(bytes, std::string(MixerRecords::asText(Mix_Module::PackMixer(0))));
    ASSERT_EQ(bytes.size(), 1630u);

    // Zero both values before loading; otherwise 115 and -64 would still be held from before the
    // save and the load would prove nothing.
    setHeld(2, 86, 0);
    setHeld(2, 58, 0);
    const Mix_Module::FileAnswer loaded = Mix_Module::LoadMixerFile(false, file);
    ASSERT_TRUE(loaded.done) << loaded.outcome.text();
    EXPECT_EQ(held(2, 86), 115);
    EXPECT_EQ(held(2, 58), -64);
}

TEST_F(MixerFile, AFileWithoutAWholeMixerChangesNothingAndSaysWhy) {
    const std::string whole(MixerRecords::asText(Mix_Module::PackMixer(0)));
    const std::string file = path("cut.5mix");
    {
        std::ofstream out(file, std::ios::binary);
        out << whole.substr(0, 900);
    }
    setHeld(0, 55, -12);
    // Comes after setHeld, so that sent.messages can hold only what the load itself sends.
    forget();
    const Mix_Module::FileAnswer loaded = Mix_Module::LoadMixerFile(false, file);
    EXPECT_FALSE(loaded.done);
    EXPECT_FALSE(loaded.outcome.ok());
    EXPECT_EQ(held(0, 55), -12);
    EXPECT_TRUE(sent.messages.empty());

    const Mix_Module::FileAnswer missing = Mix_Module::LoadMixerFile(false, path("none.5mix"));
    EXPECT_FALSE(missing.done);
}

}  // namespace
