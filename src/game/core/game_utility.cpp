/*
 * Turns money and time into short display texts.
 */
#include "game/core/game_utility.h"

#include <fmt/format.h>

#include <cmath>

namespace GameUtility {

std::string FormatCurrency(int64_t amount, int decimalPlaces) {
    constexpr std::string_view kSuffixes = "KMBT";
    const char* sign = amount < 0 ? "-" : "";
    // Converting to double first matters, since the lowest int64_t has no positive counterpart.
    double size = std::abs(static_cast<double>(amount));
    if (size < 1000) return fmt::format("{}${}", sign, size);

    size_t suffix = 0;
    // Stops at the last suffix, so 5,000,000,000,000,000 gives "$5000T".
    for (size /= 1000; size >= 1000 && suffix + 1 < kSuffixes.size(); size /= 1000) ++suffix;
    const double unit = std::pow(10, decimalPlaces);
    std::string number = fmt::format("{:.{}f}", std::round(size * unit) / unit, decimalPlaces);
    // "1.50" becomes "1.5" and "2.00" becomes "2." before the point goes. Without decimals this
    // must not run, or "10" would become "1".
    if (decimalPlaces > 0) number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return fmt::format("{}${}{}", sign, number, kSuffixes[suffix]);
}

std::string FormatCurrency(float amount) {
    return FormatCurrency(static_cast<int64_t>(amount), 2);
}

std::string MinuteSecondTimeFormat(float timer) {
    const int seconds = static_cast<int>(timer);
    return fmt::format("{:02}M:{:02}S", seconds / 60, seconds % 60);
}

}  // namespace GameUtility
