#pragma once
// The sections of crafted records in the older block form, of a program and of a Multi, each with
// the part of the object it fills as the object writes it; and a record around a payload.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/store_fixtures.h"

namespace block_form_parts {

using platform::ByteBuffer;
using store_fixtures::id4;

inline constexpr int kId = 1500;  // a user id in every file
inline const std::string kF7(1, '\xF7');

// A section of a crafted record, and the part of the object it fills as the object writes it.
struct Part {
    std::string start;
    std::string body;
    std::string end;
    std::function<ByteBuffer(const ByteBuffer& object)> written;
};

using Parts = std::vector<Part>;

inline std::string joined(const Parts& parts) {
    std::string text;
    for (const Part& part : parts) text += part.start + part.body + part.end;
    return text;
}

inline std::string zoneTag(std::string_view tag, int z) { return RecordTags::zoneTag(tag, z); }

// A Multi of three zones: base, the zones and effects, as the setup in edit writes them.
inline ObjSetupClass multi(const std::string& name) {
    using namespace stored_setup_fixture;
    return setupOf(makeSetup(name, {makeZone({{1, 1, 1, 1, 1, 1, 1, 1}, 2, 1025, 3, 1}),
                                    makeZone({{3, 0, 2, 0, 3, 0, 4, 0}, 0, 77, 0, 2}),
                                    makeZone({{4, 4, 4, 4, 4, 4, 4, 4}, 1, 2047, 15, 3})}));
}

inline Parts multiParts(const ObjSetupClass& setup) {
    const auto of = [](const ByteBuffer& object) { return stored_setup_fixture::setupOf(object); };
    Parts parts{{"Set**BASE>", setup.EXPORT_Base().toString(), "<Set**BASE",
                 [of](const ByteBuffer& o) { return of(o).EXPORT_Base(); }}};
    for (int z = 0; z < 3; ++z) {
        parts.push_back({zoneTag(RecordTags::kSetupZone.start, z), setup.EXPORT_Zone(z).toString(),
                         zoneTag(RecordTags::kSetupZone.end, z), [of, z](const ByteBuffer& o) { return of(o).EXPORT_Zone(z); }});
    }
    parts.push_back({"Set****FX>", setup.EXPORT_FXData().toString(), "<Set****FX",
                     [of](const ByteBuffer& o) { return of(o).EXPORT_FXData(); }});
    return parts;
}

// The sections of a program of two layers: common, the layers, info pages and table.
inline Parts programParts(const ObjProgramClass& program) {
    const auto of = [](const ByteBuffer& object) {
        ObjProgramClass read;
        read.DATA = object;
        return read;
    };
    Parts parts{{"Prog*Comm>", program.EXPORT_Common().toString(), "<Prog*Comm",
                 [of](const ByteBuffer& o) { return of(o).EXPORT_Common(); }}};
    for (int k = 0; k < 2; ++k) {
        parts.push_back({zoneTag(RecordTags::kProgramLayer.start, k), program.EXPORT_Layer(k).toString(),
                         zoneTag(RecordTags::kProgramLayer.end, k), [of, k](const ByteBuffer& o) { return of(o).EXPORT_Layer(k); }});
    }
    parts.push_back({"<InfoPages", program.PACK_Info_Data().toString(), "InfoPages>",
                     [of](const ByteBuffer& o) { return of(o).PACK_Info_Data(); }});
    parts.push_back({"<VirParTab", program.PACK_VirTable_Data().toString(), "VirParTab>",
                     [of](const ByteBuffer& o) { return of(o).PACK_VirTable_Data(); }});
    return parts;
}

// Those of a program in category 0 as a block-form reading gives it (the reading stamps its info
// pages' version).
inline Parts programParts() {
    ObjProgramClass whole;
    whole.CopyFrom(stored_program_fixtures::wholeProgram({.name = "Block Form", .layers = 2}));
    whole.DATA.setU8(30, 0);
    ObjProgramClass program;
    EXPECT_TRUE(program.U_Format_PRG(joined(programParts(whole))));
    return programParts(program);
}

inline std::string record(const RecordTags::TagPair& tags, int id, const std::string& payload) {
    return std::string(tags.start) + id4(id) + payload + std::string(tags.end) + id4(id);
}

}  // namespace block_form_parts
