/*
 * Formats through std::to_chars, which ignores the locale, so the decimal sign is a point.
 */
#include "menus/DecimalText.h"

#include <charconv>

std::string DecimalText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
