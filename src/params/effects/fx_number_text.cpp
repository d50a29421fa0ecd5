/*
 * Turns index values into exact decimal texts with integer arithmetic, so no rounding can creep
 * in. The piece functions choose the linear piece that holds a value and reduce it to a start, a
 * step and an unsigned count. scaled then has wideDigits work out the digits and sets the decimal
 * point by the pattern. Signs are not part of these number texts: callers put minusIfNegative in
 * front and add the unit themselves or through withUnit.
 */
#include "params/effects/fx_number_text.h"

#include "params/text/label_formatting.h"

namespace FxNumberText {
namespace {

constexpr std::uint64_t kLimb = 1000000000u;  // 10^9, one limb of a two-limb decimal number

// The decimal digits of start + step x count; the product may exceed 64 bits.
std::string wideDigits(std::uint64_t start, std::uint64_t step, std::uint64_t count) {
    // With start and step below 10^9, this product stays below 10^18, and the one for the high
    // limb still fits 64 bits for the largest count.
    std::uint64_t low = step * (count % kLimb) + start % kLimb;
    std::uint64_t high = step * (count / kLimb) + start / kLimb + low / kLimb;
    low %= kLimb;
    if (high == 0) return std::to_string(low);
    std::string lowDigits = std::to_string(low);
    // The low limb needs its leading zeros once a high limb stands before it: high 1 and low 5
    // must read "1000000005", not "15".
    return std::to_string(high) + std::string(9 - lowDigits.size(), '0') + lowDigits;
}

}  // namespace

std::string scaled(std::uint64_t start, std::uint64_t step, std::uint64_t count, Pattern pattern) {
    std::string digits = wideDigits(start, step, count);
    const std::size_t least = static_cast<std::size_t>(pattern.decimals + pattern.wholeDigits);
    // Padding comes before the point goes in, so that a digit stands in front of it: 5 with k0_0
    // becomes "05" and then "0.5".
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    if (pattern.decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(pattern.decimals), 1, '.');
    return digits;
}

std::string lineText(const Piece& piece, std::int64_t value) {
    if (value >= piece.first) {
        // Subtracting as unsigned gives the exact distance even where the signed difference would
        // overflow.
        const std::uint64_t count = static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(piece.first);
        return scaled(piece.start, piece.step, count, piece.pattern);
    }
    // Below the piece the line falls by step per index: start - step x below.
    const std::uint64_t below = static_cast<std::uint64_t>(piece.first) - static_cast<std::uint64_t>(value);
    // A flat piece has the same number everywhere, and the division below needs a step other than
    // 0.
    if (piece.step == 0) return scaled(piece.start, 0, 0, piece.pattern);
    // Rounded up. The split at zero keeps the unsigned subtraction from wrapping and leaves the
    // large count to scaled. With first 210, start 1200 and step 50, value -1 lies 211 below; zero
    // is reached at 24, and the remaining 187 steps give 9350, the magnitude of 1200 - 10550.
    const std::uint64_t zeroAt = (piece.start + piece.step - 1) / piece.step;  // first count at or past zero
    if (below < zeroAt) return scaled(piece.start - piece.step * below, 0, 0, piece.pattern);
    return scaled(piece.step * zeroAt - piece.start, piece.step, below - zeroAt, piece.pattern);
}

std::optional<std::string> pieceText(std::span<const Piece> pieces, std::int64_t value) {
    for (const Piece& piece : pieces) {
        if (value >= piece.first && value <= piece.last) return lineText(piece, value);
    }
    return std::nullopt;
}

std::optional<std::string> magnitudeText(std::span<const Piece> pieces, std::int64_t value) {
    const std::uint64_t size = LabelFormatting::magnitude(value);
    for (const Piece& piece : pieces) {
        // A negative first index would turn into a huge number here and its piece would never
        // match.
        const auto first = static_cast<std::uint64_t>(piece.first);
        if (size >= first && size <= static_cast<std::uint64_t>(piece.last)) {
            return scaled(piece.start, piece.step, size - first, piece.pattern);
        }
    }
    return std::nullopt;
}

std::string pieceTextOrLast(std::span<const Piece> pieces, std::int64_t value) {
    if (auto text = pieceText(pieces, value)) return *text;
    // The list must not be empty, since back() has no last piece to return then.
    return lineText(pieces.back(), value);
}

std::string minusIfNegative(std::int64_t value) { return value < 0 ? "-" : ""; }

std::string withUnit(const std::optional<std::string>& number, std::string_view unit) {
    return number ? *number + std::string(unit) : std::string();
}

}  // namespace FxNumberText
