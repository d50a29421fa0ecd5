// A first start without a data folder fills the store from the generated factory texts; loading
// the factory sets again changes nothing; and what the store then holds survives the data folder's
// save at close and the next start.

#include <gtest/gtest.h>

#include "content/generated_content.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder/factory_presets.h"
#include "files/data_folder_fixture.h"
#include "files/records/file_state.h"
#include "model/objects/edit_state.h"

namespace generated_content {
namespace {

class FactoryStartUpTest : public GeneratedContentTest {
protected:
    void restart() {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        resetFileState();
    }

    data_folder_test::PreferencesFolder preferences;
};

TEST_F(FactoryStartUpTest, AStartWithoutADataFolderFillsEveryKindFromTheFactoryTexts) {
    EXPECT_TRUE(ZR5_File_Module::PreLoad_ZR5());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

    ZR5Class expected;
    ASSERT_TRUE(loadEveryFactoryKind(expected));
    EXPECT_EQ(storeImage(*store), storeImage(expected));
    EXPECT_EQ(store->Program[999].Name(), "INITIAL");
    EXPECT_TRUE(store->Setup[128].OK());
    EXPECT_TRUE(store->Program[4096].OK()) << "the extra ranges are there too";
    EXPECT_TRUE(store->FXpreset[1].OK());
}

TEST_F(FactoryStartUpTest, LoadingTheFactorySetsAgainChangesNothing) {
    EXPECT_TRUE(ZR5_File_Module::PreLoad_ZR5());
    const std::vector<std::string> first = storeImage(*store);
    ASSERT_TRUE(loadEveryFactoryKind(*store));
    ASSERT_TRUE(Preset_Module::Load_Extras());
    EXPECT_EQ(storeImage(*store), first);
}

TEST_F(FactoryStartUpTest, TheFactoryObjectsSurviveTheSaveAtCloseAndTheNextStart) {
    EXPECT_TRUE(ZR5_File_Module::PreLoad_ZR5());
    const std::vector<std::string> first = storeImage(*store);
    EXPECT_TRUE(ZR5_File_Module::PreSave_App());
    EXPECT_TRUE(std::filesystem::exists(ZR5_File_Module::DataFolder() / "Program Data.dat"));

    restart();
    EXPECT_TRUE(ZR5_File_Module::PreLoad_ZR5());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(storeImage(*store), first);
}

}  // namespace
}  // namespace generated_content
