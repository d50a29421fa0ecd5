#pragma once
// The parameter-change message the instrument reads for one value on channel 0, object, sub-object.

#include "support/sent_nrpn.h"

namespace setup_test {

inline test_support::SentNrpn nrpn(int object, int sub, int a1, int a2, int a3, int value) {
    return {0, object, sub, a1, a2, a3, (value + 8192) / 128, (value + 8192) % 128};
}

}  // namespace setup_test
