#pragma once
// What a value picker needs of the control that opened it. A parameter control implements it; the
// picker reads the value and its text at opening and hands a chosen value back through PutValue,
// which ignores a value outside the control's range and otherwise raises the control's change event.

#include <cstdint>
#include <string>

class PickerTarget {
 public:
  virtual ~PickerTarget() = default;

  virtual std::int64_t pickerValue() const = 0;       // the control's value at opening
  virtual std::string pickerValueText() const = 0;    // the value's text as the control shows it
  virtual std::int64_t pickerMin() const = 0;
  virtual std::int64_t pickerMax() const = 0;
  virtual void PutValue(std::int64_t value) = 0;
};
