#pragma once
// Bank files: the bank text of one object kind saved to a file and loaded back.
//
// Program banks hold the 128 programs of one bank and load into any bank, renumbered to it; setup
// and algorithm banks load into the main store (editState().ZR5OBJ) under the ids the file holds;
// the banks of the small kinds load into a store image the caller passes (the object librarian's
// buffer). A file is loaded all or nothing: a damaged record refuses the whole file and nothing
// stored changes, and so do bytes between its records that belong to none (a record whose start
// tag is damaged, stray bytes) and a bank whose end tag is missing; records of ids a bank cannot
// hold are skipped and named. Nothing is sent: after a
// program, setup or algorithm bank the user is asked whether to open the transmit dialog.
//
// Every operation answers whether the file was written or loaded, and the problem to show (a file
// that could not be read or written, a foreign or damaged file); a cancelled dialog is none.

#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "files/opening/file_open_save.h"
#include "model/core/change_hub.h"

class ZR5Class;

namespace ZR5_File_Module {

// File kind codes of the bank files.
inline constexpr int kAlgBankFile = 1;
inline constexpr int kChainBankFile = 3;
inline constexpr int kProgramBankFile = 10;
inline constexpr int kSetupBankFile = 15;
inline constexpr int kKeyMapBankFile = 17;
inline constexpr int kIntonationBankFile = 18;
inline constexpr int kShiftPatternBankFile = 19;
inline constexpr int kVelocityPatternBankFile = 20;
inline constexpr int kSongBankFile = 21;
inline constexpr int kSampleBankFile = 22;

// The General MIDI bank: its slot j holds id 4095 + j.
using ObjectKinds::kGeneralMidiBank;

// The id of slot 1..128 of a program bank (bank x 128 + slot; bank 32: 4095 + slot); none for a
// bank whose ids the store cannot hold, or a slot outside 1..128.
std::optional<int> programSlotId(int bank, int slot);

// Transmit dialog kinds.
inline constexpr int kTransmitProgramBank = 1;
inline constexpr int kTransmitSetups = 8;
inline constexpr int kTransmitUserAlgs = 200;

// The algorithm windows whose grids an algorithm bank load redraws: the algorithm editor and the
// algorithm bank window, each listening while it is open (Subject::AlgorithmEditorGrid,
// Subject::AlgorithmBankGrid).
class AlgGridView {
public:
    virtual ~AlgGridView() = default;
    virtual void reDraw(bool all) = 0;
};
class AlgEditorGridView : public AlgGridView {};
class AlgBankGridView : public AlgGridView {};
[[nodiscard]] Subscription Listen(AlgEditorGridView& grid);
[[nodiscard]] Subscription Listen(AlgBankGridView& grid);

// Program bank 32 is never saved (refused without a dialog).
FileResult Save_Bank_Program(int bank, bool withDialog, const std::string& name);
FileResult LoadTo_Bank_Program(int bank, bool withDialog, const std::string& name, bool ask);
// Loads the program bank text in FILEMANData into `bank`: the records of the file's bank, by id,
// or, when it holds none, the records numbered by slot (0001 to 0128).
FileResult LoadTo_Bank_Program_Data(int bank, bool ask);
FileResult LoadTo_Bank_Setup(bool withDialog, const std::string& name, bool ask);
FileResult LoadTo_Bank_Alg_File(bool withDialog, const std::string& name);
// Kinds 1, 3, 15 and 17 to 21; refused for another kind.
FileResult Save_Bank_Obj(int kind, bool withDialog, const std::string& name);
// Kinds 1, 3 and 17 to 22, into `image`, over the ids the kind's bank text holds; another kind
// shows its dialog and is refused.
FileResult LoadTo_Bank_Obj(int kind, ZR5Class& image, bool withDialog, const std::string& name);

}  // namespace ZR5_File_Module
