#include "editing/core/views/object_write_dialog.h"

#include "model/core/change_hub.h"

namespace ObjectWrite {

void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) {
    if (auto* dialog = changeHub().view<WriteDialog>()) dialog->ShowMe(id, kind, target, data, name);
}

}  // namespace ObjectWrite
