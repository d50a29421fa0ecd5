#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeDebNRPN() { return placeholderWindow("DebNRPN", "Parameter-change messages sent"); }

}  // namespace Devtools
