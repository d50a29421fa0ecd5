#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeDebugIO() { return placeholderWindow("DebugIO", "Object request and dump comparison"); }

}  // namespace Devtools
