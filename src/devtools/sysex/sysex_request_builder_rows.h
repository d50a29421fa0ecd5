#pragma once
// The rows of the fields of the two SysEx builders (the request builder SOR and the command builder
// SORC). Every field holds 128 rows and the number of its selected row is the byte it gives, so a
// named row shows its own row number after its "=".
//
// The byte list and the domain list are shared by both builders; the mode, segment, instance and
// function rows are the request builder's own.

#include <string>
#include <vector>

namespace SysexBuilderRows {

constexpr int kRows = 128;  // rows of every field: the 7-bit byte values 0..127

// Row n of the byte list: n as three decimal digits, two blanks and n in upper-case hexadecimal in
// parentheses ("024  (18)").
std::string ByteRow(int n);
// The byte-list rows from `first` up to row 127 (none when first is 128 or more): what completes
// a field that holds `first` rows.
std::vector<std::string> ByteRowsFrom(int first);
// The whole byte list.
std::vector<std::string> ByteList();

// The domain list: "000", the fifteen named domains "domain_prog_select= 1" .. "domain_qh7_edit= 15",
// then byte-list rows 16 to 127.
std::vector<std::string> DomainList();

// The request builder's mode rows: "Channel Edit= 0" .. "Channel Edit= 15", byte-list rows,
// "ROM=32" in row 32, byte-list rows to 127.
std::vector<std::string> ModeRows();

// The segment and instance rows that a domain brings, each completed to 128 rows.
struct AddressRows {
    std::vector<std::string> segment;
    std::vector<std::string> instance;
};
// Named rows for the domains whose frames use them: the program (2) its sections and layers, the
// effect chain (13) its base and boxes; the byte list for every other domain.
AddressRows AddressRowsFor(int domain);

// The one row the function field holds before the first domain change completes it.
constexpr const char* kFunctionRequest = "Request= 0";

}  // namespace SysexBuilderRows
