#pragma once
// Typed entry of a value: a small modal picker at the pointer that lists the values a parameter can
// take by their texts; the user picks a row or types a row's text. The core asks through this
// interface; the Qt implementation shows the picker, tests install ScriptedValueEntry.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ValueChoice {
    std::string text;
    int value = 0;
};

class ValueEntry {
public:
    virtual ~ValueEntry() = default;
    // Shows the picker `width` pixels wide at the pointer with the row of `current` selected; answers
    // the value of the row chosen, nothing when the picker is dismissed or `choices` is empty.
    virtual std::optional<int> pickValue(const std::vector<ValueChoice>& choices, int current, int width) = 0;
};

ValueEntry& valueEntry();
void setValueEntry(ValueEntry* entry);  // nullptr restores the default (Qt) picker

// Records every request and answers from a queue (default: dismissed).
class ScriptedValueEntry : public ValueEntry {
public:
    struct Request {
        std::vector<ValueChoice> choices;
        int current = 0;
        int width = 0;
    };

    std::optional<int> pickValue(const std::vector<ValueChoice>& choices, int current, int width) override {
        requests.push_back({choices, current, width});
        if (answers.empty()) return std::nullopt;
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Request> requests;
    std::deque<std::optional<int>> answers;
};

}  // namespace platform
