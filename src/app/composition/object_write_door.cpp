/*
 * Hands each write request unchanged to the app's windows interface, through one door object on
 * the change hub.
 */
#include "app/composition/object_write_door.h"

#include "app/shell/app_windows.h"
#include "model/core/change_hub.h"
#include "model/views/transfer_window_views.h"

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
    // Static, because the hub is given its address and uses it after this function returns.
    static ObjectWriteDoor door;
    changeHub().attach<TransferWindowViews>(&door);
}

}  // namespace app
