#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeSOR() { return placeholderWindow("SOR", "Object request built by hand"); }

}  // namespace Devtools
