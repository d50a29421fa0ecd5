// The rows of the SysEx builders' fields (the shared byte and domain lists, the request builder's
// mode, segment, instance and function rows) and the request builder's message: the twelve bytes of
// a table of compositions, the checks in their order, and the send through the SysEx sender.

#include "devtools/sysex/sysex_request_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/sysex/sysex_request_builder_rows.h"
#include "support/byte_literals.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"

namespace sysex_request_builder_test {

using SysexBuilderRows::AddressRowsFor;
using SysexRequestBuilder::Selections;
using test_support::bytes;

// The fields as the window holds them just after it opens (model 24, device 0, domain 2).
Selections afterOpening() { return {24, 0, 2, 0, 0, 0, 0, 0, 0}; }

// The number a named row shows after its "=", or the row's decimal digits for a byte-list row.
int numberShown(const std::string& row) {
    // "Layer summary= 3" is read after the "=", where stoi skips the blank and gives 3. "024
    // (18)" has no "=", so its first three characters give 24; stoi reads base 10, so the leading
    // zero does not make it octal.
    const auto equals = row.find('=');
    return std::stoi(equals == std::string::npos ? row.substr(0, 3) : row.substr(equals + 1));
}

void expectRowNumbersAreBytes(const std::vector<std::string>& rows, const char* list) {
    // The size check guards the indexing below. A failed ASSERT leaves only this helper, so the
    // caller still goes on to its other lists.
    ASSERT_EQ(rows.size(), 128U) << list;
    for (int n = 0; n < 128; ++n) EXPECT_EQ(numberShown(rows[static_cast<std::size_t>(n)]), n) << list << " row " << n;
}

TEST(SysexBuilderRows, EveryListHas128RowsThatShowTheirOwnNumber) {
    expectRowNumbersAreBytes(SysexBuilderRows::ByteList(), "byte list");
    expectRowNumbersAreBytes(SysexBuilderRows::DomainList(), "domain list");
    expectRowNumbersAreBytes(SysexBuilderRows::ModeRows(), "mode rows");
    // Domains 2 and 13 bring named rows, 1 and 12 sit just beside them, and 0 and 127 are the ends
    // of the range. Named or plain, a row must show its own index, because that index is the byte
    // sent.
    for (const int domain : {0, 1, 2, 12, 13, 127}) {
        const SysexBuilderRows::AddressRows rows = AddressRowsFor(domain);
        expectRowNumbersAreBytes(rows.segment, "segment rows");
        expectRowNumbersAreBytes(rows.instance, "instance rows");
    }
}

// Each case holds its own copy of the list, so cases built from different domains can share one
// table.
struct RowCase {
    const char* list;
    std::vector<std::string> rows;
    std::size_t row;
    std::string text;
};

TEST(SysexBuilderRows, RowTexts) {
    const auto byteList = SysexBuilderRows::ByteList();
    const auto domains = SysexBuilderRows::DomainList();
    const auto modes = SysexBuilderRows::ModeRows();
    const auto program = AddressRowsFor(2);
    const auto chain = AddressRowsFor(13);
    // The cases sit on the borders where named rows give way to plain ones: 15 and 16 for domains
    // and modes, 31 and 32 for layers, 12 and 13 for effect boxes. A plain row is three decimal
    // digits plus unpadded hexadecimal, so 13 reads "013  (D)". The spacing around "=" differs
    // between rows and is compared exactly.
    const RowCase cases[] = {
        {"byte", byteList, 0, "000  (0)"},
        {"byte", byteList, 24, "024  (18)"},
        {"byte", byteList, 127, "127  (7F)"},
        {"domain", domains, 0, "000"},
        {"domain", domains, 1, "domain_prog_select= 1"},
        {"domain", domains, 6, "domain_MIDI= 6"},
        {"domain", domains, 15, "domain_qh7_edit= 15"},
        {"domain", domains, 16, "016  (10)"},
        {"mode", modes, 0, "Channel Edit= 0"},
        {"mode", modes, 15, "Channel Edit= 15"},
        {"mode", modes, 16, "016  (10)"},
        {"mode", modes, 32, "ROM=32"},
        {"mode", modes, 33, "033  (21)"},
        {"program segment", program.segment, 0, "Program Setup= 0"},
        {"program segment", program.segment, 3, "Layer summary= 3"},
        {"program segment", program.segment, 4, "004  (4)"},
        {"program instance", program.instance, 0, "Layer 1= 0"},
        {"program instance", program.instance, 31, "Layer 32= 31"},
        {"program instance", program.instance, 32, "032  (20)"},
        {"chain segment", chain.segment, 0, "ChainBase = 0"},
        {"chain segment", chain.segment, 1, "EffectBox=1"},
        {"chain segment", chain.segment, 2, "002  (2)"},
        {"chain instance", chain.instance, 0, "FX BOX 1= 0"},
        {"chain instance", chain.instance, 12, "FX BOX 13= 12"},
        {"chain instance", chain.instance, 13, "013  (D)"},
    };
    for (const RowCase& c : cases) EXPECT_EQ(c.rows.at(c.row), c.text) << c.list << " row " << c.row;
}

// The program frames address their sections by segment and their layers by instance on domain 2,
// the chain frames their base on domain 13; the domains beside them (1 prog_select, 12 large, the
// effect preset's type) and every other domain offer the plain byte list.
TEST(SysexBuilderRows, OnlyTheProgramAndChainDomainsBringNamedRows) {
    const auto byteList = SysexBuilderRows::ByteList();
    for (const int domain : {0, 1, 3, 11, 12, 14, 127}) {
        EXPECT_EQ(AddressRowsFor(domain).segment, byteList) << domain;
        EXPECT_EQ(AddressRowsFor(domain).instance, byteList) << domain;
    }
    // Only inequality is checked here; the wording of the named rows is covered by RowTexts.
    EXPECT_NE(AddressRowsFor(2).segment, byteList);
    EXPECT_NE(AddressRowsFor(13).instance, byteList);
}

TEST(SysexBuilderRows, CompletingAFieldAddsTheRowsItLacks) {
    // The argument is the first row number wanted, which is also the number of rows a field
    // already has. A field with one row gets 1 to 127, that is 127 more, and numbering continues
    // from the row's value instead of restarting at 0.
    const auto fromOne = SysexBuilderRows::ByteRowsFrom(1);
    ASSERT_EQ(fromOne.size(), 127U);
    EXPECT_EQ(fromOne.front(), "001  (1)");
    EXPECT_TRUE(SysexBuilderRows::ByteRowsFrom(128).empty()) << "a full field gets no more rows";
}

struct RequestCase {
    const char* what;
    Selections fields;
    platform::ByteBuffer message;
};

TEST(SysexRequestBuilder, ComposesTwelveBytesFromTheSelectedRows) {
    // The nine selections are positional: model, device, domain, bank, program, mode, segment,
    // instance, function. They land in that order in bytes 2 to 10, between F0 07 and F7, so 2 + 9
    // + 1 = 12 bytes. The case with 1 to 9 uses distinct values so that two swapped fields cannot
    // go unnoticed, and 127 is the largest value a SysEx data byte can hold.
    const RequestCase cases[] = {
        {"just after opening", afterOpening(), bytes({0xF0, 0x07, 0x18, 0, 0x02, 0, 0, 0, 0, 0, 0, 0xF7})},
        {"program, layer summary of layer 5", {24, 0, 1, 0, 0, 0, 3, 4, 0},
         bytes({0xF0, 0x07, 0x18, 0, 0x01, 0, 0, 0, 0x03, 0x04, 0, 0xF7})},
        {"bank 1, program 5, stored", {24, 0, 2, 1, 5, 32, 0, 0, 0},
         bytes({0xF0, 0x07, 0x18, 0, 0x02, 0x01, 0x05, 0x20, 0, 0, 0, 0xF7})},
        {"domain row 0", {24, 0, 0, 0, 0, 0, 0, 0, 0}, bytes({0xF0, 0x07, 0x18, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7})},
        {"every field in its own place", {1, 2, 3, 4, 5, 6, 7, 8, 9},
         bytes({0xF0, 0x07, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xF7})},
        {"the last row everywhere", {127, 127, 127, 127, 127, 127, 127, 127, 127},
         bytes({0xF0, 0x07, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0xF7})},
    };
    for (const RequestCase& c : cases) {
        const auto composed = SysexRequestBuilder::Compose(c.fields);
        EXPECT_EQ(composed.message, c.message) << c.what;
        // An empty refusal marks success; message and refusal are not both filled in any case
        // tested here.
        EXPECT_EQ(composed.refusal, "") << c.what;
    }
}

struct RefusalCase {
    const char* what;
    Selections fields;
    std::string refusal;
};

TEST(SysexRequestBuilder, NamesTheFirstFieldWithoutARow) {
    // Starts from a complete set of selections and clears just the listed fields through member
    // pointers, so a refusal can only come from those fields. An empty optional means no row is
    // selected, which differs from row 0, a valid choice.
    const auto without = [](std::initializer_list<std::optional<int> Selections::*> fields) {
        Selections s = afterOpening();
        for (auto field : fields) s.*field = std::nullopt;
        return s;
    };
    // Row numbers run from 0 to 127. A number outside them counts as no selection and gives the
    // same text as an empty field, so 128 never reaches a seven-bit data byte.
    Selections outOfRange = afterOpening();
    outOfRange.bank = 128;
    Selections negative = afterOpening();
    negative.function = -1;
    // The cases with two empty fields pin the order of the checks, which is not the order of the
    // bytes: bank is checked before domain and instance before segment, although domain and
    // segment come first in the message. The texts are matched letter for letter, so "Select
    // Progl!" must stay as it is.
    const RefusalCase cases[] = {
        {"nothing selected", Selections{}, "Select Model!"},
        {"neither model nor device", without({&Selections::model, &Selections::device}), "Select Model!"},
        {"device", without({&Selections::device}), "Select Dev!"},
        {"bank before domain", without({&Selections::bank, &Selections::domain}), "Select Bank!"},
        {"program", without({&Selections::program}), "Select Progl!"},
        {"domain", without({&Selections::domain}), "Select Doml!"},
        {"mode", without({&Selections::mode}), "Select Mode!"},
        {"instance before segment", without({&Selections::segment, &Selections::instance}), "Select Instl!"},
        {"segment", without({&Selections::segment}), "Select Seg!"},
        {"function", without({&Selections::function}), "Select Fun!"},
        {"a row past 127", outOfRange, "Select Bank!"},
        {"a row below 0", negative, "Select Fun!"},
    };
    for (const RefusalCase& c : cases) {
        const auto composed = SysexRequestBuilder::Compose(c.fields);
        EXPECT_EQ(composed.refusal, c.refusal) << c.what;
        // A refused request yields no bytes at all, not a partly filled frame.
        EXPECT_TRUE(composed.message.empty()) << c.what;
    }
}

TEST(SysexRequestBuilder, SendsTheComposedBytesOrShowsTheRefusal) {
    // Both recorders must exist before the first SendRequest, so that the message and any dialog
    // end up in them.
    test_support::SentMidi sent;
    test_support::ScriptedMenus shown;
    // Domain 13 becomes 0D and mode 32 becomes 20 in the frame. The return value tells whether the
    // request was sent.
    EXPECT_TRUE(SysexRequestBuilder::SendRequest({24, 0, 13, 2, 3, 32, 0, 0, 0}));
    ASSERT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x0D, 0x02, 0x03, 0x20, 0, 0, 0, 0xF7}));
    EXPECT_TRUE(sent.copies[0]) << "sent with the copy flag";
    EXPECT_TRUE(shown.dialogs.messages.empty());

    Selections noSegment = afterOpening();
    noSegment.segment = std::nullopt;
    EXPECT_FALSE(SysexRequestBuilder::SendRequest(noSegment));
    // The count stays at the one message from the first request, so a refusal shows its dialog
    // instead of sending.
    EXPECT_EQ(sent.messages.size(), 1U) << "nothing sent";
    EXPECT_EQ(shown.dialogs.messages, std::vector<std::string>{"Select Seg!"});
}

}  // namespace sysex_request_builder_test
