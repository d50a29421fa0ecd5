// The simulated instrument's object messages: whole stored objects read out in stretches and
// written in chunks, each chunk checked against its checksum and offset.
//
//   F0 07 18 <device> 5A op 00 fields F7; kinds and ids in 2 groups of 7 bits, offsets, lengths
//   and sizes in 3, low group first.

#include "support/simulated_instrument.h"

namespace sim {

namespace {

// Lengths count the whole message, F0 to F7. Seven head bytes, kind and id make 11, and F7 the
// twelfth; a read adds offset and length, a prepare the size and the name, a save-as only the
// name.
constexpr std::size_t kOpenLength = 12;
constexpr std::size_t kReadLength = 18;
constexpr std::size_t kPrepareLength = 33;
constexpr std::size_t kSaveAsLength = 30;
constexpr std::size_t kDataOverhead = 20;  // a data message without its packed chunk
constexpr std::size_t kSentNameLength = 18;
// One more than two groups of 7 bits can hold, the space a checksum has in the message.
constexpr int kChecksumModulus = 16384;

bool knownKind(int kind) {
    switch (kind) {
    case kKindIntonation:
    case kKindSong:
    case kKindKeyMap:
    case kKindProgram:
    case kKindAlgorithm:
    case kKindEffectPreset:
    case kKindSetup:
    case kKindEffectChain:
    case kKindSample:
    case kKindShiftPattern:
    case kKindVelocityPattern: return true;
    default: return false;
    }
}

// Sums the packed bytes, not the data they stand for: the data byte 0xFF packs to 0x7F, 0x01,
// whose sum 128 travels as 0, 1.
int checksum(const Bytes& packed) {
    int sum = 0;
    for (std::size_t i = 0; i < packed.size(); ++i) sum = (sum + at(packed, i)) % kChecksumModulus;
    return sum;
}

}  // namespace

// Seven bytes long, so the fields that follow start at byte 7, where the handlers also read them
// in incoming messages.
Bytes SimulatedInstrument::objectHead(int op) const {
    Bytes head;
    for (const int byte : {0xF0, kMaker, kFrameModel, deviceId, 0x5A, op, 0}) put(head, byte);
    return head;
}

void SimulatedInstrument::refuseObject(int reason) {
    Bytes message = objectHead(kOpRefusal);
    put(message, reason);
    put(message, 0xF7);
    answer(message);
}

void SimulatedInstrument::acknowledgeObject(int kind, int id, int offset, int size) {
    Bytes message = objectHead(kOpDataAck);
    putGroups(message, kind, 2);
    putGroups(message, id, 2);
    putGroups(message, offset, 3);
    putGroups(message, size, 3);
    put(message, 0xF7);
    answer(message);
}

void SimulatedInstrument::handleObjectMessage(const Bytes& m) {
    // The length is checked before any field is read: the shortest accepted message has 12 bytes,
    // so kind and id are there, and each operation finds its own fields. An unknown operation
    // matches no length and gets the same refusal.
    const int op = at(m, 5);
    const bool sized = (op == kOpRead && m.size() == kReadLength) || (op == kOpPrepare && m.size() == kPrepareLength) ||
                       (op == kOpSaveAs && m.size() == kSaveAsLength) || (op == kOpData && m.size() >= kDataOverhead) ||
                       ((op == kOpOpen || op == kOpSave || op == kOpDelete) && m.size() == kOpenLength);
    if (!sized) return refuseObject(kNackSizeOrOffsetBad);
    const int kind = getGroups(m, 7, 2);
    const int id = getGroups(m, 9, 2);
    if (!knownKind(kind)) return refuseObject(kNackBadTypeOrId);
    switch (op) {
    case kOpOpen: openObject(kind, id); break;
    case kOpRead: readObject(kind, id, getGroups(m, 11, 3), getGroups(m, 14, 3)); break;
    case kOpPrepare: prepareObject(m); break;
    case kOpData: takeObjectData(m); break;
    case kOpSave: saveObject(kind, id, std::nullopt); break;
    case kOpSaveAs: saveObject(kind, id, nameOf(m.mid(11, kSentNameLength))); break;
    case kOpDelete: deleteObject(kind, id); break;
    default: break;
    }
}

void SimulatedInstrument::openObject(int kind, int id) {
    const StoredObject* object = store.object(kind, id);
    if (!object) return refuseObject(absentReason);
    Bytes message = objectHead(kOpInfo);
    putGroups(message, kind, 2);
    putGroups(message, id, 2);
    // The size of the unpacked body, the unit in which readObject takes its offset and length.
    putGroups(message, static_cast<int>(object->body.size()), 3);
    put(message, 0);
    message.append(nameField(object->name, kNameLength));
    put(message, 0xF7);
    answer(message);
}

void SimulatedInstrument::readObject(int kind, int id, int offset, int length) {
    const StoredObject* object = store.object(kind, id);
    if (!object) return refuseObject(absentReason);
    // A stretch may end exactly at the end of the body: with 100 bytes, offset 90 and length 10
    // pass, length 11 is refused.
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > object->body.size())
        return refuseObject(kNackSizeOrOffsetBad);
    const Bytes packed = pack7(object->body.mid(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    int sum = checksum(packed);
    // The modulus keeps the altered sum within its two groups; 16383 becomes 0.
    if (fault_ && fault_->action == FaultAction::CorruptChecksum) sum = (sum + 1) % kChecksumModulus;
    Bytes message = objectHead(kOpData);
    putGroups(message, kind, 2);
    putGroups(message, id, 2);
    putGroups(message, offset, 3);
    putGroups(message, length, 3);
    message.append(packed);
    putGroups(message, sum, 2);
    put(message, 0xF7);
    answer(message);
}

// Starts a new transfer with an empty body and replaces one still unfinished. The store stays
// unchanged until saveObject.
void SimulatedInstrument::prepareObject(const Bytes& m) {
    Prepared object;
    object.kind = getGroups(m, 7, 2);
    object.id = getGroups(m, 9, 2);
    object.size = getGroups(m, 11, 3);
    object.name = nameOf(m.mid(14, kSentNameLength));
    prepared_ = object;
    acknowledgeObject(object.kind, object.id, 0, object.size);
}

// Appends one chunk to the prepared object. Every check comes before the append, so a refused
// chunk leaves the transfer as it was and can be sent again.
void SimulatedInstrument::takeObjectData(const Bytes& m) {
    const int kind = getGroups(m, 7, 2);
    const int id = getGroups(m, 9, 2);
    const int offset = getGroups(m, 11, 3);
    const int size = getGroups(m, 14, 3);
    if (!prepared_) return refuseObject(kNackObjectNotPrepared);
    if (prepared_->kind != kind || prepared_->id != id) return refuseObject(kNackMismatchedTypeId);
    // The chunk lies between the 17 bytes of head and fields and the last three, two of checksum
    // and F7.
    const Bytes packed = m.mid(17, m.size() - kDataOverhead);
    if (getGroups(m, m.size() - 3, 2) != checksum(packed)) return refuseObject(kNackBadChecksum);
    const Bytes chunk = unpack7(packed);
    // Packing again catches a surplus byte that unpack7 ignores: nine packed bytes give seven data
    // bytes, but those pack to eight. The offset must equal what has arrived so far, so after 60
    // bytes only a chunk at offset 60 fits.
    if (chunk.size() != static_cast<std::size_t>(size) || pack7(chunk).size() != packed.size() ||
        static_cast<std::size_t>(offset) != prepared_->body.size() ||
        prepared_->body.size() + chunk.size() > static_cast<std::size_t>(prepared_->size))
        return refuseObject(kNackSizeOrOffsetBad);
    prepared_->body.append(chunk);
    prepared_->lastOffset = offset;
    prepared_->lastSize = size;
    acknowledgeObject(kind, id, offset, size);
}

// Moves the finished transfer into the store, replacing an object of the same kind and id. An
// incomplete one is refused but stays prepared, so its remaining chunks can still follow.
void SimulatedInstrument::saveObject(int kind, int id, const std::optional<std::string>& newName) {
    if (!prepared_) return refuseObject(kNackObjectNotPrepared);
    if (prepared_->kind != kind || prepared_->id != id) return refuseObject(kNackMismatchedTypeId);
    if (prepared_->body.size() != static_cast<std::size_t>(prepared_->size)) return refuseObject(kNackSizeOrOffsetBad);
    // A name given with the save wins over the one from the prepare message, even when it is
    // empty.
    StoredObject object{newName ? *newName : prepared_->name, prepared_->body};
    if (kind == kKindAlgorithm) object.name.clear();  // an algorithm keeps no name
    store.objects[{kind, id}] = object;
    // Copied because the acknowledgement below still needs its numbers after the reset. With the
    // transfer gone, a second save is refused until a new prepare.
    const Prepared saved = *prepared_;
    prepared_.reset();
    // For a 100-byte object sent as 60 and 40 bytes, the offset and size acknowledged are 0 and 0,
    // 60 and 40, or 0 and 100.
    switch (saveAcknowledgement) {
    case SaveAcknowledgement::IdOnly: return acknowledgeObject(kind, id, 0, 0);
    case SaveAcknowledgement::LastPiece: return acknowledgeObject(kind, id, saved.lastOffset, saved.lastSize);
    case SaveAcknowledgement::Prepare: return acknowledgeObject(kind, id, 0, saved.size);
    }
}

void SimulatedInstrument::deleteObject(int kind, int id) {
    // erase returns how many entries it removed, so zero means there was no such object. A
    // prepared transfer of the same id is not touched.
    if (store.objects.erase({kind, id}) == 0) return refuseObject(kNackObjectNotFound);
    acknowledgeObject(kind, id, 0, 0);
}

}  // namespace sim
