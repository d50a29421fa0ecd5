#include "model/core/value_write_keys.h"

// The keys' constructors, out of line: each object file that makes a key keeps a reference to its
// constructor, which the link check of the keys (scripts/check-link-keys.sh) reads.
namespace value_write_keys {
ProgramValues::ProgramValues() = default;
MasterValues::MasterValues() = default;
SetupValues::SetupValues() = default;
DspRows::DspRows() = default;
ProgramInEdit::ProgramInEdit() = default;
SetupBlocks::SetupBlocks() = default;
LayerValues::LayerValues() = default;
ProgramBlocks::ProgramBlocks() = default;
ModulationChoice::ModulationChoice() = default;
StoredObjects::StoredObjects() = default;
ChainsInEdit::ChainsInEdit() = default;
}  // namespace value_write_keys
