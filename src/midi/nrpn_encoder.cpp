/*
 * Turns a parameter address and a value into a run of controller messages on one MIDI channel. The
 * NRPN_ variables remember the last address sent, so Send_NRPN can leave out leading parts that
 * have not changed. Send_NRPN_Any splits a whole value into two data bytes first and then goes the
 * same way.
 */
#include "midi/nrpn_encoder.h"

#include <algorithm>

#include "midi/midi_send.h"

namespace NRPN_Module {

int NRPN_0 = 0;
int NRPN_1 = 0;
int NRPN_2 = 0;
int NRPN_3 = 0;
int NRPN_4 = 0;
int NRPN_5 = 0;

namespace {

enum Controller {
    kObject = 110,
    kSub = 111,
    kFirst = 112,
    kSecond = 113,
    kThird = 114,
    kValueHigh = 118,
    kValueLow = 119,
};

int dataByte(int value) { return std::clamp(value, 0, 127); }

void sendController(int channel, int controller, int value) {
    MIDI_Module::Send_CC(true, 0xB0 + channel, controller, dataByte(value));
}

}  // namespace

void Send_NRPN(int channel, int object, int sub, int a1, int a2, int a3, int high, int low) {
    // Checked first because 0xB0 + 16 would be 0xC0, a program change status.
    if (channel < 0 || channel > 15) return;
    if (channel != NRPN_0 || object != NRPN_1) {
        sendController(channel, kObject, object);
        sendController(channel, kSub, sub);
        sendController(channel, kFirst, a1);
        sendController(channel, kSecond, a2);
    } else if (sub != NRPN_2) {
        sendController(channel, kSub, sub);
        sendController(channel, kFirst, a1);
        sendController(channel, kSecond, a2);
    } else {
        // With the rest of the address unchanged, a new a2 sends controllers 113, 114, 118 and
        // 119.
        if (a1 != NRPN_3) sendController(channel, kFirst, a1);
        if (a2 != NRPN_4) sendController(channel, kSecond, a2);
    }
    sendController(channel, kThird, a3);
    sendController(channel, kValueHigh, high);
    sendController(channel, kValueLow, low);
    NRPN_0 = channel;
    NRPN_1 = object;
    NRPN_2 = sub;
    NRPN_3 = a1;
    NRPN_4 = a2;
    NRPN_5 = a3;
}

ValueParts SplitValue(int value) {
    // A shifted value of 300 gives high 2 and low 44, as 2 * 128 + 44 = 300.
    const int v = std::clamp(value, kMinValue, kMaxValue) + kValueOffset;
    return {v / 128, v % 128};
}

void Send_NRPN_Any(int channel, int object, int sub, int a1, int a2, int a3, int value) {
    const ValueParts parts = SplitValue(value);
    Send_NRPN(channel, object, sub, a1, a2, a3, parts.high, parts.low);
}

void resetEncoder() {
    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
}

}  // namespace NRPN_Module
