#pragma once
// Filling an object store from the application's factory object texts.

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Preset_Module {

// Each reads the kind's factory text into the record reader, takes the highest id N from the
// text's last four bytes (read as a decimal number; 0 when they are not one) and loads the
// records of ids 1 to N into the store. Objects of ids without a record keep what they hold.
// Each answers what it could not load (skipped ids, damaged records) as the problem.
[[nodiscard]] platform::Outcome Load_Factory_Presets_Songs(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_Programs(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_Setups(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_FXChains(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_KeyMaps(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_PatVel(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_PatShift(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_PatInt(ZR5Class& store);
[[nodiscard]] platform::Outcome Load_Factory_Presets_Algs(ZR5Class& store);

// Loads the edition's extra factory objects into the main store (editState().ZR5OBJ):
// programs 4096-4223, 3700-3739 and 3200-3590, algorithms 3200-3590 and setups 3200-3249. They
// go only into cells that hold no object yet, so objects that the user received or changed are
// never replaced, however often this runs. Answers what could not be loaded, one step per line.
[[nodiscard]] platform::Outcome Load_Extras();
[[nodiscard]] platform::Outcome Load_Extra_ZRN();

}  // namespace Preset_Module
