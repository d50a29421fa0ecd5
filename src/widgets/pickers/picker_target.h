#pragma once
// What a value picker needs of the control that opened it. A parameter control implements it; the
// picker reads the value and its text at opening and hands a chosen value back through PutValue,
// which ignores a value outside the control's range and otherwise raises the control's change event.

#include <cstdint>
#include <optional>
#include <string>

// What a list builder reads of the control besides its value and range.
struct PickerTargetDetails {
    std::optional<int> channel;  // the channel and layer whose value the control shows;
    std::optional<int> layer;    // nothing: the current ones
    int domain = 0;              // layer controls: 5 marks a parameter of a DSP function block
    int mixP = 0;                // layer controls: the DSP block 0..3 of such a parameter
    bool dbOn = false;           // layer controls: the list shows dB rather than percent
    int param = 0;               // setup controls: the formatter code; effect rows: the caption mode
    int dBt = 0;                 // effect rows: 0 for a dB column
};

class PickerTarget {
 public:
  virtual ~PickerTarget() = default;

  virtual std::int64_t pickerValue() const = 0;       // the control's value at opening
  virtual std::string pickerValueText() const = 0;    // the value's text as the control shows it
  virtual std::int64_t pickerMin() const = 0;
  virtual std::int64_t pickerMax() const = 0;
  virtual void PutValue(std::int64_t value) = 0;
  virtual PickerTargetDetails pickerDetails() const { return {}; }
};
