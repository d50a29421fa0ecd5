#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeTestQPN() { return placeholderWindow("TestQPN", "Parameter-change timing test"); }

}  // namespace Devtools
