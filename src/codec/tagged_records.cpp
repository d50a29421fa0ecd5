/*
 * Cuts bodies out of tagged byte strings by finding a start tag and an end tag and slicing between
 * them. The view and the copy share one search over the whole text. The fast reader instead starts
 * from PosInString in the shared codec state and moves it on after a hit, so records have to be
 * asked for in text order and the position set back before another text is walked.
 */
#include "codec/tagged_records.h"

#include <cctype>
#include <cstddef>
#include "codec/codec_state.h"
#include "codec/object_kinds.h"

namespace ZR5_File_Module {

namespace {

bool isSysexFraming(std::string_view start, std::string_view end) {
    return start == std::string_view("\xF0", 1) && end == std::string_view("\xF7", 1);
}

// The bytes between a start tag at index c and an end tag at index d (both found).
std::string_view between(std::string_view start, std::string_view end, std::string_view text, std::size_t c,
                         std::size_t d) {
    if (c >= d) return {};
    // A SysEx message keeps its framing bytes: F0 at 2 and F7 at 9 give the 8 bytes from 2 to 9.
    if (isSysexFraming(start, end)) return text.substr(c, d - c + 1);
    const std::size_t body = c + start.size();
    // An end tag that begins inside the start tag leaves no body, and d - body would wrap around
    // as an unsigned number.
    if (d < body) return {};
    return text.substr(body, d - body);
}

std::size_t findFrom(std::string_view text, std::string_view what, std::size_t index) {
    // An empty tag counts as absent; find itself would report a match at index.
    if (what.empty() || index > text.size()) return std::string_view::npos;
    return text.find(what, index);
}

int digitsAt(std::string_view text, std::size_t from, std::size_t width) {
    int value = 0;
    for (std::size_t i = from; i < text.size() && i < from + width; ++i) {
        // Stops at the first byte that is no digit, so "12<-" gives 12. The cast matters because
        // isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) break;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string GET_DATA_FROM_FILE(std::string_view start, std::string_view end, std::string_view text) {
    return std::string(dataIn(start, end, text));
}

std::string_view dataIn(std::string_view start, std::string_view end, std::string_view text) {
    const std::size_t c = findFrom(text, start, 0);
    const std::size_t d = findFrom(text, end, kEndTagSearchStart);
    if (c == std::string_view::npos || d == std::string_view::npos) return {};
    return between(start, end, text, c, d);
}

std::string GET_DATA_FROM_FILE_fast(std::string_view start, std::string_view end, std::string_view text) {
    const std::size_t p = codecState().PosInString > 0 ? static_cast<std::size_t>(codecState().PosInString) : 0;
    // PosInString is 1-based, so p - 1 is the index of the same byte; 0 starts at the first byte.
    const std::size_t c = findFrom(text, start, p > 0 ? p - 1 : 0);
    const std::size_t d = findFrom(text, end, p + kEndTagSearchStart);
    // A miss returns before PosInString is touched, so the next call searches from the same place.
    if (c == std::string_view::npos || d == std::string_view::npos || c >= d) return {};
    // An end tag at index 40 stores 41; the next call looks for its start tag from index 40 and
    // its end tag from index 55.
    codecState().PosInString = static_cast<int>(d + 1);
    return std::string(between(start, end, text, c, d));
}

int Get_ID_Nu_File(std::string_view text, std::string_view tag) {
    const std::size_t a = findFrom(text, tag, 0);
    if (a == std::string_view::npos) return 0;
    return digitsAt(text, a + tag.size(), 4);
}

int Get_File_Bank_No(std::string_view text) {
    constexpr std::string_view kBankTag = "Prog*Bank>";
    const std::size_t a = findFrom(text, kBankTag, 0);
    if (a == std::string_view::npos) return -1;
    return digitsAt(text, a + kBankTag.size(), 3);
}

std::string Format_DATA(std::string_view data) {
    if (data.size() <= ObjectKinds::kNameLength) return {};  // a name field alone
    std::string text = "D_a_t_a-->";
    text.append(data);
    text.append("<--D_a_t_a");
    return text;
}

std::string U_Format_DATA(std::string_view text) {
    return GET_DATA_FROM_FILE("D_a_t_a-->", "<--D_a_t_a", text);
}

}  // namespace ZR5_File_Module
