#pragma once
// The two layouts of the program rows that the layer page, the program common page and the organ
// editor share: 6 program-common and 24 layer rows that are fully re-defined, and 62 more rows whose
// panel code alone changes. The standard layout is the start-up layout of both tables, built again
// from their own rows; the organ-mode layout has rows of its own.
//
// Both tables hold one set of descriptors for all channels, so the layout follows the program in
// edit on the current channel: APL_PrgCom lays the rows out only for that channel.

#include <span>

#include "params/tables/descriptions/descriptor_rows.h"

namespace New_ProgramModule {

// Lay the shared rows out for a standard or an organ-mode program. Each does nothing while its
// layout is already in force (Initialize_STSLAY_STD_OK, Initialize_STSLAY_QH7_OK), nor before the
// layer table has been built.
void Initialize_STSLAY_STD();
void Initialize_STSLAY_QH7();

// The layout that the program in edit on `channel` needs (QH7_MODE), when `channel` is the current
// channel; any other channel changes nothing.
void layOutForChannel(int channel);

// A panel code given to an element without re-defining it.
struct CodeStore {
    bool common;  // a program-common element, else a layer element
    int element;
    int code;
};

// The organ-mode layout's data, and the elements that both layouts touch, in the order of the stores.
std::span<const ProgramTables::DescriptorRow> organLayoutCommonRows();
std::span<const ProgramTables::DescriptorRow> organLayoutLayerRows();
std::span<const CodeStore> organLayoutCodes();

}  // namespace New_ProgramModule
