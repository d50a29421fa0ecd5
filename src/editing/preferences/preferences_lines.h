#pragma once
// The line map of the preferences file: which setting each of its 57 lines holds, the value a line
// gives when it is missing or unusable, and which values are valid.

#include <climits>
#include <string>
#include <vector>

namespace PreferenceLines {

inline constexpr int kLineCount = 57;

enum class LineKind {
    Empty,      // written empty, never applied
    Zero,       // written "0", never applied
    Carried,    // written back as it was read (text points at its cell of editState().sss)
    Text,       // a text setting, the whole line
    TextKept,   // a text setting, the whole line; a missing or blank line keeps the setting
    Number,     // an integer setting; a missing, empty or unusable line gives startValue
    Guarded,    // an integer setting taken only when valid; otherwise the setting keeps its value
    Speech,     // "1" on, "0" off; a value above 0 turns it on, anything else leaves it
    Expansion,  // "2" true, "1" false; 2 sets, another non-zero number clears, 0 or none leaves it
};

struct Line {
    LineKind kind = LineKind::Empty;
    int* number = nullptr;        // Number, Guarded
    std::string* text = nullptr;  // Carried, Text, TextKept
    bool* flag = nullptr;         // Speech, Expansion
    int startValue = 0;           // Number: the value before the file is read
    int lowest = INT_MIN;         // Number, Guarded: the valid values
    int highest = INT_MAX;
    bool zeroValid = true;        // false: 0 lies in [lowest, highest] but is not valid

    bool valid(long long value) const {
        return value >= lowest && value <= highest && (zeroValid || value != 0);
    }
};

// The 57 lines, index = line number.
const std::vector<Line>& lines();

}  // namespace PreferenceLines
