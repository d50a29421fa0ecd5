/*
 * Builds block-form texts of programs and setups as strings of tagged blocks, from objects that
 * are only read. Two of the functions join the blocks by hand, while the program in edit formats
 * its own record, which is then cut to its inside.
 */
#include <stdexcept>
#include <string>

#include "codec/midi_codec.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "file_seeds.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace fuzz {

// Common block behind the name, layer 0, and info pages and table without entries.
std::string programBlockForm(const ObjProgramClass& program) {
    std::string name = program.Name();
    // The name field is fixed at 20 bytes: an 11-character name gains 9 NULs, a longer one is cut.
    name.resize(20, '\0');
    std::string text = "Prog*Comm>" + name + MIDI_codec_Module::Data_Pack(program.GET_Common()).toString() + "<Prog*Comm";
    text += "Layer*Dat>000" + MIDI_codec_Module::Data_Pack(program.GET_Layer(0)).toString() + "<Layer*Dat000";
    const platform::ByteBuffer empty{0, 0, 0, 0};
    // These two tags point the other way round from those above: "<" opens the block and ">"
    // closes it.
    text += "<InfoPages" + MIDI_codec_Module::Data_Pack(empty).toString() + "InfoPages>";
    text += "<VirParTab" + MIDI_codec_Module::Data_Pack(empty).toString() + "VirParTab>";
    return text;
}

std::string programInEditBlockForm(const ObjProgramClass& program) {
    ZR5ProgClass edit;
    // A refused copy throws, so no seed is made from an edit object that did not take the program.
    if (!edit.CopyFrom_Obj(test_seam::key, program)) throw std::runtime_error("the program in edit refused a stored program");
    const std::string record = edit.Format_PRG(1);
    return std::string(RecordText::insideRecord(record, RecordTags::kProgram.start, RecordTags::kProgram.end));
}

// Base, each zone and effects.
std::string setupBlockForm(const ObjSetupClass& setup) {
    std::string text = "Set**BASE>" + setup.EXPORT_Base().toString() + "<Set**BASE";
    for (int z = 0; z < setup.FUN_Zone_Count(); ++z) {
        // Zones are tagged by their index from 0; with no zones, the effects follow the base
        // directly.
        text += RecordTags::zoneTag(RecordTags::kSetupZone.start, z) + setup.EXPORT_Zone(z).toString() +
                RecordTags::zoneTag(RecordTags::kSetupZone.end, z);
    }
    return text + "Set****FX>" + setup.EXPORT_FXData().toString() + "<Set****FX";
}

}  // namespace fuzz
