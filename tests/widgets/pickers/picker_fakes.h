#pragma once
// A control that records the values a picker puts into it, and list builders for the picker tests.

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/pickers/picker_list_builders.h"
#include "widgets/pickers/picker_target.h"

namespace picker_fakes {

class RecordingTarget : public PickerTarget {
public:
    std::int64_t value = 0;
    std::int64_t min = 0;
    std::int64_t max = 127;
    std::string text;
    PickerTargetDetails details;
    std::vector<std::int64_t> puts;  // every value offered, in range or not

    std::int64_t pickerValue() const override { return value; }
    std::string pickerValueText() const override { return text; }
    std::int64_t pickerMin() const override { return min; }
    std::int64_t pickerMax() const override { return max; }
    void PutValue(std::int64_t v) override {
        puts.push_back(v);
        if (v >= min && v <= max) value = v;
    }
    PickerTargetDetails pickerDetails() const override { return details; }
};

// Rows "0", "1", ... "n-1" with values 0..n-1.
inline PickerValueList numbered(int n) {
    PickerValueList list;
    for (int i = 0; i < n; ++i) (void)list.add(std::to_string(i), i);
    return list;
}

// A builder that copies `rows` into the list and records the openings it saw.
struct ListStub {
    PickerValueList rows;
    bool answer = true;
    std::vector<LayerPickerOpening> openings;

    KindListBuilder builder() {
        return [this](const LayerPickerOpening& opening, PickerValueList& list) {
            openings.push_back(opening);
            list = rows;
            return answer;
        };
    }
};

}  // namespace picker_fakes
