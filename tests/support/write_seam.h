#pragma once
// The tests' seam to the writers beside the parameter store (model/core/value_write_keys.h): a
// restored or test state written where a read finds it. `test_seam::key` turns into every key, so
// a test passes it first to the writer it uses, as the store's own holders pass theirs.

#include "model/core/value_write_keys.h"

class value_writers::TestSeam {
public:
    operator value_write_keys::ProgramValues() const { return {}; }
    operator value_write_keys::MasterValues() const { return {}; }
    operator value_write_keys::SetupValues() const { return {}; }
    operator value_write_keys::ProgramInEdit() const { return {}; }
};

namespace test_seam {
inline constexpr value_writers::TestSeam key{};
}  // namespace test_seam
