/*
 * Passes WriteObj_ShowMe() calls that arrive through the change hub's TransferWindowViews on to
 * the application windows.
 */
#include "app/object_write_door.h"

#include "app/app_windows.h"
#include "model/views/transfer_window_views.h"
#include "model/change_hub.h"

namespace app {

namespace {

class ObjectWriteDoor final : public TransferWindowViews {
public:
    void WriteObj_ShowMe(int id, int kind, int target, const platform::ByteBuffer& data,
                         const std::string& name) override {
        windows().WriteObj_ShowMe(id, kind, target, data, name);
    }
};

}  // namespace

void attachObjectWriteDialog() {
    // Static because the hub is given its address; a repeated call attaches the same object.
    static ObjectWriteDoor door;
    changeHub().attach<TransferWindowViews>(&door);
}

}  // namespace app
