// Every program-common parameter through every table built from its description: the common block's
// expansion and collection, the stored program's access by number, the address table and the
// sender, the program common page's control rows; and the tables' sources hold no copy of a fact.

#include "model/parameters/program_common_description.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "midi/transfer/addresses/program_common_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_sections.h"
#include "params/consistency/source_file.h"
#include "params/tables/descriptions/described_common_rows.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

namespace pc = program_common_parameters;
using platform::ByteBuffer;
using E = pc::Encoding;

bool expandedIntoValues(E e) { return e != E::Member && e != E::LayerCount && e != E::Version; }

// A value each encoding holds and what the expansion reads back for it (a none-able byte keeps 255).
struct Probe {
    int value;
    int read;
};
Probe probeOf(E e) {
    switch (e) {
        case E::Signed:
        case E::OutGain: return {-1, -1};
        case E::NoneAble: return {-1, 255};
        case E::Word16: return {257, 257};
        default: return {1, 1};
    }
}

ByteBuffer collected(const std::map<int, int>& values) {
    ZR5ProgClass p;
    ProgramInEditWrites::putCommonBlock(test_seam::key, p, ByteBuffer(ProgramSections::kCommonBlockLength));
    for (const auto& [n, v] : values) ProgramInEditWrites::putCommonElement(test_seam::key, p, n, v);
    p.CollectCommon();
    return p.DAT_C;
}

// The bits that differ between two blocks, by byte.
std::map<int, int> changedBits(const ByteBuffer& a, const ByteBuffer& b) {
    std::map<int, int> changed;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a.u8(i) != b.u8(i)) changed[static_cast<int>(i)] = a.u8(i) ^ b.u8(i);
    }
    return changed;
}

// The bits a value of the row may change: its field, or its byte and second byte.
std::map<int, int> placeBits(const pc::BytePlace& b) {
    std::map<int, int> bits{{b.byte, static_cast<int>(b.mask())}};
    if (b.secondByte >= 0) bits[b.secondByte] = 0xFF;
    return bits;
}

// Collecting one expanded value changes the row's bits only, and the expansion reads it back.
TEST(ProgramCommonDescription, TheCommonBlockHoldsEachValueAtItsRowsPlace) {
    const ByteBuffer empty = collected({});
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!p.block.exists() || !expandedIntoValues(p.block.encoding)) continue;
        SCOPED_TRACE(p.number);
        const Probe probe = probeOf(p.block.encoding);
        const ByteBuffer block = collected({{p.number, probe.value}});
        const std::map<int, int> changed = changedBits(block, empty);
        ASSERT_FALSE(changed.empty());
        const std::map<int, int> allowed = placeBits(p.block);
        for (const auto& [byte, bits] : changed) {
            ASSERT_EQ(allowed.count(byte), 1U) << "byte " << byte;
            EXPECT_EQ(bits & ~allowed.at(byte), 0) << "byte " << byte;
        }
        ZR5ProgClass read;
        ProgramInEditWrites::putCommonBlock(test_seam::key, read, block);
        read.SetCommonEXP();
        EXPECT_EQ(read.CMN_E[static_cast<std::size_t>(p.number)], probe.read);
    }
}

// The named fields of the program read the bytes their rows give, and the version bytes are never
// written back.
TEST(ProgramCommonDescription, TheProgramsNamedFieldsReadTheirRowsBytes) {
    using Field = int (*)(const ZR5ProgClass&);
    const std::map<int, Field> fields = {
        {pc::kMainCategory, [](const ZR5ProgClass& p) { return p.ProgramCatM; }},
        {pc::kSubCategory, [](const ZR5ProgClass& p) { return p.ProgramCatS; }},
        {pc::kVersionMajor, [](const ZR5ProgClass& p) { return p.P_VersionMj; }},
        {pc::kVersionMinor, [](const ZR5ProgClass& p) { return p.P_VersionMn; }},
        {pc::kLayerCount, [](const ZR5ProgClass& p) { return p.ProgramLayerNo; }},
        {pc::kInsertFx, [](const ZR5ProgClass& p) { return p.ID_Insert; }},
        {pc::kAux1Fx, [](const ZR5ProgClass& p) { return p.ID_Aux1; }},
        {pc::kAux2Fx, [](const ZR5ProgClass& p) { return p.ID_Aux2; }},
    };
    for (const auto& [number, field] : fields) {
        SCOPED_TRACE(number);
        const pc::BytePlace& b = pc::at(number).block;
        ZR5ProgClass p;
        ByteBuffer block(ProgramSections::kCommonBlockLength);
        block.setU8(static_cast<std::size_t>(b.byte), 3);
        ProgramInEditWrites::putCommonBlock(test_seam::key, p, block);
        p.SetCommonEXP();
        const int expected = b.encoding == E::Word16 ? 3 * 256 : 3;
        EXPECT_EQ(field(p), expected);
        ProgramInEditWrites::putCommonBlock(test_seam::key, p, ByteBuffer(ProgramSections::kCommonBlockLength));
        p.CollectCommon();
        EXPECT_EQ(p.DAT_C.u8(static_cast<std::size_t>(b.byte)), b.encoding == E::Version ? 0 : 3);
    }
}

// The stored program reads each parameter at its row's place in its common block, as the program in
// edit expands it (a none-able 255 read as -1); the exceptions are named.
TEST(ProgramCommonDescription, TheStoredProgramReadsEachRowsPlace) {
    ObjProgramClass stored;
    stored.DATA = ByteBuffer(ObjProgramClass::kCommonAt + ProgramSections::kCommonBlockLength + 40);
    ZR5ProgClass edit;
    ByteBuffer common(ProgramSections::kCommonBlockLength);
    for (int i = 0; i < static_cast<int>(ProgramSections::kCommonBlockLength); ++i) {
        const auto byte = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
        common.setU8(static_cast<std::size_t>(i), byte);
        stored.DATA.setU8(ObjProgramClass::kCommonAt + static_cast<std::size_t>(i), byte);
    }
    ProgramInEditWrites::putCommonBlock(test_seam::key, edit, common);
    edit.SetCommonEXP();
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!p.block.exists() || !expandedIntoValues(p.block.encoding)) continue;
        SCOPED_TRACE(p.number);
        const int expanded = edit.CMN_E[static_cast<std::size_t>(p.number)];
        if (p.number == pc::kMonoSampleXFade) {
            EXPECT_EQ(stored.PAR_GET_Common(p.number), 0) << "not read by number";
            continue;
        }
        const int expected = p.block.encoding == E::NoneAble && expanded == 255 ? -1 : expanded;
        EXPECT_EQ(stored.PAR_GET_Common(p.number), expected);
    }
    EXPECT_EQ(stored.PAR_GET_Common(pc::kMainCategory), edit.ProgramCatM);
    EXPECT_EQ(stored.PAR_GET_Common(pc::kLayerCount), edit.ProgramLayerNo);
    EXPECT_EQ(stored.PAR_GET_Common(pc::kLayerCountSecondNumber), edit.ProgramLayerNo);
    EXPECT_EQ(stored.PAR_GET_Common(pc::kVersionMajor), 0) << "not read by number";
}

// A write by number changes only the bytes of the row's place.
TEST(ProgramCommonDescription, TheStoredProgramWritesEachRowsPlace) {
    ObjProgramClass before;
    before.DATA = ByteBuffer(ObjProgramClass::kCommonAt + ProgramSections::kCommonBlockLength + 40);
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!p.block.exists()) continue;
        SCOPED_TRACE(p.number);
        ObjProgramClass after = before;
        after.PAR_SET_Common(p.number, probeOf(p.block.encoding).value);
        for (std::size_t i = 0; i < after.DATA.size(); ++i) {
            if (after.DATA.u8(i) == before.DATA.u8(i)) continue;
            const int byte = static_cast<int>(i - ObjProgramClass::kCommonAt);
            EXPECT_TRUE(byte == p.block.byte || byte == p.block.secondByte) << "byte " << byte;
        }
    }
}

// Each number's address is its row's, the redirected switches' addresses are theirs, and nothing
// else has one.
TEST(ProgramCommonDescription, TheAddressTableShowsEachRow) {
    std::map<int, pc::Address> expected;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) expected[p.number] = p.address;
    for (const pc::RedirectedAddress& r : pc::kRedirectedAddresses) expected[pc::kRedirectOffset + r.number] = r.address;
    for (int n = -1; n < 1300; ++n) {
        const auto found = expected.find(n);
        const pc::Address a = found == expected.end() ? pc::Address{0, 0, 0} : found->second;
        EXPECT_EQ(NRPN_Module::Get_Prog_NRPN(n), (std::array<int, 3>{a.s, a.i, a.p})) << n;
    }
}

// An edit of every parameter the page shows goes out under the address its row says it is sent
// under.
TEST(ProgramCommonDescription, EachShownParameterIsSentUnderItsRowsAddress) {
    Program_Banks_Module::MakeEditPrograms();
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    constexpr int kChannel = 3;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!p.shown()) continue;
        SCOPED_TRACE(p.number);
        resetTransport();
        sent.messages.clear();
        const pc::Address a = pc::sentAddress(p);
        ASSERT_EQ(NRPN_Module::Send_NRPN_Prg(kChannel, 0, p.number, 1), a.exists());
        if (!a.exists()) continue;
        const std::vector<test_support::SentNrpn> messages = test_support::takeNrpn(sent.messages);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(std::vector<int>({messages[0].first, messages[0].second, messages[0].third}),
                  std::vector<int>({a.s, a.i, a.p}));
    }
}

void expectRowFacts(const ProgramTables::DescriptorRow& row, const char* caption) {
    SCOPED_TRACE(row.element);
    ASSERT_TRUE(pc::isParameter(row.xIndex));
    const pc::ProgramCommonParameter& p = pc::at(row.xIndex);
    EXPECT_STREQ(row.caption, caption ? caption : p.name);
    EXPECT_EQ(std::vector<int>({row.min, row.max}), std::vector<int>({p.range.min, p.range.max}));
    EXPECT_EQ(row.cntType, ProgramTables::controlKind(p.look));
}

// The page's control rows are the shown rows, each with its row's caption, range and look; the
// organ editor's common rows too, but for the captions it names its own way.
TEST(ProgramCommonDescription, TheControlRowsShowEachShownRow) {
    std::set<int> rows;
    for (const ProgramTables::DescriptorRow& row : New_ProgramModule::programCommonRows()) {
        rows.insert(row.element);
        EXPECT_EQ(row.xIndex, row.element);
        expectRowFacts(row, nullptr);
    }
    std::set<int> shown;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (p.shown()) shown.insert(p.number);
    }
    EXPECT_EQ(rows, shown);

    const std::map<int, const char*> organCaptions = {{57, pc::kOrganOutPanModeCaption},
                                                      {37, pc::kOrganBendUpCaption},
                                                      {53, pc::kOrganBendDownCaption}};
    for (const ProgramTables::DescriptorRow& row : New_ProgramModule::organLayoutCommonRows()) {
        const auto own = organCaptions.find(row.element);
        expectRowFacts(row, own == organCaptions.end() ? nullptr : own->second);
    }
}

// The sources of the tables built from the description, read as text.
using consistency::source;

// Every match of a pattern in a source whose first group is a program-common parameter's number.
std::vector<std::string> numbered(const std::string& path, const std::regex& pattern) {
    const std::string text = source(path);
    EXPECT_FALSE(text.empty()) << path;
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        if (pc::isParameter(std::stoi((*it)[1]))) found.push_back((*it)[0]);
    }
    return found;
}

TEST(ProgramCommonDescriptionSources, HoldNoSecondCopyOfAFact) {
    // The control rows write no caption, range or kind of their own but the named captions.
    const std::string organ = source("params/tables/pages/organ_layout_rows.cpp");
    const auto organCommon = organ.find("kCommonRows");
    ASSERT_NE(organCommon, std::string::npos);
    for (const std::string& rows : {source("params/tables/pages/program_common_rows.cpp"),
                                   organ.substr(organCommon, organ.find("}));", organCommon) - organCommon)}) {
        static const std::regex row(R"(\{(\d+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), )");
        int written = 0;
        for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row); it != std::sregex_iterator(); ++it, ++written) {
            EXPECT_TRUE((*it)[2].str() == "kName" || (*it)[2].str().starts_with("kOrgan")) << (*it)[0];
            EXPECT_EQ((*it)[3].str() + (*it)[4].str() + (*it)[5].str(), "kMinkMaxkLook") << (*it)[0];
        }
        EXPECT_GT(written, 0);
    }

    // The block coding, the stored access, the address table and the value texts list no parameter
    // by number: no table row, no case.
    static const std::regex tableRow(R"(\{(\d+), -?\d+)");
    static const std::regex caseLine(R"(case (\d+):)");
    for (const std::string path : {"model/objects/programs_in_edit/program_common_block.cpp", "model/program/stored_program_parameters.cpp",
                                   "midi/transfer/addresses/program_common_addresses.cpp", "params/labels/layer_value_labels.cpp"}) {
        EXPECT_EQ(numbered(path, caseLine), std::vector<std::string>{}) << path;
        if (path != "params/labels/layer_value_labels.cpp") {
            EXPECT_EQ(numbered(path, tableRow), std::vector<std::string>{}) << path;
        }
    }
    static const std::regex commonText(R"((?:words|layerText|cfmt|kinded)\((\d+))");
    EXPECT_EQ(numbered("params/labels/layer_value_labels.cpp", commonText), std::vector<std::string>{});
}

// The edit path and the received path name no common parameter by its number: no list of numbers
// for the windows that show them, no comparison with one.
TEST(ProgramCommonDescriptionSources, TheEditAndReceivedPathsNameNoParameterByNumber) {
    static const std::regex numberList(R"(std::array<int, \d+> \w+\{(\d+))");
    static const std::regex comparison(R"((?:parameter|number|n) [=!<>]=? (\d+))");
    for (const std::string path : {"editing/program/display/program_common_change.cpp", "editing/program/display/program_common_dispatch.cpp",
                                   "params/tables/pages/received_program_sections.cpp"}) {
        EXPECT_EQ(numbered(path, numberList), std::vector<std::string>{}) << path;
        EXPECT_EQ(numbered(path, comparison), std::vector<std::string>{}) << path;
    }
}

}  // namespace
