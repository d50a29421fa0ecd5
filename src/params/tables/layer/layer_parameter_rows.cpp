// All rows of the layer parameter table, joined once from the panels' row lists.

#include "params/tables/layer/layer_parameter_rows.h"

#include <vector>

#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace New_ProgramModule {

std::span<const ProgramTables::DescriptorRow> layerParameterRows() {
    static const std::vector<ProgramTables::DescriptorRow> rows = [] {
        std::vector<ProgramTables::DescriptorRow> all;
        for (const auto part : {layerCommonRows(), layerOutputRows(), layerAlgorithmRows(), layerEnvelopeRows(),
                                envelopeControlRows(), asrAndLfoRows(), dspControlRows(), dspBlockRows()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}

}  // namespace New_ProgramModule
