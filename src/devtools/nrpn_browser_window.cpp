#include "devtools/developer_window_makers.h"

namespace Devtools {

QWidget* makeNRPNORAMA() { return placeholderWindow("NRPNORAMA", "Parameter-change messages by channel and address"); }

}  // namespace Devtools
