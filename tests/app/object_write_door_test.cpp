// The write-object dialog's door, as the app attaches it with the application object: a window's
// call reaches the program's write-object dialog with everything it was handed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window/app_object.h"
#include "app/shell/app_windows.h"
#include "app_fixture.h"
#include "editing/core/views/object_write_dialog.h"
#include "model/core/change_hub.h"

namespace {

struct WriteObjRecorder : app::AppWindows {
    void WriteObj_ShowMe(int id, int kind, int target, const platform::ByteBuffer& data,
                         const std::string& name) override {
        calls.push_back(std::to_string(id) + " " + std::to_string(kind) + " " + std::to_string(target) + " " +
                        data.toString() + " " + name);
    }
    std::vector<std::string> calls;
};

using ObjectWriteDoorTest = app_test::AppTest;

TEST_F(ObjectWriteDoorTest, TheApplicationObjectOpensTheWriteDialogForAWindow) {
    WriteObjRecorder recorder;
    const ScopedView<app::AppWindows> attached(&recorder);
    ObjectWrite::ShowMe(12, 163, 0, platform::ByteBuffer::fromString("bytes"), "Arp");
    EXPECT_TRUE(recorder.calls.empty()) << "nothing opens before the application object exists";
    app::NewAppInstance(false);
    ObjectWrite::ShowMe(12, 163, 0, platform::ByteBuffer::fromString("bytes"), "Arp");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"12 163 0 bytes Arp"}));
}

}  // namespace
