#include "small_object_content.h"

#include <string>
#include <string_view>

#include "factory_ids.h"
#include "model/core/name_fields.h"

namespace content {

namespace {

using platform::ByteBuffer;

struct Named {
    int id;
    std::string_view name;
};

struct Steps {
    int id;
    std::string_view name;
    std::vector<int> steps;
};

struct Offsets {
    int id;
    std::string_view name;
    std::vector<int> cents;  // C, C#, D, ... B
};

ByteBuffer nameField(std::string_view name) {
    std::string field(name);
    MacModule::NameStrN(field, 20);
    return ByteBuffer::fromString(field);
}

std::uint8_t signedByte(int value) { return static_cast<std::uint8_t>(value < 0 ? value + 256 : value); }

ByteBuffer patternBody(const std::vector<int>& steps) {
    ByteBuffer body{0, 1, 1, 0, 0, static_cast<std::uint8_t>(steps.size())};
    for (int step : steps) body.append(signedByte(step));
    for (int i = 0; i < 3; ++i) body.append(std::uint8_t{0});
    return body;
}

ByteBuffer centsBody(const std::vector<int>& cents) {
    ByteBuffer body;
    for (int offset : cents) body.append(signedByte(offset));
    return body;
}

template <class Object>
std::vector<std::pair<int, Object>> named(const std::vector<Named>& rows, std::size_t bodyBytes) {
    std::vector<std::pair<int, Object>> objects;
    for (const Named& row : rows) {
        Object object;
        object.PUT(ByteBuffer(bodyBytes), nameField(row.name));
        objects.emplace_back(row.id, std::move(object));
    }
    return objects;
}

template <class Object>
std::vector<std::pair<int, Object>> patterns(const std::vector<Steps>& rows) {
    std::vector<std::pair<int, Object>> objects;
    for (const Steps& row : rows) {
        Object object;
        object.PUT(patternBody(row.steps), nameField(row.name));
        objects.emplace_back(row.id, std::move(object));
    }
    return objects;
}

constexpr int kOff = -128;  // a step that plays nothing

}  // namespace

std::vector<std::pair<int, ObjSongClass>> factorySongs() {
    return named<ObjSongClass>({{1, "Basic Groove"}, {2, "Shuffle Beat"}, {3, "Ballad Time"}}, 4);
}

std::vector<std::pair<int, ObjKeyMapClass>> factoryKeyMaps() {
    return named<ObjKeyMapClass>({{ids::kPianoKeyMap, "Concert Grand"},
                                  {ids::kElectricPianoKeyMap, "Tine Piano"},
                                  {ids::kClavierKeyMap, "Clavier"},
                                  {ids::kOrganKeyMap, "Drawbar Organ"},
                                  {ids::kTrumpetKeyMap, "Trumpet"},
                                  {ids::kSaxKeyMap, "Tenor Sax"},
                                  {ids::kStringsKeyMap, "String Section"},
                                  {ids::kSawKeyMap, "Saw Wave"},
                                  {ids::kPartialKeyMap, "Partial 2"},
                                  {ids::kGuitarKeyMap, "Nylon Guitar"},
                                  {ids::kBassKeyMap, "Finger Bass"},
                                  {ids::kKickKeyMap, "Kick Drum"},
                                  {ids::kCongaKeyMap, "Conga"},
                                  {ids::kDrumKitKeyMap, "Standard Kit"},
                                  {ids::kUprightPianoKeyMap, "Upright Piano"}},
                                 2);
}

std::vector<std::pair<int, ObjPatShiftClass>> factoryShiftPatterns() {
    return patterns<ObjPatShiftClass>({
        {1, "Octave Up", {0, 12}},
        {2, "Major Arp", {0, 4, 7, 12, 7, 4}},
        {3, "Minor Arp", {0, 3, 7, 12, 7, 3}},
        {4, "Fifths Walk", {0, 7, kOff, -5, 0, 7, 12, kOff}},
    });
}

std::vector<std::pair<int, ObjPatVelClass>> factoryVelocityPatterns() {
    return patterns<ObjPatVelClass>({
        {1, "Accent One", {127, 80, 80, 80}},
        {2, "Ramp Up", {40, 55, 70, 85, 100, 115, 127, 127}},
        {3, "Off Beats", {60, 110, 60, 110, kOff, 110, 60, 110}},
    });
}

std::vector<std::pair<int, ObjPatIntClass>> factoryIntonationTables() {
    std::vector<std::pair<int, ObjPatIntClass>> tables;
    const std::vector<Offsets> rows = {
        {1, "Equal Temperament", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, "Just Major", {0, 12, 4, 16, -14, -2, -10, 2, 14, -16, 18, -12}},
        {3, "Pythagorean", {0, -10, 4, -6, 8, -2, 12, 2, -8, 6, -4, 10}},
    };
    for (const Offsets& row : rows) {
        ObjPatIntClass table;
        table.PUT(centsBody(row.cents), nameField(row.name));
        tables.emplace_back(row.id, std::move(table));
    }
    return tables;
}

}  // namespace content
