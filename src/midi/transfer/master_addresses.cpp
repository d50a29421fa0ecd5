#include "midi/transfer/master_addresses.h"

#include <optional>

#include "midi/protocol/nrpn_encoder.h"

namespace NRPN_Module {

namespace {

constexpr int kMasterChannel = 0;
constexpr int kFirstCompressor = 225;  // third part 0
constexpr int kLastCompressor = 279;

struct Row {
    int parameter;
    int third;
};

constexpr Row kCommonRows[] = {{2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},  {14, 6},  {16, 7},
                               {18, 8},  {20, 9},  {21, 10}, {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16},
                               {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22}};

constexpr Row kMidiRows[] = {{42, 0}, {43, 1}, {45, 2},  {47, 3},  {48, 4},  {49, 5},  {50, 6},  {51, 7},
                             {52, 8}, {53, 9}, {55, 10}, {57, 11}, {58, 12}, {59, 13}, {60, 14}, {62, 15}};

template <std::size_t N>
std::optional<int> thirdOf(const Row (&rows)[N], int parameter) {
    for (const Row& row : rows) {
        if (row.parameter == parameter) return row.third;
    }
    return std::nullopt;
}

bool isOddIn(int parameter, int first, int last) {
    return parameter >= first && parameter <= last && (parameter - first) % 2 == 0;
}

void sendEffects(int a1, int a2, int a3, int value) {
    Send_NRPN_Any(kMasterChannel, kMasterEffectsObject, 0, a1, a2, a3, value);
}

}  // namespace

bool Send_NRPN_MstComm(int parameter, int value) {
    const std::optional<int> third = thirdOf(kCommonRows, parameter);
    if (!third) return false;
    Send_NRPN_Any(kMasterChannel, kMasterObject, 0, 0, 0, *third, value);
    return true;
}

bool Send_NRPN_MstMIDI(int parameter, int value) {
    const std::optional<int> third = thirdOf(kMidiRows, parameter);
    if (!third) return false;
    Send_NRPN_Any(kMasterChannel, kMasterObject, 0, 1, 0, *third, value);
    return true;
}

bool IsMstParameter(int parameter) {
    return thirdOf(kCommonRows, parameter).has_value() || thirdOf(kMidiRows, parameter).has_value();
}

void Send_NRPN_MstFX(int first, int second, int third, int value) { sendEffects(first, second, third, value); }

bool Send_NRPN_MstEQ(int parameter, int value) {
    if (!isOddIn(parameter, 189, 217)) return false;
    sendEffects(3, 0, (parameter - 189) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCOMP(int parameter, int value) {
    // Below 225 the third part would be negative; an even number shares the odd one's address.
    if (parameter < kFirstCompressor || parameter > kLastCompressor) return false;
    sendEffects(5, 0, (parameter - kFirstCompressor) / 2, value);
    return true;
}

bool Send_NRPN_MstCERoute(int parameter, int value) {
    // "Mode" (284) has no address of its own: (0, 0, 0) would change another parameter.
    if (parameter != 282 && parameter != 283) return false;
    sendEffects(0, 0, parameter == 282 ? 8 : 9, value);
    return true;
}

}  // namespace NRPN_Module
