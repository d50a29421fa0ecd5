/*
 * Reads and edits a program held as one byte string: a NUL-padded name, one category byte, then
 * tagged sections. The readers cut their part straight out of Data. Each edit goes through
 * rebuild, which decodes Data into a temporary program, changes that and renders the whole string
 * anew.
 */
#include "model/librarian_program_record.h"

#include <algorithm>

#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "model/name_fields.h"
#include "model/program_in_edit.h"

namespace {

std::string section(const RecordTags::TagPair& tags, const std::string& data) {
    return ZR5_File_Module::GET_DATA_FROM_FILE(tags.start, tags.end, data);
}

}  // namespace

std::string Patch_Obj::Name() const {
    const std::string head = Data.substr(0, std::min(Data.size(), kNameLength));
    // With no NUL in the field, find gives npos and the full field is the name.
    return head.substr(0, head.find('\0'));
}

// The cast through unsigned char keeps a byte such as 200 from becoming negative where char is
// signed.
int Patch_Obj::Cat() const { return Data.size() > kNameLength ? static_cast<unsigned char>(Data[kNameLength]) : 0; }

bool Patch_Obj::Exist() const { return !section(RecordTags::kProgramCommon, Data).empty(); }

std::string Patch_Obj::GetPage() const { return section(RecordTags::kProgramInfo, Data); }

std::string Patch_Obj::GetVirTable() const { return section(RecordTags::kProgramTable, Data); }

void Patch_Obj::Render(ZR5ProgClass& program) {
    std::string name = program.ProgramName();
    // The fixed width puts the category byte at index kNameLength, where Cat reads it.
    MacModule::NameStrN(name, static_cast<int>(kNameLength));
    Data = name + static_cast<char>(program.ProgramCatM & 0xFF) + program.Format_PRG(0);
}

template <class Change>
void Patch_Obj::rebuild(Change change) {
    ZR5ProgClass program;
    // A record without a readable common section is no program: the change builds on an empty one.
    (void)program.U_Format_PRG(Data);
    change(program);
    Render(program);
}

void Patch_Obj::Rename(const std::string& name) {
    rebuild([&](ZR5ProgClass& program) { program.Rename(name); });
}

void Patch_Obj::SetCat(int category) {
    // A category out of range leaves Data as it was.
    if (category < 0 || category > kLastCategory) return;
    rebuild([&](ZR5ProgClass& program) {
        program.ProgramCatM = category;
        program.CollectCommon();
    });
}

void Patch_Obj::SetPage(const std::string& text) {
    rebuild([&](ZR5ProgClass& program) { program.DAT_I = platform::ByteBuffer::fromString(text); });
}

void Patch_Obj::SetVirTable(const std::string& text) {
    rebuild([&](ZR5ProgClass& program) { program.DAT_VPS = platform::ByteBuffer::fromString(text); });
}
