/*
 * Creates a FIFOReceivers and hands it out as its base class.
 */
#include "midi/protocol/receivers/fifo_receivers.h"

std::shared_ptr<FIFOClass> MakeReceiveObject() { return std::make_shared<FIFOReceivers>(); }
