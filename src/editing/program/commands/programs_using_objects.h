#pragma once
// Which stored programs use an effect chain or an algorithm.
//
// Every search reads the live store: it keeps no index between calls, so a program stored,
// received, edited or deleted since the last search is always seen as it is now. The searches walk
// every program id the store holds (1 to its last id), so a program in any bank is found; a layer
// count byte above 32 is read as 32 layers.

#include "model/core/string_collection.h"
#include "model/views/transaction_views.h"

namespace Property_Module {

// Adds one line per use of effect chain `id`, in program id order and within a program in the
// order insert chain, aux 1, aux 2, then each layer whose own insert effect is on: the program id as
// four digits, two blanks, the program's name and ":  FX Insert", ":  Aux 1", ":  Aux 2" or
// ":  Layer " and the layer number from 1. The bar (when given) takes the id div 16 as ids are
// walked. Id 0, or no store, adds nothing and leaves the bar alone.
void FindFXChainInPrograms(int id, STCollection& list, ProgressBar* progress);

// As above for the algorithm of each layer: ":  Layer " and the layer number from 1.
void FindAlgInPrograms(int id, STCollection& list, ProgressBar* progress);

}  // namespace Property_Module
