/*
 * Holds the non-template helpers of UIFields: the error text for unknown enumeration values and
 * the splitting of a ';' list into MethodRefs.
 */
#include "engine/ui/UIFields.h"

namespace vex {

std::string UIFields::UnknownName(const std::string& value, const std::string& names) {
    return "unknown value \"" + value + "\" (expected one of " + names + ")";
}

void UIFields::ParseMethodList(std::vector<MethodRef>& out, const std::string& v,
                               FieldContext& ctx) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= v.size()) {
        size_t end = v.find(';', start);
        if (end == std::string::npos) end = v.size();
        std::string part = v.substr(start, end - start);
        size_t first = part.find_first_not_of(" \t");
        size_t last = part.find_last_not_of(" \t");
        if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
        start = end + 1;
    }
    out.clear();
    // Sized once before parsing, so no slot moves after a fixup points at it. Blank parts were
    // dropped above: "A:Go; ;B:Stop" yields two slots.
    out.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) FieldParse::Into(out[i], parts[i], ctx);
}

}  // namespace vex
