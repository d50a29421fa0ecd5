#include "editing/core/instrument_sends.h"

#include "midi/transport.h"

namespace InstrumentSends {

void SendFullAddressNext() { transport().NRPN_1 = 0; }

}  // namespace InstrumentSends
