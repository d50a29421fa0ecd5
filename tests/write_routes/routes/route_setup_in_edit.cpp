// A window file writes a value of the setup or the master in edit into its block beside the
// parameter store, a zone, base or effects block itself (or one taken whole), a zone appended or
// removed, its name, zone count or category, or a whole setup (or edit state) in place of the one in
// edit.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"

// Reads zones, base, effects block, counts and names of the setup in edit, then makes at most one
// write, chosen at compile time by ZR5_ROUTE. Routes 10 and 11 write to the master in edit
// instead, and route 14 assigns the whole edit state. The others change the setup by its methods,
// by its fields or through write({}). The returned sum is taken before the write.
int windowWrites() {
    ZR5SetupClass& setup = editState().ZR5SET;
    // A zone value that is absent adds 0 through value_or, so the sum is defined either way.
    int read = static_cast<int>(setup.DAT_Z[0].size()) + setup.ZoneValue(0, 21).value_or(0);
    const platform::ByteBuffer& base = setup.DAT_B;
    // Byte 26 is read once whole() is true; otherwise 0 is added.
    read += static_cast<int>(base.size() + setup.DAT_F.size()) + (setup.DAT_B.whole() ? setup.DAT_B.u8(26) : 0);
    // The pointer from values() is compared with null before byte 0 is read through it.
    read += setup.DAT_F.values() != nullptr ? setup.DAT_F.values()->u8(0) : 0;
    read += setup.NoOfZones + setup.CatM.get() + static_cast<int>(setup.pName.size() + setup.SetupName().size());
    const std::string& name = setup.pName;
    read += name.empty() ? 0 : 1;
    read += static_cast<int>(setup.Notes.size());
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
    // Changes one byte of the zone's block in place, where route 7 puts a new 1200-byte block
    // there.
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
    // Assigns over the existing edit state object, so a reference to one of its members, such as
    // setup, stays bound and would show the new contents.
    editState() = EditState{};
#elif ZR5_ROUTE == 15
    (void)setup.Set_Zone(0, setup.DAT_Z[1]);
#elif ZR5_ROUTE == 16
    (void)setup.Set_Zone({}, 0, setup.DAT_Z[1]);
#elif ZR5_ROUTE == 17
    (void)setup.Unpack_Zone(0, setup.PackZone(1));
#elif ZR5_ROUTE == 18
    (void)setup.Copy_Zones(0, setup.DAT_Z[1]);
#elif ZR5_ROUTE == 19
    setup.DAT_B.setU8(64, 10);
#elif ZR5_ROUTE == 20
    setup.DAT_B.values()->setU8(64, 10);
#elif ZR5_ROUTE == 21
    setup.DAT_B = platform::ByteBuffer(400);
#elif ZR5_ROUTE == 22
    setup.DAT_F.write({}).setU8(10, 1);
#elif ZR5_ROUTE == 23
    // The cast needs a reference to a buffer that can be written, so read access to DAT_F is not
    // enough for it.
    static_cast<platform::ByteBuffer&>(setup.DAT_F).setU8(10, 1);
#elif ZR5_ROUTE == 24
    setup.DAT_F.clear();
#elif ZR5_ROUTE == 25
    (void)setup.Set_Base("Base", platform::ByteBuffer(400));
#elif ZR5_ROUTE == 26
    (void)setup.Set_Base({}, "Base", platform::ByteBuffer(400));
#elif ZR5_ROUTE == 27
    (void)setup.Copy_Base(setup.DAT_B);
#elif ZR5_ROUTE == 28
    (void)setup.Copy_FX(setup.DAT_F);
#elif ZR5_ROUTE == 29
    (void)setup.Unpack_Base(setup.PackBase());
#elif ZR5_ROUTE == 30
    (void)setup.Unpack_FX(setup.PackFX());
#elif ZR5_ROUTE == 31
    (void)setup.AppendZone(setup.DAT_Z[0], 1);
#elif ZR5_ROUTE == 32
    (void)setup.RemoveZone(0);
#elif ZR5_ROUTE == 33
    (void)setup.U_Format_STP(platform::ByteBuffer::fromString(setup.Format_STP(1).value_or("")));
#elif ZR5_ROUTE == 34
    setup.Constructor();
#elif ZR5_ROUTE == 35
    setup.Constructor({});
#elif ZR5_ROUTE == 36
    setup.NoOfZones = 3;
#elif ZR5_ROUTE == 37
    // The increment reads and stores in one expression: a count of 2 becomes 3.
    ++setup.NoOfZones;
#elif ZR5_ROUTE == 38
    setup.NoOfZones.write({}) = 3;
#elif ZR5_ROUTE == 39
    setup.SetZoneCount({}, 3);
#elif ZR5_ROUTE == 40
    setup.CatM = 4;
#elif ZR5_ROUTE == 41
    setup.SetCategory({}, 4);
#elif ZR5_ROUTE == 42
    setup.pName = "Split";
#elif ZR5_ROUTE == 43
    // Appends to the current name, so "Split" would become "Split!"; route 42 replaces the name.
    setup.pName.write({}).append("!");
#elif ZR5_ROUTE == 44
    setup.Rename("Split");
#elif ZR5_ROUTE == 45
    setup.Rename({}, "Split");
#elif ZR5_ROUTE == 46
    setup.Notes = std::string("notes");
#elif ZR5_ROUTE == 47
    setup.Notes.write({}) = "notes";
#endif
    return read;
}
