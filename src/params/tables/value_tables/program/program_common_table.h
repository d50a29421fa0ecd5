#pragma once
// The program-common parameter controls (New_ProgramModule::STSCOM, program_page_controls.h): one
// descriptor for every program-common parameter that the program common page, the slider window
// and the layer page show, and one for every entry 0..100 of the program's virtual parameter table
// (element 200 + entry), drawn by the info-page window.

#include <span>

#include "params/tables/descriptions/descriptor_rows.h"

namespace New_ProgramModule {

inline constexpr int kFirstEntryElement = 200;  // entry rows 200..300
inline constexpr int kLastEntryElement = 300;

// Builds the table: gives the active-control slot a spare descriptor of its own, creates every
// element afresh, defines the program-common rows section by section, starts the send bounds of
// every channel from the send rows, gives every channel an empty info-page holder and defines the
// entry rows. Needs no yield and no window.
void Initialize_STSCOM_zr5();

// The spare descriptor that STSACT holds until the pointer moves over a control.
StSVirPRGCont& spareActiveControl();

// The table's data: the sections in the order they are defined, the program-common rows, and the
// row that every entry element takes (with its own element as xIndex).
std::span<const ProgramTables::DescriptorSection> programCommonSections();
std::span<const ProgramTables::DescriptorRow> programCommonRows();
const ProgramTables::DescriptorRow& entryRow();

}  // namespace New_ProgramModule
