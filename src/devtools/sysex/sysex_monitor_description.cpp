#include "devtools/sysex/sysex_monitor_description.h"

#include <array>
#include <string_view>

namespace Devtools {

namespace {

constexpr std::size_t kReplyLength = 12;  // header, status and F7: a reply without payload
constexpr int kRomStore = 32;

// The positions of the frame that the description reads.
enum Position : std::size_t { kType = 4, kStore = 7, kSection = 8, kNumber = 9, kStatus = 10 };

// The text parts that are ever filled.
enum Part : std::size_t { kStatusPart = 0, kKindPart = 4, kStorePart = 7, kSectionPart = 8, kNumberPart = 9 };

using Parts = std::array<std::string, 11>;

// The section label at `code` in `labels`, or nothing for a code past their end.
template <std::size_t N>
void setSection(Parts& parts, const std::array<std::string_view, N>& labels, int code) {
    if (code >= 0 && static_cast<std::size_t>(code) < N) parts[kSectionPart] = labels[static_cast<std::size_t>(code)];
}

constexpr std::array<std::string_view, 6> kProgramSections = {"Comm", "Layr", "QH7L", "LSum", "Info", "VPT"};
constexpr std::array<std::string_view, 4> kMasterSections = {"MIDI", "FX", "Edit", "Volp"};
constexpr std::array<std::string_view, 4> kSetupSections = {"Base", "FX", "Zone", "Sum"};

// Status 0 is the instrument's acknowledgement, 1 a data reply and any other value an error code.
// (An earlier decoder showed an acknowledgement as "ERR" and each error as "ACK:  n".)
std::string statusLabel(int status) {
    if (status == 0) return "ACK";
    if (status == 1) return "";
    return "ERR: " + std::to_string(status);
}

std::string familyLabel(int type) {
    if (type == 0x5A) return "Obj";
    if (type == 0x5B) return "ObjDep";
    return "";
}

// Kind, section and number from the object type; a type outside the table leaves the parts alone.
void decodeKind(Parts& parts, std::span<const std::uint8_t> header) {
    const int section = header[kSection];
    switch (header[kType]) {
        case 2: parts[kKindPart] = "Prg"; setSection(parts, kProgramSections, section); break;
        case 3: parts[kKindPart] = "Sys"; break;
        case 4: parts[kKindPart] = "MASTER"; setSection(parts, kMasterSections, section); break;
        case 5:
            parts[kKindPart] = "Alg";
            parts[kStorePart] = "Ch:" + std::to_string(header[kStore]);
            parts[kNumberPart] = "Lr:" + std::to_string(header[kNumber]);
            break;
        case 11:
            parts[kKindPart] = "Mlt";
            setSection(parts, kSetupSections, section);
            if (section == 2) parts[kNumberPart] = " no." + std::to_string(header[kNumber]);
            break;
        case 12: parts[kKindPart] = "FX Pst"; break;
        case 13:
            if (section == 0) parts[kKindPart] = "FX Base";
            else if (section >= 16 && section <= 32) parts[kKindPart] = "FX Box";
            break;
        default: break;
    }
}

std::string joined(const Parts& parts) {
    std::string text;
    for (const std::string& part : parts) text += part + ' ';
    return text;
}

}  // namespace

std::string getRecDesc(std::span<const std::uint8_t> header) {
    if (header.size() < kReplyLength) return "";
    Parts parts;
    parts[kKindPart] = familyLabel(header[kType]);
    parts[kStatusPart] = statusLabel(header[kStatus]);
    if (header.size() > kReplyLength) {
        parts[kStorePart] = header[kStore] == kRomStore ? "ROM" : "BUF";
        decodeKind(parts, header);
    }
    return joined(parts);
}

std::string getTrnDesc(std::span<const std::uint8_t>) { return ""; }

}  // namespace Devtools
