#include "model/program/librarian_program_record.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "model/core/name_fields.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::LibrarianProgramRecord {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace {

std::string section(const RecordTags::TagPair& tags, const std::string& data) {
    return ZR5_File_Module::GET_DATA_FROM_FILE(tags.start, tags.end, data);
}

// Whether the record part of the data, read back as the changes read it and rendered again, is the
// record written, and the librarian's own readers of the info pages and the table (which look for
// a section's tags anywhere in the data, the name in front of it included) find the program's.
bool readsBack(const std::string& data, ZR5ProgClass& program) {
    ZR5ProgClass back;
    if (!back.U_Format_PRG(value_writers::LibrarianProgramRecord::key(), data).taken || back.Format_PRG(0) != data.substr(Patch_Obj::kHeadLength)) return false;
    Patch_Obj written;
    written.Data = data;
    return written.Exist() && written.GetPage() == program.Pack_Info().toString() &&
           written.GetVirTable() == program.Pack_VPS().toString();
}

}  // namespace

std::string Patch_Obj::Name() const {
    const std::string head = Data.substr(0, std::min<std::size_t>(Data.size(), ObjectKinds::kNameLength));
    return MacModule::WithoutPad(head);
}

int Patch_Obj::Cat() const { return Data.size() > ObjectKinds::kNameLength ? static_cast<unsigned char>(Data[ObjectKinds::kNameLength]) : 0; }

bool Patch_Obj::Exist() const { return !section(RecordTags::kProgramCommon, Data).empty(); }

std::string Patch_Obj::GetPage() const { return section(RecordTags::kProgramInfo, Data); }

std::string Patch_Obj::GetVirTable() const { return section(RecordTags::kProgramTable, Data); }

platform::Outcome Patch_Obj::Render(ZR5ProgClass& program) {
    std::string name = program.ProgramName();
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    std::string data = name + static_cast<char>(program.ProgramCatM & 0xFF) + program.Format_PRG(0);
    if (!readsBack(data, program)) {
        return platform::Outcome::failed("The program \"" + program.ProgramName() +
                                         "\" cannot be kept as a librarian record: its name or an info page holds "
                                         "the text of a record tag, at which the record would be cut. The record "
                                         "is unchanged.");
    }
    Data = std::move(data);
    return {};
}

template <class Change>
platform::Outcome Patch_Obj::rebuild(Change change) {
    ZR5ProgClass program;
    // A record without a readable common section is no program: the change builds on an empty one.
    (void)program.U_Format_PRG(value_writers::LibrarianProgramRecord::key(), Data);
    change(program);
    return Render(program);
}

platform::Outcome Patch_Obj::Rename(const std::string& name) {
    return rebuild([&](ZR5ProgClass& program) { program.Rename(value_writers::LibrarianProgramRecord::key(), name); });
}

platform::Outcome Patch_Obj::SetCat(int category) {
    if (category < 0 || category > kLastCategory) return {};
    return rebuild([&](ZR5ProgClass& program) {
        program.SetCategory(value_writers::LibrarianProgramRecord::key(), category);
        program.CollectCommon();
    });
}

platform::Outcome Patch_Obj::SetPage(const std::string& text) {
    return rebuild([&](ZR5ProgClass& program) { program.CopyFrom_Info(value_writers::LibrarianProgramRecord::key(), platform::ByteBuffer::fromString(text)); });
}

platform::Outcome Patch_Obj::SetVirTable(const std::string& text) {
    return rebuild([&](ZR5ProgClass& program) { program.CopyFrom_VPS(value_writers::LibrarianProgramRecord::key(), platform::ByteBuffer::fromString(text)); });
}
