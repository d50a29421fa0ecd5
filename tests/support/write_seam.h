#pragma once
// The tests' seam to the writers beside the parameter store (model/core/value_write_keys.h): a
// restored or test state written where a read finds it. `test_seam::key` turns into every key, so
// a test passes it first to the writer it uses, as the store's own holders pass theirs.

// Only a file built with the tests' folder on its include path (the tests, the benchmarks) takes
// the seam: a source of src/ that reaches it by a relative path does not compile.
#if !__has_include("support/write_seam.h")
#error "The tests' seam is for the tests and the benchmarks only."
#endif

#include <utility>

#include "model/core/value_write_keys.h"

class value_writers::TestSeam {
public:
    operator value_write_keys::ProgramValues() const { return {}; }
    operator value_write_keys::MasterValues() const { return {}; }
    operator value_write_keys::SetupValues() const { return {}; }
    operator value_write_keys::ProgramInEdit() const { return {}; }
    operator value_write_keys::DspRows() const { return {}; }
    operator value_write_keys::SetupBlocks() const { return {}; }
    operator value_write_keys::LayerValues() const { return {}; }
    operator value_write_keys::ProgramBlocks() const { return {}; }
    operator value_write_keys::ModulationChoice() const { return {}; }
    operator value_write_keys::StoredObjects() const { return {}; }
    operator value_write_keys::ChainsInEdit() const { return {}; }

    // A fresh table in place of a whole one (PRG_LAY, PRG_COM, PRG_QH7, STP_PAR, MST_PAR), as a fresh
    // state makes it.
    template <class Table>
    static void renew(Table& table) { table = Table{}; }
    template <class Table>
    static void assign(Table& table, Table&& from) { table = std::move(from); }
    template <class Table>
    static void copy(Table& table, const Table& from) { table = from; }
};

namespace test_seam {
inline constexpr value_writers::TestSeam key{};

template <class Table>
void renew(Table& table) { value_writers::TestSeam::renew(table); }
template <class Table>
void assign(Table& table, Table&& from) { value_writers::TestSeam::assign(table, std::move(from)); }
// A table put back as it was kept (STP_PAR, MST_PAR), in place.
template <class Table>
void copy(Table& table, const Table& from) { value_writers::TestSeam::copy(table, from); }
}  // namespace test_seam
