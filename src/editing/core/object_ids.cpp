/*
 * Splits an id for display: id 300 is bank 2, number 44.
 */
#include "editing/core/object_ids.h"

#include "midi/protocol/exchange/dump_requests.h"

namespace ObjectIds {

int Bank(int id) { return DumpReq_Module::GET_BANK_N(id); }
int NumberInBank(int id) { return DumpReq_Module::GET_PROG_N(id); }

}  // namespace ObjectIds
