#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeDebug() { return placeholderWindow("Debug", "SysEx and parameter-message monitor"); }

}  // namespace Devtools
