/*
 * Forwards write-object requests made through the change hub to the application's windows
 * interface, with the arguments unchanged.
 */
#include "app/commands/object_write_door.h"

#include "app/shell/app_windows.h"
#include "editing/core/views/object_write_dialog.h"
#include "model/core/change_hub.h"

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
    // Static, so the address given to the hub stays valid after this function returns.
    static ObjectWriteDoor door;
    changeHub().attach<ObjectWrite::WriteDialog>(&door);
}

}  // namespace app
