#include "editing/core/instrument_sends.h"

#include "midi/protocol/nrpn_encoder.h"
#include "midi/transport.h"

namespace InstrumentSends {

void SendFullAddressNext() { transport().NRPN_1 = 0; }

void SendParameterChange(int channel, int object, int sub, int a1, int a2, int a3, int high, int low) {
    NRPN_Module::Send_NRPN(channel, object, sub, a1, a2, a3, high, low);
}

}  // namespace InstrumentSends
