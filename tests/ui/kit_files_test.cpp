// Loading and saving the template canvas through the file dialogs: the dialogs asked for, the
// template extension added or checked, the file written whole, and a file that cannot be a
// template leaving the canvas as it was with the user told.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/opening/template_kit_file.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui/kit/kit_files.h"

namespace kit_files_test {
namespace {

namespace fs = std::filesystem;
using TemplateKit::KitControlModel;
using TemplateKit::KitFiles;
using TemplateKit::KitTemplateControl;

// A canvas of plain controls that records what a load hands it.
class TemplateCanvasDouble : public TemplateKit::KitTemplateCanvas {
public:
    // The count is set apart from the controls held, so a test can claim more controls than exist
    // and reach the save's missing-control path.
    int templateCount() const override { return count; }
    // Answers null outside the held controls instead of failing. With count 2 and one control
    // held, index 1 gives null, which the save reports as "Control 1 of the template is missing".
    const KitControlModel* templateControl(int index) const override {
        return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
    }
    // Keeps every load as its own entry and leaves `controls` untouched, so an empty `taken`
    // together with an unchanged count shows that a load was refused before it reached the canvas.
    void takeTemplate(const std::vector<KitTemplateControl>& loaded) override {
        taken.push_back(loaded);
        count = static_cast<int>(loaded.size());
    }

    // With caption "Cut" and left 0 the values match kKnobRecord field for field, so a change here
    // must be made there too. The returned reference stays valid when more controls are added,
    // because the vector holds pointers. Each call also resets the count to the number held,
    // undoing a count set by hand.
    KitControlModel& add(const std::string& caption, int left) {
        controls.push_back(std::make_unique<KitControlModel>());
        KitControlModel& c = *controls.back();
        c.Caption = caption;
        c.Min = 0;
        c.Max = 100;
        c.CntType = 3;
        c.PCount = 1;
        c.PInx[0] = 12;
        c.PLayer[0] = 2;
        c.PMin[0] = 0;
        c.PMax[0] = 127;
        c.PAct[0] = 1;
        c.Left = left;
        c.Top = 0;
        c.Width = 59;
        c.Height = 100;
        count = static_cast<int>(controls.size());
        return c;
    }

    int count = 0;
    std::vector<std::unique_ptr<KitControlModel>> controls;
    std::vector<std::vector<KitTemplateControl>> taken;
};

class KitFilesTest : public ::testing::Test {
protected:
    KitFilesTest() {
        static int serial = 0;
        // The process id keeps test programs running at the same time apart, and the serial keeps
        // the tests of one process apart, so no test finds another's files.
        folder = fs::temp_directory_path() / ("zr5n-kit-files-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(folder);
        platform::setFileDialogs(&chooser);
        platform::setDialogs(&dialogs);
        resetParameterState();
        New_ProgramModule::Initialize_STSLAY();
    }
    // The dialogs are members of this fixture, so the platform must let go of them before they are
    // destroyed, or it would keep dangling pointers. The error_code form of remove_all keeps a
    // failed clean-up from throwing out of the destructor.
    ~KitFilesTest() override {
        platform::setFileDialogs(nullptr);
        platform::setDialogs(nullptr);
        resetParameterState();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of its
    // statement, so the file is complete before its path is handed to a dialog answer.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return path(name);
    }
    std::string read(const std::string& name) const { return platform::readWholeFile(path(name)).value_or("<none>"); }

    fs::path folder;
    platform::ScriptedFileDialogs chooser;
    platform::ScriptedDialogs dialogs;
    KitFiles files;
    TemplateCanvasDouble canvas;
};

// The saved form of add("Cut", 0), compared byte for byte, including the differing case of ParMAX
// and ParMax. Other tests edit it by position and by searching for "<ParIndex12" and "<ParCount1",
// so a change to its layout reaches them as well.
constexpr const char* kKnobRecord =
    "<Control000<ControlCapCutControlCap><ControlMin0ControlMin><ControlMax100ControlMax>"
    "<ControlLeft0ControlLeft><ControlTop0ControlTop><ControlWdh59ControlWdh><ControlHigh100ControlHigh>"
    "<ControlType3ControlType><ParCount1ParCount>"
    "<Parameter000<ParIndex12ParIndex><ParLayer2ParLayer><ParMin0ParMin><ParMAX127ParMax><ParAct1ParAct>Parameter>000"
    "Control>000";

TEST_F(KitFilesTest, SaveAsksForATemplateAndWritesTheCanvasWhole) {
    canvas.add("Cut", 0);
    chooser.answers.push_back(path("kit"));
    files.Kit_Save_As(canvas);

    ASSERT_EQ(chooser.requests.size(), 1U);
    EXPECT_EQ(chooser.requests[0].mode, platform::FileDialogMode::Save);
    EXPECT_EQ(chooser.requests[0].title, "Save Template");
    EXPECT_EQ(chooser.requests[0].filter.displayName, "application/zr5 z5t");
    EXPECT_EQ(chooser.requests[0].filter.extension, ".z5t");
    EXPECT_EQ(chooser.requests[0].suggestedName, "");
    // The answer had no extension, so the remembered name must be the completed path that was
    // written, not the one typed.
    EXPECT_EQ(files.xFileName, path("kit.z5t"));
    EXPECT_EQ(read("kit.z5t"), kKnobRecord);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KitFilesTest, SaveKeepsTheTemplateExtensionInAnyCaseAndAddsItOtherwise) {
    canvas.add("Cut", 0);
    // Only a real ".z5t" ending counts. "c.txt" keeps its own ending and gets another, and the
    // bare name "z5t" has no dot, so it becomes "z5t.z5t".
    const std::pair<const char*, const char*> cases[] = {
        {"a.z5t", "a.z5t"}, {"b.Z5T", "b.Z5T"}, {"c.txt", "c.txt.z5t"}, {"z5t", "z5t.z5t"}};
    for (const auto& [typed, written] : cases) {
        chooser.answers.push_back(path(typed));
        files.Kit_Save_As(canvas);
        EXPECT_EQ(files.xFileName, path(written)) << typed;
        EXPECT_EQ(read(written), kKnobRecord) << typed;
    }
}

// The steps share one canvas and one growing message list, so their order matters: each expected
// message index depends on the steps before it.
TEST_F(KitFilesTest, ASaveThatCannotBeMadeLeavesTheOldFileAndSaysWhy) {
    write("old.z5t", "old content");
    canvas.add("Cut", 0);

    // Cancelled: nothing written, the name emptied.
    files.xFileName = path("old.z5t");
    // No answer is queued, which stands for a cancelled dialog. The name was set just before so
    // that its being emptied can be seen.
    files.Kit_Save_As(canvas);
    EXPECT_EQ(files.xFileName, "");
    EXPECT_TRUE(dialogs.messages.empty());

    // A caption holding tag text: refused, naming the control.
    canvas.add("Cut Control> here", 100);
    chooser.answers.push_back(path("old.z5t"));
    files.Kit_Save_As(canvas);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // Controls are numbered from 0, so the second one is Control 1. Its caption contains the same
    // "Control>" that closes a record.
    EXPECT_EQ(dialogs.messages[0],
              "Control 1 (\"Cut Control> here\") cannot be saved: its caption holds \"Control>\", which marks the "
              "fields of a template file. Change it and save again. Nothing was saved.");

    // A control missing below the count.
    canvas.controls.pop_back();
    canvas.count = 2;
    chooser.answers.push_back(path("old.z5t"));
    files.Kit_Save_As(canvas);
    ASSERT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(dialogs.messages[1], "Control 1 of the template is missing. Nothing was saved.");

    // No control in use.
    canvas.count = 0;
    chooser.answers.push_back(path("old.z5t"));
    files.Kit_Save_As(canvas);
    ASSERT_EQ(dialogs.messages.size(), 3U);
    EXPECT_EQ(dialogs.messages[2], "The template has no controls to save. Nothing was saved.");
    // The count is still 0 here. The direct save reports failure by its result alone: the next
    // step expects just one message more than before.
    EXPECT_FALSE(files.Kit_Save(""));

    // A folder that does not exist: the write fails and is told.
    canvas.count = 1;
    chooser.answers.push_back(path("missing/new.z5t"));
    files.Kit_Save_As(canvas);
    ASSERT_EQ(dialogs.messages.size(), 4U);
    // Only the beginning is compared, because the reason after the colon is left open. The message
    // gives the file name without its folder.
    EXPECT_EQ(dialogs.messages[3].rfind("The template \"new.z5t\" could not be saved: ", 0), 0U) << dialogs.messages[3];

    // Covers all the refused saves above at once: none of them may have emptied or partly
    // overwritten the existing file.
    EXPECT_EQ(read("old.z5t"), "old content");

    // A save that can be made replaces the old file.
    chooser.answers.push_back(path("old.z5t"));
    files.Kit_Save_As(canvas);
    EXPECT_EQ(read("old.z5t"), kKnobRecord);
}

TEST_F(KitFilesTest, LoadReadsASavedTemplateBackIntoTheCanvas) {
    canvas.add("Cut", 0);
    // A second control without bound parameters checks that an empty parameter list survives the
    // round trip, and its left of 100 tells it apart from the first.
    canvas.add("Res", 100).PCount = 0;
    chooser.answers.push_back(path("two.z5t"));
    files.Kit_Save_As(canvas);

    // A fresh canvas, so that what it receives can only have come from the file.
    TemplateCanvasDouble other;
    chooser.answers.push_back(path("two.z5t"));
    files.Kit_Load_As(other);
    ASSERT_EQ(chooser.requests.size(), 2U);
    EXPECT_EQ(chooser.requests[1].mode, platform::FileDialogMode::Open);
    EXPECT_EQ(chooser.requests[1].title, "Load Template");
    EXPECT_EQ(chooser.requests[1].filter.displayName, "application/zr5 z5t");
    EXPECT_EQ(files.xFileName, path("two.z5t"));

    ASSERT_EQ(other.taken.size(), 1U);
    const std::vector<KitTemplateControl>& loaded = other.taken[0];
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_EQ(other.count, 2);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const KitControlModel& saved = *canvas.controls[i];
        // Loaded values are compared through their text, since the record holds text fields. The
        // parameter entries are written out by hand: one for the first control, none for the
        // second.
        EXPECT_EQ(TemplateKit::recordOf(saved),
                  TemplateKitFile::ControlRecord(
                      {loaded[i].definition.Caption, loaded[i].definition.Min.text(), loaded[i].definition.Max.text(),
                       loaded[i].Left, loaded[i].Top, loaded[i].Width, loaded[i].Height,
                       loaded[i].definition.CntType.text(), loaded[i].definition.PCount.text(),
                       i == 0 ? std::vector<TemplateKitFile::ParameterEntry>{{"12", "2", "0", "127", "1"}}
                              : std::vector<TemplateKitFile::ParameterEntry>{}}));
    }
    EXPECT_EQ(loaded[1].Left, 100);
    // A loaded index stays the text read from the file, unlike the number that add() assigns.
    EXPECT_TRUE(loaded[0].definition.PInx[0].isText());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KitFilesTest, OpenTakesOnlyTemplateNamesInAnyCase) {
    // Both files hold the same valid record, so the name alone decides which one is accepted.
    write("upper.Z5T", kKnobRecord);
    write("other.txt", kKnobRecord);
    chooser.answers.push_back(path("upper.Z5T"));
    files.Kit_Load_As(canvas);
    EXPECT_EQ(canvas.taken.size(), 1U);

    chooser.answers.push_back(path("other.txt"));
    files.Kit_Load_As(canvas);
    EXPECT_EQ(canvas.taken.size(), 1U);
    // The earlier load had left a name here; refusing a file clears it.
    EXPECT_EQ(files.xFileName, "");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "\"other.txt\" is not a template file (.z5t). Nothing was loaded.");

    // Another mode shows nothing; modes are read in either case.
    EXPECT_EQ(files.Kit_ShowMeOpen("x", ""), "");
    // Still the two requests of the loads above, so the unknown mode returned without opening a
    // dialog.
    EXPECT_EQ(chooser.requests.size(), 2U);
    chooser.answers.push_back(path("upper.Z5T"));
    EXPECT_EQ(files.Kit_ShowMeOpen("L", ""), path("upper.Z5T"));
    EXPECT_EQ(chooser.requests.back().mode, platform::FileDialogMode::Open);
}

TEST_F(KitFilesTest, AFileThatHoldsNoTemplateLeavesTheCanvasAsItWas) {
    canvas.add("Cut", 0);
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The length limit lies between the first texts: "<Control0" has nine characters and is too
    // short, while "<Control00" has ten and is searched for a control. Position 10 is the last
    // digit of "<Control000", so the replacement makes it control 1. The first 200 characters end
    // inside the type field, so the closing "Control>000" is lost.
    const Case cases[] = {
        {"empty.z5t", "", "The file \"empty.z5t\" is too short to be a template. Nothing was loaded."},
        {"nine.z5t", "<Control0", "The file \"nine.z5t\" is too short to be a template. Nothing was loaded."},
        {"ten.z5t", "<Control00", "The file \"ten.z5t\" holds no template control. Nothing was loaded."},
        {"one.z5t", std::string(kKnobRecord).replace(10, 1, "1"),  // its only record is control 1
         "The file \"one.z5t\" holds no template control. Nothing was loaded."},
        {"cut.z5t", std::string(kKnobRecord).substr(0, 200),
         "The file \"cut.z5t\" holds no template control. Nothing was loaded."},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the size check proves one message per refused file.
        dialogs.messages.clear();
        chooser.answers.push_back(write(c.name, c.text));
        files.Kit_Load_As(canvas);
        EXPECT_TRUE(canvas.taken.empty()) << c.name;
        EXPECT_EQ(canvas.count, 1) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1U) << c.name;
        EXPECT_EQ(dialogs.messages[0], c.message);
    }

    dialogs.messages.clear();
    // This file is never written, so reading itself fails, and that has a message of its own.
    chooser.answers.push_back(path("gone.z5t"));
    files.Kit_Load_As(canvas);
    EXPECT_TRUE(canvas.taken.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "The template \"gone.z5t\" cannot be read. Nothing was loaded.");
}

TEST_F(KitFilesTest, ALoadLeavingOutBadEntriesTellsTheUserOnce) {
    std::string text = kKnobRecord;
    // The lengths 11 and 10 cover exactly "<ParIndex12" and "<ParCount1", leaving the closing tags
    // intact so that only the values are bad.
    text.replace(text.find("<ParIndex12"), 11, "<ParIndex5000");
    text.replace(text.find("<ParCount1"), 10, "<ParCount9999");
    chooser.answers.push_back(write("bad.z5t", text));
    files.Kit_Load_As(canvas);

    ASSERT_EQ(canvas.taken.size(), 1U);
    const KitTemplateControl& loaded = canvas.taken[0][0];
    // 9999 is cut down to the limit of 401. The file holds a single entry, and the slots without
    // one are not counted as left out: the message speaks of 1.
    EXPECT_EQ(loaded.definition.PCount.text(), "401");
    EXPECT_TRUE(loaded.definition.PInx[0].text().empty());
    // The record says ParAct1, so 0 shows that a rejected entry is dropped whole, not just its
    // index.
    EXPECT_EQ(loaded.definition.PAct[0].number(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // Both notices arrive in one message, joined by a carriage return, and the control itself is
    // still loaded.
    EXPECT_EQ(dialogs.messages[0],
              "Control 0 binds more than 401 parameters; only the first 401 were read.\r"
              "1 bound parameter(s) named no layer parameter or a layer outside 0 to 31 and were left out.");
}

}  // namespace
}  // namespace kit_files_test
