#include "app/object_write_door.h"

#include "app/app_windows.h"
#include "editing/core/object_write_dialog.h"
#include "model/change_hub.h"

namespace app {

namespace {

class ObjectWriteDoor final : public ObjectWrite::WriteDialog {
public:
    void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) override {
        windows().WriteObj_ShowMe(id, kind, target, data, name);
    }
};

}  // namespace

void attachObjectWriteDialog() {
    static ObjectWriteDoor door;
    changeHub().attach<ObjectWrite::WriteDialog>(&door);
}

}  // namespace app
