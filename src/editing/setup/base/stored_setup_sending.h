#pragma once
// Applying a parameter edit of a stored setup: the setup's bytes first, then the instrument.

class ObjSetupClass;

namespace ObjSetupEditing {

// Base parameter p: writes its base byte, then sends it (object 4). The value is held to 0..255,
// and the value stored is the value sent. False, with nothing written or sent, for a number that
// is not a base parameter (26, the zone count, included) or a setup without a base block.
[[nodiscard]] bool PAR_SET_BASE(ObjSetupClass& setup, int parameter, int value);
// Effect parameter p (a position in the effect block): writes its field, then sends it (object
// 6), or, for an EQ or compressor field, restarts the gathered send of the setup's effect block.
// The value is held to what the field holds. False, with nothing written or sent, for a position
// that is not a parameter or a setup without an effect block.
[[nodiscard]] bool PAR_SET_FX(ObjSetupClass& setup, int parameter, int value);
// Sends zone parameter p of zone z (object 5) and stores nothing; false when not sent.
[[nodiscard]] bool PAR_SET_Zone(const ObjSetupClass& setup, int zone, int parameter, int value);

}  // namespace ObjSetupEditing
