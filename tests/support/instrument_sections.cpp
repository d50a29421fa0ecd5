// The simulated instrument's dump frames and short commands: sections asked for, sections sent to
// it, store and delete commands, and the channel, program and setup commands.

#include "support/simulated_instrument.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int kDomainProgram = 2;
constexpr int kDomainMaster = 4;
constexpr int kDomainSetup = 11;
constexpr int kDomainEffectChain = 13;
// Lies above the channel numbers 0 to 15, so one mode byte tells a stored object from a program in
// edit.
constexpr int kModeStored = 32;
constexpr int kFunctionStore = 17;
constexpr int kFunctionDelete = 0x12;

// Segment 3 is in neither enum: it is the summary, which the section code handles apart from the
// blocks that can be set one by one.
enum ProgramSegment { kCommon = 0, kLayer = 1, kOrgan = 2, kInfoPages = 4, kParameterTable = 5 };
enum SetupSegment { kBase = 0, kEffects = 1, kZone = 2 };

// Info pages and parameter tables travel behind a 4-byte head: 0, 0, and their length (16 bits).
Bytes withLengthHead(const Bytes& block) {
    Bytes out(2);
    put(out, static_cast<int>(block.size() >> 8));
    put(out, static_cast<int>(block.size() & 0xFF));
    out.append(block);
    return out;
}

// Undoes withLengthHead. The first two bytes are not looked at, but the length must match exactly:
// length bytes 1 and 4 mean 260, so the data must be 264 bytes long.
std::optional<Bytes> withoutLengthHead(const Bytes& data) {
    if (data.size() < 4) return std::nullopt;
    const std::size_t length = at(data, 2) * 256u + at(data, 3);
    if (data.size() != 4 + length) return std::nullopt;
    return slice(data, 4);
}

// The name field and the packed block of a section that carries a name.
struct Named {
    std::string name;
    Bytes block;
};
// The name travels as plain bytes in front of the packed block, so it is cut off before unpacking.
// A body shorter than the name field gives nothing.
std::optional<Named> named(const Bytes& body) {
    if (body.size() < kNameLength) return std::nullopt;
    return Named{nameOf(body.mid(0, kNameLength)), unpack7(slice(body, kNameLength))};
}

// Kind codes of the stored objects by the type byte of the delete command.
std::optional<int> kindOfType(int type) {
    // A type that is not listed makes deleteCommand answer kErrorNotServed.
    switch (type) {
    case 2: return kKindProgram;
    case 5: return kKindAlgorithm;
    case 8: return kKindSong;
    case 9: return kKindShiftPattern;
    case 10: return kKindVelocityPattern;
    case 11: return kKindSetup;
    case 13: return kKindEffectChain;
    case 14: return kKindIntonation;
    case 16: return kKindKeyMap;
    case 17: return kKindSample;
    default: return std::nullopt;
    }
}

// Sections kept as given: an effect chain in edit is the same whatever channel byte names it.
SectionKey keptKey(const FrameHeader& header) {
    SectionKey key = header.key();
    // storeCommand relies on this: it looks for the chain in edit under mode 0 only.
    if (key.domain == kDomainEffectChain && key.mode != kModeStored) key.mode = 0;
    return key;
}

// True only if mode is also a valid index into the programs in edit, which programFor and
// takeSection use it for.
bool isEdit(const FrameHeader& h, int channels) { return h.id == 0 && h.mode >= 0 && h.mode < channels; }

}  // namespace

// Puts the status where an incoming frame has its function byte and splits the id into two 7-bit
// parts, so 300 goes out as 2 and 44. No F7 is added here; the payload has to end with it.
Bytes SimulatedInstrument::frame(const FrameHeader& h, int status, const Bytes& payload) const {
    Bytes out;
    for (const int byte : {0xF0, kMaker, kFrameModel, deviceId, h.domain, h.id / 128, h.id % 128, h.mode, h.segment,
                           h.instance, status})
        put(out, byte);
    out.append(payload);
    return out;
}

void SimulatedInstrument::handleFrame(const Bytes& m) {
    const FrameHeader h{at(m, 4), at(m, 5) * 128 + at(m, 6), at(m, 7), at(m, 8), at(m, 9), at(m, 10)};
    const Bytes payload = slice(m, 11);
    // Function 0 asks for a section. Store and delete have their own codes, and any other function
    // is taken as a section being sent.
    if (h.function == 0) {
        const auto section = sectionFor(h);
        answer(section ? frame(h, 1, *section) : frame(h, kErrorNoObject));
        return;
    }
    int status = 0;
    if (h.function == kFunctionStore) {
        status = storeCommand(h, payload);
    } else if (h.function == kFunctionDelete) {
        status = deleteCommand(h);
    } else {
        status = takeSection(h, payload);
    }
    answer(frame(h, status));
}

// Returns a copy, so a caller that changes the program must write it back, as takeSection does.
std::optional<ProgramMemory> SimulatedInstrument::programFor(const FrameHeader& h) const {
    if (h.mode == kModeStored) return store.program(h.id);
    if (isEdit(h, kChannels)) return store.editPrograms[static_cast<std::size_t>(h.mode)];
    return std::nullopt;
}

std::optional<Bytes> SimulatedInstrument::sectionFor(const FrameHeader& h) const {
    // Segment 3 passes this block by, because a kept summary has to be looked for before one is
    // computed.
    if (h.domain == kDomainProgram && h.segment != 3) {
        std::optional<ProgramMemory> program = programFor(h);
        if (!program) return std::nullopt;
        switch (h.segment) {
        case kCommon: return join({nameField(program->name(), kNameLength), packedSection(program->common())});
        case kLayer:
            if (h.instance >= program->layerCount()) return std::nullopt;
            return packedSection(program->layer(h.instance));
        case kOrgan: return packedSection(program->organ());
        case kInfoPages: return packedSection(withLengthHead(program->info()));
        case kParameterTable: return packedSection(withLengthHead(program->table()));
        default: return std::nullopt;
        }
    }
    if (h.domain == kDomainSetup && h.segment != 3) {
        std::optional<SetupMemory> setup;
        // The two conditions exclude each other, as the mode is either 32 or 0. Any other mode, or
        // mode 0 with an id other than 0, leaves the setup empty and the request unanswered by a
        // section.
        if (h.mode == kModeStored) setup = store.setup(h.id);
        if (h.id == 0 && h.mode == 0) setup = store.editSetup;
        if (!setup) return std::nullopt;
        switch (h.segment) {
        case kBase: return join({nameField(setup->name(), kNameLength), packedSection(setup->base())});
        case kEffects: return packedSection(setup->effects());
        case kZone:
            if (h.instance >= setup->zoneCount()) return std::nullopt;
            return packedSection(setup->zone(h.instance));
        default: return std::nullopt;
        }
    }
    // kMasterVolumePan is the last of the four master sections, so the comparison also keeps the
    // index within the array.
    if (h.domain == kDomainMaster && h.id == 0 && h.mode == 0 && h.segment <= kMasterVolumePan)
        return packedSection(store.master[static_cast<std::size_t>(h.segment)]);
    const auto kept = store.sections.find(keptKey(h));
    if (kept != store.sections.end()) return kept->second;
    // Reached only for segment 3, and only when no kept section matched: a summary that was put
    // into the store wins over the one computed from the object.
    if (h.domain == kDomainSetup) return setupSummary(h);
    if (h.domain == kDomainProgram) return programSummary(h);
    return std::nullopt;
}

// Returns 0 or an error code for the answer's status byte. Programs and setups are changed in a
// copy that is written back only once the section is accepted, so a refused section leaves the
// store as it was. A stored program or setup must already exist, as sending a section does not
// create one.
int SimulatedInstrument::takeSection(const FrameHeader& h, const Bytes& payload) {
    if (payload.empty() || at(payload, payload.size() - 1) != 0xF7) return kErrorBadSection;
    const Bytes body = payload.mid(0, payload.size() - 1);
    if (h.domain == kDomainProgram && h.segment != 3) {
        std::optional<ProgramMemory> program = programFor(h);
        if (!program) return kErrorNoObject;
        bool taken = false;
        if (h.segment == kCommon) {
            const auto section = named(body);
            taken = section && program->setCommon(section->block);
            // The name changes only together with an accepted block.
            if (taken) program->setName(section->name);
        } else if (h.segment == kLayer) {
            taken = program->setLayer(h.instance, unpack7(body));
        } else if (h.segment == kOrgan) {
            taken = program->setOrgan(unpack7(body));
        } else if (h.segment == kInfoPages || h.segment == kParameterTable) {
            const auto block = withoutLengthHead(unpack7(body));
            taken = block && (h.segment == kInfoPages ? program->setInfo(*block) : program->setTable(*block));
        }
        // An unknown segment also ends here, because no branch has set taken.
        if (!taken) return kErrorBadSection;
        if (h.mode == kModeStored) {
            store.putProgram(h.id, *program);
        } else {
            store.editPrograms[static_cast<std::size_t>(h.mode)] = *program;
        }
        return 0;
    }
    if (h.domain == kDomainSetup && h.segment != 3) {
        std::optional<SetupMemory> setup;
        if (h.mode == kModeStored) setup = store.setup(h.id);
        if (h.id == 0 && h.mode == 0) setup = store.editSetup;
        if (!setup) return kErrorNoObject;
        bool taken = false;
        if (h.segment == kBase) {
            const auto section = named(body);
            taken = section && setup->setBase(section->block);
            if (taken) setup->setName(section->name);
        } else if (h.segment == kEffects) {
            taken = setup->setEffects(unpack7(body));
        } else if (h.segment == kZone) {
            taken = setup->setZone(h.instance, unpack7(body));
        }
        if (!taken) return kErrorBadSection;
        if (h.mode == kModeStored) {
            store.putSetup(h.id, *setup);
        } else {
            store.editSetup = *setup;
        }
        return 0;
    }
    if (h.domain == kDomainMaster) {
        if (h.id != 0 || h.mode != 0 || h.segment > kMasterVolumePan) return kErrorNotServed;
        // Held unpacked; sectionFor packs it again when asked.
        store.master[static_cast<std::size_t>(h.segment)] = unpack7(body);
        return 0;
    }
    // Keeps the payload with its F7 and still packed, since sectionFor returns it unchanged.
    // Summaries sent as segment 3 land here too.
    store.sections[keptKey(h)] = payload;
    return 0;
}

int SimulatedInstrument::storeCommand(const FrameHeader& h, const Bytes& payload) {
    // A store command carries the name in its first 18 bytes, not in the 20-byte field that dumps
    // use.
    const std::string name = nameOf(slice(payload, 0, 18));
    if (h.domain == kDomainMaster) return 0;  // the master settings are kept as they are
    // Id 0 stands for the object in edit and cannot be a place to store to. The master settings
    // must return before this check, or a store command with id 0 would fail for them.
    if (h.id < 1) return kErrorNoObject;
    if (h.domain == kDomainProgram) {
        if (h.mode < 0 || h.mode >= kChannels) return kErrorNoObject;
        ProgramMemory program = store.editPrograms[static_cast<std::size_t>(h.mode)];
        // Renames the copy only; the program in edit keeps its own name.
        program.setName(name);
        store.putProgram(h.id, program);
        return 0;
    }
    if (h.domain == kDomainSetup) {
        SetupMemory setup = store.editSetup;
        setup.setName(name);
        store.putSetup(h.id, setup);
        return 0;
    }
    if (h.domain == kDomainEffectChain) {
        bool any = false;
        const auto kept = store.sections;  // the copies go into the same map
        for (const auto& [key, section] : kept) {
            // Picks the sections of one chain in edit by its instance. Each is copied to the
            // stored id with instance 0, so segment 1 of instance 2 stored as 40 gets the key {13,
            // 40, 32, 1, 0}.
            if (key.domain != kDomainEffectChain || key.mode != 0 || key.id != 0 || key.instance != h.instance) continue;
            Bytes copy = section;
            // Segment 0 starts with the plain name field, which is replaced by the command's name;
            // the packed data behind it stays.
            if (key.segment == 0 && copy.size() > kNameLength) copy = spliced(copy, 0, kNameLength, nameField(name, kNameLength));
            store.sections[{kDomainEffectChain, h.id, kModeStored, key.segment, 0}] = copy;
            any = true;
        }
        return any ? 0 : kErrorNoObject;
    }
    return kErrorNotServed;
}

int SimulatedInstrument::deleteCommand(const FrameHeader& h) {
    const auto kind = kindOfType(h.domain);
    if (!kind) return kErrorNotServed;
    // erase returns how many entries it removed, so deleting the same id twice gives
    // kErrorNoObject the second time.
    return store.objects.erase({*kind, h.id}) > 0 ? 0 : kErrorNoObject;
}

void SimulatedInstrument::handleCommand(const Bytes& m) {
    constexpr int kGetChannel = 0x33;
    constexpr int kChangeChannel = 0x40;
    constexpr int kChangeProgram = 0x20;
    constexpr int kChangeSetup = 0x11;
    const int command = at(m, 4);
    // Box commands get the first look at a message; what they take is not examined further.
    if (takeBoxCommand(m)) return;
    if (command == kGetChannel) {
        // The command code goes in the domain's place and the channel in the status byte. The
        // change commands below send no answer, and one of another length is ignored.
        answer(frame(FrameHeader{kGetChannel, 0, 0, 0, 0, 0}, currentChannel));
    } else if (command == kChangeChannel && m.size() == 7) {
        if (at(m, 5) < kChannels) currentChannel = at(m, 5);
    } else if (command == kChangeProgram && m.size() == 9) {
        const int channel = at(m, 5);
        const auto program = store.program(at(m, 6) * 128 + at(m, 7));
        // Loads a copy into the channel's edit place, whichever channel is current. An unknown id
        // leaves the program in edit as it was.
        if (channel < kChannels && program) store.editPrograms[static_cast<std::size_t>(channel)] = *program;
    } else if (command == kChangeSetup && m.size() == 8) {
        if (const auto setup = store.setup(at(m, 5) * 128 + at(m, 6))) store.editSetup = *setup;
    }
}

}  // namespace sim
