#pragma once
// The effects values of the setup in edit and of the master in edit, bound to the parameter store as
// two domains made from the one set of effect rows (model/setup/setup_effect_description.h), which
// both effects blocks lay out the same way. A row that an edit writes into the block and reads back
// as written (every written row but the effect allocations, whose value the instrument makes of two
// bytes) is read from and written to its place in the block, under the key {domain, 0, 0, n}, n the
// control's number (a channel block's first number + channel - 1). The two differ in
//  - where the bytes are: editState().ZR5SET's effects block (while a cut-off one sits in the setup,
//    the values stay in the last whole one, kept_whole_block.h), or the effects block of the master
//    in edit (editState().ZR5MASTER->DAT_F), when it is long enough;
//  - the numbers: the setup's control numbers, or the master's (its EQ, compressor and bar numbered
//    by their position, setup_effects::masterNumber);
//  - the range: the setup's (setup_effects::setupRange: the send levels' knobs), or the row's;
//  - the change announced: Change{Subject::SetupInEditEffectValue or Subject::MasterEffectValue,
//    kAny, kAny, position, value};
//  - the values held: both hold their written rows, the allocations among them. The setup's holds
//    its channel outputs too (kept in their cells, their byte written into the block) and the signed
//    fields between the EQ's and the compressor's that no row describes (numbered 2000 + position).
//
// Each keeps a value in its cell, of the setup values (setup_value_array.h, row 0) or of the master
// values (master_value_table.h), while no whole effects block is in edit, until the block comes; an
// allocation always lives in its cell (an edit also writes the flag's byte into the block), where
// the decoded effects block puts the value the instrument makes of its two bytes, and so does a
// channel output. The unshown aux blocks, which the block does not hold, are read from their cells
// of the setup or master values through the store, and no edit writes them (the store refuses it as
// a value without a place).

#include <cstdint>
#include <memory>
#include <optional>

#include "model/parameters/parameter_store.h"

namespace effect_block_values {

class EffectBlock {
public:
    struct Side;
    explicit EffectBlock(const Side& side);
    ~EffectBlock();
    EffectBlock(const EffectBlock&) = delete;
    EffectBlock& operator=(const EffectBlock&) = delete;

    parameter_store::Key keyOf(int number) const;

    // Whether n is an effects parameter whose value the domain holds.
    bool placed(int number) const;

    // The number of the value at an effect position; nothing for a position no held value lies at.
    std::optional<int> numberAt(int position) const;

    // The effect position of a held n's value; nothing for a number that is not held.
    std::optional<int> positionOf(int number) const;

    // The values as the store reads and writes them, which the run binds to the domain once, at its
    // start.
    parameter_store::DomainValues& values() const;

    // The value the block holds for n; nothing when n is not bound (an allocation, a value kept in its
    // cell) or the block in edit does not reach n's bytes.
    std::optional<int> held(int number) const;

    // Writes a value into the block without a check or an announcement (a decoded or restored
    // value), in the form an edit writes it; false where `held` would answer nothing.
    bool put(int number, int value) const;

private:
    const Side& side_;
    std::unique_ptr<parameter_store::DomainValues> values_;
};

// Where the master's domain keeps a value its effects block does not hold: the cells of the master
// values (master_value_table.h), whose folder lies above this one and hands them over when the
// parameter state is made, before any value is read (New_MasterModule::HandEffectCellsOver).
struct MasterCells {
    std::int64_t (*read)(int number);
    void (*keep)(int number, int value);
};
void keepMasterValuesIn(const MasterCells& cells);

// The setup in edit's effects block, bound to kSetupEffects.
const EffectBlock& setup();
// The master in edit's effects block, bound to kMasterEffects.
const EffectBlock& master();

}  // namespace effect_block_values
