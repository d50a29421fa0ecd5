// A window file writes a value of the setup or the master in edit into its block beside the
// parameter store, a zone block itself (or a zone taken whole), or a whole setup (or edit state) in place of the one in edit.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"

int windowWrites() {
    ZR5SetupClass& setup = editState().ZR5SET;
    int read = static_cast<int>(setup.DAT_Z[0].size()) + setup.ZoneValue(0, 21).value_or(0);
#if ZR5_ROUTE == 1
    (void)setup.StoreZoneValue(0, 21, 2);
#elif ZR5_ROUTE == 2
    (void)setup.StoreZoneValue({}, 0, 21, 2);
#elif ZR5_ROUTE == 3
    (void)setup.StoreBaseValue(26, 1);
#elif ZR5_ROUTE == 4
    (void)setup.StoreBaseValue({}, 26, 1);
#elif ZR5_ROUTE == 5
    (void)setup.StoreEffectValue(10, 1);
#elif ZR5_ROUTE == 6
    (void)setup.StoreEffectValue({}, 10, 1);
#elif ZR5_ROUTE == 7
    setup.DAT_Z[0] = platform::ByteBuffer(1200);
#elif ZR5_ROUTE == 8
    setup.DAT_Z[0].setU8(21, 2);
#elif ZR5_ROUTE == 9
    setup.DAT_Z = {};
#elif ZR5_ROUTE == 10
    (void)editState().ZR5MASTER->StoreEffectValue(10, 1);
#elif ZR5_ROUTE == 11
    (void)editState().ZR5MASTER->StoreEffectValue({}, 10, 1);
#elif ZR5_ROUTE == 12
    setup = ZR5SetupClass{};
#elif ZR5_ROUTE == 13
    setup.Renew({});
#elif ZR5_ROUTE == 14
    editState() = EditState{};
#elif ZR5_ROUTE == 15
    (void)setup.Set_Zone(0, setup.DAT_Z[1]);
#elif ZR5_ROUTE == 16
    (void)setup.Set_Zone({}, 0, setup.DAT_Z[1]);
#elif ZR5_ROUTE == 17
    (void)setup.Unpack_Zone(0, setup.PackZone(1));
#elif ZR5_ROUTE == 18
    (void)setup.Copy_Zones(0, setup.DAT_Z[1]);
#endif
    return read;
}
