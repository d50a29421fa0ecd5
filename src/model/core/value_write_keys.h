#pragma once
// Who may write a value beside the parameter store. Each writer of a copy the store keeps in step
// (a program's values, its blocks, the setup's and the master's cells) takes a key as its first
// argument, and a key is made only by the classes it names: the store's descriptions, the decoders
// of what the instrument sends, and the tests' seam (tests/support/write_seam.h), which gives a
// restored or test state. Each holder is a class defined in its one source file, so any other
// code, a window above all, has no way to a key, and its call of a writer does not compile. A
// second definition of a holder elsewhere would break the one-definition rule unseen, so a key is
// made only by its constructor, defined out of line in value_write_keys.cpp: the link check
// (scripts/check-link-keys.sh) refuses an object file that refers to it and holds no home named
// beside the key's holders below, and the layer check (scripts/check-layers.sh) refuses a second
// definition spelled on one line.
// An edit goes through the parameter store (parameterStore().set or take).

class ZR5SetupClass;  // model/setup/setup_in_edit.h: the setup in edit's own methods, defined in
                     // the files of (model/setup/)
class ZR5ProgClass;  // model/objects/programs_in_edit/program_in_edit.h: the program in edit's own methods,
                    // defined in the files of (model/program/) and (model/objects/programs_in_edit/)

namespace value_writers {
class LayerDescription;      // editing/layer/layer_dispatch.cpp: a layer value stored
class LayerPage;             // editing/layer/layer_value_handlers.cpp: a value the layer does not take, shown
class DspDescription;        // editing/layer/dsp_values_in_store.cpp: a DSP block value shown in its layer cell
class CommonDescription;     // editing/program/display/program_common_change.cpp: a program common value stored
class OrganDescription;      // editing/program/organ/organ_value_handlers.cpp: an organ value stored
class ReceivedSections;      // params/tables/pages/received_program_sections.cpp: received sections taken
class MasterDecoders;        // editing/setup/master/master_decoders.cpp: a received master block's values
class MasterDescription;     // params/tables/value_tables/master/master_store.cpp: a value kept in its cell
class MasterEffectsCells;    // params/tables/value_tables/master/master_value_table.cpp: the same for an effects value
class SetupDecoders;         // params/tables/value_tables/setup_values/setup_value_array.cpp: received setup blocks
class SetupZoneDecoders;     // params/tables/value_tables/setup_values/setup_zone_fields.cpp: a received zone's fields
class SetupZoneDescription;  // params/tables/value_tables/setup_values/setup_zone_store.cpp: a zone value kept in its cell
class SetupBaseDescription;  // params/tables/value_tables/setup_values/setup_base_store.cpp: a base value kept in its cell
class EffectsDescription;    // params/tables/value_tables/setup_values/effect_block_values.cpp: an effects value kept in its cell
class DspTableWrites;        // model/objects/programs_in_edit/dsp_modulation_tables.cpp: a block decoded,
                             // a source chosen
class LayerObject;           // model/objects/programs_in_edit/layer_object.cpp: a layer's values decoded and collected
class StoredProgramCopy;     // editing/program/commands/stored_program_edit.cpp: a stored program into
                             // the program in edit, its layers' blocks with it
class ContentPrograms;       // tools/content/program_content.cpp: the generator's factory programs
class ContentAlgorithms;     // tools/content/algorithm_content.cpp: the generator's algorithms, wired in a layer
class MasterObjectEffects;   // editing/setup/master/master_dispatch.cpp: an effects value of a master not in edit
class CompositionRoot;       // app/composition/composition_root.cpp: the run's start values, the chain slots
                             // emptied
class LayerValueCells;       // params/tables/value_tables/program/layer_value_cells.cpp: PRG_LAY's place in a layer
class LayerDeletion;         // editing/layer/layer_deletion.cpp: the references of the layers left, repaired
class LayerValuesInStore;    // editing/layer/layer_values_in_store.cpp: the layer description's write
class ProgramDisplay;        // editing/program/display/program_display.cpp: a received common section shown
class ModulationWindow;      // editors/program/info/modulation_editor_model.cpp: a source chosen by the user
class ProgramSectionReceivers;  // midi/protocol/receivers/section_receivers.cpp: received common and organ sections
class ProgramSectionSends;   // midi/transfer/sections/section_sends.cpp: a common section taken off line
class EditBufferSends;       // midi/transfer/spool/edit_buffer_sends.cpp: a common section taken before its send
class ProgramPageMenus;      // editing/program/commands/program_page_menus.cpp: a pasted common block
class AlgorithmReceive;      // midi/protocol/receivers/algorithm_receive.cpp: a layer's algorithm data received
class LibrarianProgramRecord;  // model/program/librarian_program_record.cpp: a librarian record read
class LibrarianProgramSends; // editing/banks/librarian_program_sends.cpp: a librarian record read before its send
class VirtualParameterEntries;  // editing/program/organ/virtual_parameter_entries_in_store.cpp: the info pages
                             // an entry's page changed
class InfoWindow;            // editors/program/info/info_window_model.cpp: the info sections the window takes
                             // itself while open
class StoredSetupCopy;      // model/setup_fields/stored_setup_editing.cpp: a stored setup into the setup in edit
class ZonePaste;            // editing/setup/zone/zone_paste.cpp: a zone pasted
class ZoneEditMenu;         // editing/setup/zone/zone_edit_menu.cpp: a zone initialized
class ZoneCopyDialog;       // editing/setup/zone/zone_copy_dialog.cpp: the zone a copy previews
class SetupZoneEditing;     // editing/setup/zone/setup_zone_editing.cpp: a zone inserted or deleted
class ProgramBanks;         // model/objects/programs_in_edit/program_banks.cpp: the programs in edit emptied
class AllDataImage;         // files/data_folder/all_data_image.cpp: a stored objects' image loaded and marked
class AllOrNothingRecords;  // files/records/all_or_nothing_records.cpp: the records of a file taken whole
class RecordReaders;        // files/records/record_readers.cpp: a record taken into its cell
class ObjectReplies;        // midi/protocol/exchange/object_replies.cpp: a received object taken into its cell,
                            // a cell a received range did not bring emptied
class ObjectRenames;        // midi/transfer/objects/object_renames.cpp: a stored object, the setup in edit or a
                            // layer renamed
class StoredObjectSending;  // editing/files/stored_object_sending.cpp: a sent object mirrored once acknowledged
class StoredObjectCommands; // editing/program/commands/stored_object_commands.cpp: a copied object pasted off line
class ProgramCategoryChange;  // editing/program/pages/program_category_change.cpp: a stored program's category changed
class ProgramLibrarianBank;  // library/program_librarian_model.cpp: library programs written into the bank off line
class LayerPaste;           // editing/layer/layer_paste.cpp: the layer count a pasted layer raises
class LayerSummaryReceive;  // midi/protocol/receivers/summary_receivers.cpp: the layer count a received summary names
class EditCommands;         // editing/program/commands/edit_commands.cpp: a layer's algorithm built to copy it
class ObjectWrites;         // midi/transfer/objects/object_writes.cpp: a layer's algorithm built and stored, a setup's base stored
class WriteAlgorithmWindow; // editors/program/algorithm/write_algorithm_model.cpp: a layer's algorithm built to show it
class ObjectLibrarianWrites; // editing/banks/object_librarian_write.cpp: a librarian object written off line
class ObjectPopupMenus;     // editing/banks/object_popup_menus.cpp: a copied object pasted off line
class SmallObjectSending;   // editing/files/small_object_sending.cpp: a sent small object mirrored once acknowledged
class ObjectDeleting;       // editing/banks/object_deleting.cpp: a deleted object's cell emptied
class ProgramBankMenus;     // editing/banks/program_bank_menus.cpp: a program bank initialized
class SetupBankMenus;       // editing/banks/setup_bank_menus.cpp: the setups initialized
class StoreStart;           // model/objects/store/object_store.cpp: a new store's key map 0 named, its arrays
                            // watched
class WriteObjectModel;     // ui/write/write_object_model.cpp: an object written off line from its write dialog
class EffectRackCells;      // model/objects/chains_in_edit/effect_rack_cells.cpp: a rack value written in the
                            // chain in edit's box
class EffectPanelCells;     // params/effects/effect_panel_cells.cpp: a panel value written in the chain in
                            // edit's base block
class ChainReceive;         // midi/protocol/receivers/effect_chain_receive.cpp: a received chain or box taken
class EffectDomainValues;   // params/effects/effect_domain_values.cpp: a rack or chain value the store places
class StoredChainInEdit;    // editing/effects/stored_chain_in_edit.cpp: a stored chain into its chain slot
class ChainFileLoading;     // editing/layer/object_file_loading.cpp: a chain read from a file to send it
class EffectChainWindow;    // editors/effects/chain/effect_chain_editor_model.cpp: the chain in edit's base
                            // block copied into the function and LFO/ASR panels before their windows open
class TestSeam;              // tests/support/write_seam.h: a restored or test state
}  // namespace value_writers

namespace value_write_keys {

// PRG_LAY, PRG_COM and PRG_QH7: their setters (PRG_LAY_SET, PRG_LAY_SHOW, PRG_COM_SET,
// PRG_QH7_SET) and ProgramValueWrites.
class ProgramValues {
    ProgramValues();

public:
    ProgramValues(const ProgramValues&) noexcept {}
    ProgramValues& operator=(const ProgramValues&) = delete;

private:
    friend class value_writers::LayerDescription;
    friend class value_writers::LayerPage;
    friend class value_writers::DspDescription;
    friend class value_writers::CommonDescription;
    friend class value_writers::OrganDescription;
    friend class value_writers::ReceivedSections;
    friend class value_writers::LayerValuesInStore;
    friend class value_writers::ProgramDisplay;
    friend class value_writers::TestSeam;
};

// MST_PAR's cells beside the parameter store: MasterValueWrites.
class MasterValues {
    MasterValues();

public:
    MasterValues(const MasterValues&) noexcept {}
    MasterValues& operator=(const MasterValues&) = delete;

private:
    friend class value_writers::MasterDecoders;
    friend class value_writers::MasterDescription;
    friend class value_writers::MasterEffectsCells;
    friend class value_writers::TestSeam;
};

// STP_PAR's cells beside the parameter store: SetupValueTable::keep and decoded.
class SetupValues {
    SetupValues();

public:
    SetupValues(const SetupValues&) noexcept {}
    SetupValues& operator=(const SetupValues&) = delete;

private:
    friend class value_writers::MasterDecoders;
    friend class value_writers::SetupDecoders;
    friend class value_writers::SetupZoneDecoders;
    friend class value_writers::SetupZoneDescription;
    friend class value_writers::SetupBaseDescription;
    friend class value_writers::EffectsDescription;
    friend class value_writers::TestSeam;
};

// The DSP block tables of the layers (editState().DspTables): the writable ModToVP_module::Row and
// LayerIntClass::DspRow and Set_MODS of a channel's row.
class DspRows {
    DspRows();

public:
    DspRows(const DspRows&) noexcept {}
    DspRows& operator=(const DspRows&) = delete;

private:
    friend class value_writers::DspTableWrites;
    friend class value_writers::LayerObject;
    friend class value_writers::DspDescription;
    friend class value_writers::TestSeam;
};

// A program's common values and blocks: its common value and organ value setters (SetCommonElement,
// SetQH7), its block copies (CopyFrom_Common, CopyFrom_QH7) and, beside them, ProgramInEditWrites.
class ProgramInEdit {
    ProgramInEdit();

public:
    ProgramInEdit(const ProgramInEdit&) noexcept {}
    ProgramInEdit& operator=(const ProgramInEdit&) = delete;

private:
    friend class value_writers::CommonDescription;
    friend class value_writers::OrganDescription;
    friend class value_writers::StoredProgramCopy;
    friend class value_writers::ContentPrograms;
    friend class value_writers::TestSeam;
};

// The blocks of the setup in edit and of a master object beside the parameter store: a zone, base
// or effects value put into its block (ZR5SetupClass::StoreZoneValue, StoreBaseValue,
// StoreEffectValue, MasterClass::StoreEffectValue), a zone, base or effects block itself (the
// writes of DAT_Z, DAT_B and DAT_F) and the setup in edit renewed or emptied whole
// (ZR5SetupClass::Renew, Constructor); a zone, base or effects block or section taken whole
// (ZR5SetupClass::Set_Zone, Copy_Zones, Unpack_Zone, Set_Base, Copy_Base, Unpack_Base, Copy_FX,
// Unpack_FX, U_Format_STP), a zone appended or removed (AppendZone, RemoveZone), and its name, zone
// count and category (Rename, SetZoneCount, SetCategory and the writes of pName, NoOfZones and CatM).
class SetupBlocks {
    SetupBlocks();

public:
    SetupBlocks(const SetupBlocks&) noexcept {}
    SetupBlocks& operator=(const SetupBlocks&) = delete;

private:
    friend class ::ZR5SetupClass;
    friend class value_writers::SetupZoneDescription;
    friend class value_writers::SetupBaseDescription;
    friend class value_writers::EffectsDescription;
    friend class value_writers::MasterObjectEffects;
    friend class value_writers::CompositionRoot;
    friend class value_writers::ProgramSectionReceivers;
    friend class value_writers::StoredSetupCopy;
    friend class value_writers::ZonePaste;
    friend class value_writers::ZoneEditMenu;
    friend class value_writers::ZoneCopyDialog;
    friend class value_writers::SetupZoneEditing;
    friend class value_writers::EditBufferSends;
    friend class value_writers::ObjectRenames;
    friend class value_writers::TestSeam;
};

// A layer object's values and block beside the parameter store: LayerIntClass::SETLayer, Clear,
// RenameLayer, the algorithm's working copy rebuilt (UnPackAlg, PackAlg, MakeAlg, AdjConUnpk, AdjConPk) and
// the writes of DAT_L, MLbL, LayerTag, L_VersionMj, L_VersionMn, Layer_Name and the working copy (A,
// NoIns, NoOuts, AlgType, ConnectIN). The program in edit's own methods take a layer's block; a fresh
// layer to read a block is LayerIntClass::Decoded.
class LayerValues {
    LayerValues();

public:
    LayerValues(const LayerValues&) noexcept {}
    LayerValues& operator=(const LayerValues&) = delete;

private:
    friend class ::ZR5ProgClass;
    friend class value_writers::LayerValueCells;
    friend class value_writers::LayerDeletion;
    friend class value_writers::ContentPrograms;
    friend class value_writers::ContentAlgorithms;
    friend class value_writers::ObjectRenames;
    friend class value_writers::AlgorithmReceive;
    friend class value_writers::EditBufferSends;
    friend class value_writers::EditCommands;
    friend class value_writers::ObjectWrites;
    friend class value_writers::WriteAlgorithmWindow;
    friend class value_writers::TestSeam;
};

// The program in edit's blocks taken whole beside the parameter store: ZR5ProgClass::Unpack_Common,
// Unpack_QH7, CopyFrom_ZR5ProgClass, CopyFrom_Obj, U_Format_PRG, SetAlgData and the write of
// Alg_Data, the Change_* of its effect and algorithm ids, CopyFrom_Info and Unpack_Info of its info
// pages (DAT_I), the program emptied (Clear), its layers' blocks (Set_Layer, CopyFrom_Layer, Unpack_Layer) and its table,
// arpeggiator and pad blocks (CopyFrom_VPS, Unpack_VPTB, CopyFrom_ARP, CopyFrom_PAD and the writes
// of DAT_VPS, DAT_ARP and DAT_PAD), its name, layer count and categories (Rename, SetLayerCount,
// SetCategory, SetSubCategory and the writes of LayerCatM and LayerCatS). A window's own program to
// read a section is ZR5ProgClass::WithCommonSection.
class ProgramBlocks {
    ProgramBlocks();

public:
    ProgramBlocks(const ProgramBlocks&) noexcept {}
    ProgramBlocks& operator=(const ProgramBlocks&) = delete;

private:
    friend class ::ZR5ProgClass;
    friend class value_writers::ProgramSectionReceivers;
    friend class value_writers::ProgramSectionSends;
    friend class value_writers::EditBufferSends;
    friend class value_writers::ProgramDisplay;
    friend class value_writers::ProgramPageMenus;
    friend class value_writers::StoredProgramCopy;
    friend class value_writers::ProgramBanks;
    friend class value_writers::LayerDeletion;
    friend class value_writers::AlgorithmReceive;
    friend class value_writers::LibrarianProgramRecord;
    friend class value_writers::LibrarianProgramSends;
    friend class value_writers::VirtualParameterEntries;
    friend class value_writers::InfoWindow;
    friend class value_writers::ContentPrograms;
    friend class value_writers::ObjectRenames;
    friend class value_writers::LayerPaste;
    friend class value_writers::LayerSummaryReceive;
    friend class value_writers::TestSeam;
};

// The user's choice of a modulation source in the modulation window (ModToVP_module::ChangeModValue).
class ModulationChoice {
    ModulationChoice();

public:
    ModulationChoice(const ModulationChoice&) noexcept {}
    ModulationChoice& operator=(const ModulationChoice&) = delete;

private:
    friend class value_writers::ModulationWindow;
    friend class value_writers::TestSeam;
};

// A cell of an object store reached for writing (ObjectArray::write), the only way to write a stored
// object of any kind: the store notes each cell so reached and announces it when it changed. The
// same key empties a cell or a whole array (clear, unmake, clearAll), moves an array over another
// (takeOver), reaches an array's blocks for allocating (byteMemory) and sets its watch (watchWith).
class StoredObjects {
    StoredObjects();

public:
    StoredObjects(const StoredObjects&) noexcept {}
    StoredObjects& operator=(const StoredObjects&) = delete;

private:
    friend class value_writers::AllDataImage;
    friend class value_writers::AllOrNothingRecords;
    friend class value_writers::RecordReaders;
    friend class value_writers::ObjectReplies;
    friend class value_writers::ObjectRenames;
    friend class value_writers::ProgramSectionSends;
    friend class value_writers::LibrarianProgramSends;
    friend class value_writers::StoredObjectSending;
    friend class value_writers::StoredObjectCommands;
    friend class value_writers::ProgramCategoryChange;
    friend class value_writers::ProgramLibrarianBank;
    friend class value_writers::AlgorithmReceive;
    friend class value_writers::ObjectLibrarianWrites;
    friend class value_writers::ObjectPopupMenus;
    friend class value_writers::SmallObjectSending;
    friend class value_writers::ObjectDeleting;
    friend class value_writers::ProgramBankMenus;
    friend class value_writers::SetupBankMenus;
    friend class value_writers::ObjectWrites;
    friend class value_writers::WriteObjectModel;
    friend class value_writers::StoreStart;
    friend class value_writers::TestSeam;
};

// The chains in edit (the edit state's chain slots, ZR5Chain): a slot reached for writing
// (ObjectArray::write), a slot or all of them emptied (clear, unmake, clearAll) and the slots'
// other keyed members (takeOver, byteMemory, watchWith), the writes of a chain model's members
// (DAT_C, DAT_X, FXID, the box tables, the modulation tables, Chain, ChainBox, ROM) and its writing
// methods (SetChain, StoreChainValue, SetChainBox, U_Format_FXC), a value stored into a given chain
// (New_FXModule::StoreRackValue, StoreChainRackValue, StorePanelValue and StoreModulationValue with a
// chain, FXChainEditing::UpdChain), and the rack and panel values, which the chain in edit holds (the
// writes of STS_FXR and STS_FXF: RackCells::write and keep, PanelCells::write, StorePanelValue,
// APL_FXFUN and APL_FXLFO).
class ChainsInEdit {
    ChainsInEdit();

public:
    ChainsInEdit(const ChainsInEdit&) noexcept {}
    ChainsInEdit& operator=(const ChainsInEdit&) = delete;

private:
    friend class value_writers::EffectRackCells;
    friend class value_writers::EffectPanelCells;
    friend class value_writers::ChainReceive;
    friend class value_writers::EffectDomainValues;
    friend class value_writers::StoredChainInEdit;
    friend class value_writers::EditBufferSends;
    friend class value_writers::ChainFileLoading;
    friend class value_writers::EffectChainWindow;
    friend class value_writers::CompositionRoot;
    friend class value_writers::TestSeam;
};

}  // namespace value_write_keys
