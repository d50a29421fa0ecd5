#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeSORC() { return placeholderWindow("SORC", "SysEx command built by hand"); }

}  // namespace Devtools
