#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeNRPNSliders() { return placeholderWindow("NRPNSliders", "Parameter-change test sliders"); }

}  // namespace Devtools
