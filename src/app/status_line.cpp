#include "app/status_line.h"

#include "model/change_hub.h"
#include "platform/notices.h"

namespace app {

void showStatus(const std::string& text) {
    if (StatusLine* line = changeHub().view<StatusLine>()) return line->ShowStatus(text);
    platform::notices().add(text);
}

}  // namespace app
