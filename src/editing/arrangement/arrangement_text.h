#pragma once
// The arrangement texts, the content of the arrangement files: tagged records one after another
// with nothing between them, each record the object's own record writer gives (Format_STP,
// Format_PRG, Format_FXC, Format_Alg), its bytes raw.
//
// The setup arrangement text (".5stp"): one Multi with every program, effect chain and algorithm it
// depends on, as tagged records one after another with nothing between them, already renumbered to
// the destination ids the user chose.
//
// Order: the Multi record under the id given; then for each zone slot 0 to 15 that holds a program
// (source id above 0): the program record, its insert, Aux1 and Aux2 chain records (where their
// source id is above 0), then layer by layer 0 to 31 the layer's insert chain and its algorithm
// (where their source id is above 0). Each object record goes under its target id. Every gathered
// object is written, ticked or not, factory or user, once per use; a copy without bytes gives a
// record with an empty body.
//
// The Multi copy takes the new zone program ids and the program copies the new chain and
// algorithm ids before they are written. That renumbering is done on a copy of the record, so the
// record keeps its copies as gathered: clearing or changing the new ids later and rendering or
// sending again starts from the gathered objects, never from an earlier renumbering.

#include <string>
#include <string_view>

#include "platform/dialogs/problem.h"

class SetupArrangeClass;

namespace Arrangement {

struct RenderedText {
    std::string text;           // empty when nothing may be saved
    platform::Outcome outcome;  // why, when the user is to be told
};

// The text of the arrangement with `setupId` as the Multi record's id (the hosts pass the id of the
// Multi being arranged). Empty when Verify_Me refuses (its problem in `outcome`), and when the
// Multi's bytes, or any object's, cannot be written as a record that reads back (told).
[[nodiscard]] RenderedText RenderSTP(const SetupArrangeClass& record, int setupId);

// The program arrangement text (".5prg") of the program in slot mCHAN: its record under
// `programId`, then the records of its insert, Aux1 and Aux2 chains (source id above 0), then layer
// by layer 0 to 31 the layer's insert chain (source id above 0) and its algorithm (source id above
// 0 and the copy holding bytes), each under its target id; the program copy renumbered as for
// RenderSTP, on a throw-away copy.
// A program without a chain or an algorithm gives its program record alone. Empty when the list is
// hidden or mCHAN names no slot (quietly), and, told in `outcome`, when the slot holds no program,
// when a ticked row's object is missing (Verify_Me's problem), when `programId` is outside 0 to
// 9999 (the record's four digits) and when an object's bytes cannot be written as a record that
// reads back.
[[nodiscard]] RenderedText RenderPRG(const SetupArrangeClass& record, int programId);

// The object kind code a dependency row's kind text (column 1, or its tag) stands for, by its first
// four characters: "Lr A" algorithm 149, "Lr I", "AUX1", "AUX2" and "INSR" effect chain 156, "PROG"
// program 138, "SETU" Multi 155; 0 for any other text.
int Det_Type(std::string_view kind);

}  // namespace Arrangement
