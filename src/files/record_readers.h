#pragma once
// Moving the records of one object kind out of a tagged-record text into an object store.
//
// A caller puts the whole text into LoadedDATA and calls the kind's walk with a store and a range
// of ids. The walk visits the ids in ascending order, finds each id's record with the kind's
// record finder (each search starting at the record found last, so a text must list its records
// in ascending id order) and hands the record's payload to the stored object of that id. As the
// search passes the middle of a long text, the part already passed is cut off LoadedDATA.
//
// Ids of the range that lie outside the store's array are skipped, and so are records that the
// object refuses as damaged; the user is told of both in one message after the walk.

#include <string>

class ZR5Class;

namespace Load_Obj_from_File_Module {

// The text being read; cut from the front during a walk (1-based positions below).
extern std::string LoadedDATA;
// Where the next record search starts; 0 = from the first byte.
extern int GETINCX;
// Cut threshold: half the length of LoadedDATA.
extern int HalfWay;

// Which cells a walk may fill: every cell the text holds a record for, or only cells that hold no
// object yet (so that objects already in the store are never replaced).
enum class Fill { All, EmptyCellsOnly };

// A bank grid that a walk repaints when asked to. The program and setup grids are repainted
// whenever a repaint is asked for and a grid is registered; the effect-chain chooser registers its
// grid only while it is open.
class BankGridView {
public:
    virtual ~BankGridView() = default;
    virtual void PaintMe() = 0;
};
void setProgramGridView(BankGridView* view);
void setSetupGridView(BankGridView* view);
void setChainGridView(BankGridView* view);

// Record finders: the payload of the id's record in LoadedDATA (searching from GETINCX), or the
// empty string. Each moves GETINCX to the start tag it found (0 after a miss).
std::string GET_PROGRAMDATA(int id);
std::string GET_SETUPDATA(int id);
std::string GET_FXCHAINDATA(int id);
std::string GET_SONGDATA(int id);
std::string GET_SAMPLEDATA(int id);
std::string GET_KEYMAPDATA(int id);
std::string GET_ALGDATA(int id);
std::string GET_PATVELDATA(int id);
std::string GET_PATSHIFTDATA(int id);
std::string GET_PATINTDATA(int id);
std::string GET_FXPRESETDATA(int id);

// The walks. Programs, setups and effect chains decode their payload with their record readers;
// the small kinds take the payload's bytes through CopyFrom. Each returns true.
bool LoadTo_Program_All(ZR5Class& image, int first, int last, bool repaint, Fill fill = Fill::All);
bool LoadTo_Setup_All(ZR5Class& image, int first, int last, bool repaint, Fill fill = Fill::All);
bool LoadTo_FXChain_All(ZR5Class& image, int first, int last, bool repaint, Fill fill = Fill::All);
bool LoadTo_Song_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Sample_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Keymap_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Alg_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Pat_Vel_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Pat_Shift_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
bool LoadTo_Pat_Int_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
// Always ids 1 to 2560, never a repaint.
bool LoadTo_FX_Presets_All(ZR5Class& image);

// Brings the module back to its start-up state (empty text, no views).
void reset();

}  // namespace Load_Obj_from_File_Module
