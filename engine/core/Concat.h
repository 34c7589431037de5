#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vex {

// Text joined from its pieces in one buffer, for messages and names built from literals and
// values. It stands where `"literal" + std::string(...)` would: GCC 12's optimiser reports that
// form as an overlapping copy (a false -Wrestrict) in Release builds.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text.append(part.data(), part.size());
    return text;
}

}  // namespace vex
