#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeDebMst() { return placeholderWindow("DebMst", "The master object as bytes"); }
QWidget* makeDebFX() { return placeholderWindow("DebFX", "Effect data as bytes"); }

}  // namespace Devtools
