#pragma once

#include <cstdint>
#include <string>

namespace GameUtility {

/// As "$950", "$1.5K" or "-$2M".
std::string FormatCurrency(int64_t amount, int decimalPlaces);
/// Of the whole part, with two decimals.
std::string FormatCurrency(float amount);
/// As "02M:05S".
std::string MinuteSecondTimeFormat(float timer);

}  // namespace GameUtility
