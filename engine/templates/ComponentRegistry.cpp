/*
 * Turns attribute text into typed values and keeps the table of component types by name. Numbers
 * go through ParseNumber, and the Into overloads add the error report, which carries the file and
 * line held in the FieldContext. A MethodRef names an object that may not exist yet, so its parser
 * only queues a fixup in the context; running that fixup later looks the object up with
 * ResolvePath. The registry functions share one map, which has to be filled before lookups can
 * find anything.
 */
#include "engine/templates/ComponentRegistry.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

namespace vex {

void FieldContext::Fail(const std::string& message) const {
    throw LoadError(file + ":" + std::to_string(line) + ": " + message);
}

// Walks the path one slash-separated part at a time: for "A/B" it takes part "A", restarts at
// index 2, takes "B", and then start is 4, past the size of 3, which ends the loop. A part that
// matches nothing makes node null and ends the walk with null. Among children with the same name
// the first one wins, and ".." can climb above root.
GameObject* FieldContext::ResolvePath(const std::string& path) const {
    GameObject* node = root;
    if (path.empty() || path == ".") return node;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        GameObject* next = nullptr;
        if (part == ".") next = node;
        else if (part == "..") next = node->Parent();
        else
            for (const auto& child : node->Children())
                if (child->name == part) {
                    next = child.get();
                    break;
                }
        node = next;
        start = slash + 1;
    }
    return node;
}

// Does nothing when the reference was never bound or its target no longer resolves, so a caller
// need not check first. The clicked object travels in the message only if the binding ended in
// "(object)".
void MethodRef::Invoke(GameObject* clicked) const {
    GameObject* t = target.Get();
    if (!t || method.empty()) return;
    MessageArg arg;
    if (passObject) arg.object = clicked;
    t->GetWorld().SendMessage(t, method, arg);
}

namespace FieldParse {

namespace {
// from_chars takes neither a leading '+' nor spaces; a '+' is allowed here, spaces are not.
template <class T>
bool ParseNumber(std::string_view v, T& out) {
    const char* begin = v.data();
    const char* end = v.data() + v.size();
    if (begin != end && *begin == '+') {
        ++begin;
        // from_chars accepts a minus sign itself, so without this test "+-5" would be read as -5.
        if (begin != end && (*begin == '+' || *begin == '-')) return false;
    }
    if (begin == end) return false;
    T parsed{};
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // Stopping short of the end refuses trailing text such as "12px"; ec reports text that is no
    // number or is out of range. The caller's variable is written only on success.
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(parsed)) return false;
    out = parsed;
    return true;
}
}  // namespace

bool ParseFloat(const std::string& v, float& out) {
    return ParseNumber(v, out);
}
bool ParseDouble(const std::string& v, double& out) {
    return ParseNumber(v, out);
}
bool ParseInt(const std::string& v, int& out) {
    return ParseNumber(v, out);
}
bool ParseInt64(const std::string& v, int64_t& out) {
    return ParseNumber(v, out);
}

namespace {
// The space characters of the "C" locale, which separate words as `istream >> string` does.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Calls f with each run of non-space characters of V, in order, with no stream and no copy:
// every position, rotation and scale of every object built goes through here.
template <class F>
void ForEachWord(std::string_view v, F f) {
    size_t i = 0;
    while (true) {
        while (i < v.size() && IsSpace(v[i])) ++i;
        if (i == v.size()) return;
        size_t end = i;
        while (end < v.size() && !IsSpace(v[end])) ++end;
        f(v.substr(i, end - i));
        i = end;
    }
}

std::vector<std::string> Words(const std::string& v) {
    std::vector<std::string> out;
    ForEachWord(v, [&out](std::string_view w) { out.emplace_back(w); });
    return out;
}

// Counts the words before it parses them, so the second pass cannot write past an array of
// maxCount elements. Elements beyond the words found keep what the caller put there, which is how
// optional trailing numbers get their defaults.
void Floats(const std::string& v, float* out, size_t minCount, size_t maxCount, FieldContext& ctx) {
    size_t count = 0;
    ForEachWord(v, [&count](std::string_view) { ++count; });
    if (count < minCount || count > maxCount)
        ctx.Fail("expected " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                 " numbers, found \"" + v + "\"");
    size_t i = 0;
    ForEachWord(v, [&](std::string_view w) {
        if (!ParseNumber(w, out[i++])) ctx.Fail("not a finite number: \"" + std::string(w) + "\"");
    });
}
}  // namespace

void Into(bool& out, const std::string& v, FieldContext& ctx) {
    if (v == "true" || v == "1") out = true;
    else if (v == "false" || v == "0") out = false;
    else ctx.Fail("expected true or false, found \"" + v + "\"");
}

void Into(int& out, const std::string& v, FieldContext& ctx) {
    if (!ParseInt(v, out)) ctx.Fail("not a whole number: \"" + v + "\" (32-bit)");
}

void Into(float& out, const std::string& v, FieldContext& ctx) {
    if (!ParseFloat(v, out)) ctx.Fail("not a finite number: \"" + v + "\"");
}

void Into(double& out, const std::string& v, FieldContext& ctx) {
    float f = 0;
    Into(f, v, ctx);
    out = f;
}

void Into(std::string& out, const std::string& v, FieldContext&) { out = v; }

void Into(Vec2& out, const std::string& v, FieldContext& ctx) {
    float f[2] = {0, 0};
    Floats(v, f, 2, 2, ctx);
    out = {f[0], f[1]};
}

void Into(Vec3& out, const std::string& v, FieldContext& ctx) {
    float f[3] = {0, 0, 0};
    // Two numbers are enough: "3 4" gives (3, 4, 0).
    Floats(v, f, 2, 3, ctx);
    out = {f[0], f[1], f[2]};
}

void Into(Color& out, const std::string& v, FieldContext& ctx) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) ctx.Fail("expected #rrggbb or #rrggbbaa, found \"" + v + "\"");
        unsigned channels[4] = {0, 0, 0, 255};
        // Each step reads two hex digits after the '#'. "#ff8000" has size 7, so i runs from 0 to
        // 2 and gives 255, 128, 0, while alpha keeps its preset 255; with nine characters a fourth
        // step replaces alpha.
        for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
            auto [ptr, ec] = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, channels[i], 16);
            // A pair like "1g" parses as 1 but stops one character early, so the end position is
            // checked as well.
            if (ec != std::errc() || ptr != v.data() + 3 + i * 2) ctx.Fail("bad colour \"" + v + "\"");
        }
        out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    Floats(v, f, 3, 4, ctx);
    out = {f[0], f[1], f[2], f[3]};
}

void Into(std::vector<std::string>& out, const std::string& v, FieldContext&) {
    out.clear();
    // Empty text means an empty list; without this return the loop would add one empty string.
    // Empty parts are otherwise kept: "a;b;" gives "a", "b" and "".
    if (v.empty()) return;
    size_t start = 0;
    while (start <= v.size()) {
        size_t sep = v.find(';', start);
        if (sep == std::string::npos) sep = v.size();
        out.push_back(v.substr(start, sep - start));
        start = sep + 1;
    }
}

void Into(std::vector<int>& out, const std::string& v, FieldContext& ctx) {
    out.clear();
    for (const std::string& w : Words(v)) {
        int x = 0;
        Into(x, w, ctx);
        out.push_back(x);
    }
}

void Into(std::vector<float>& out, const std::string& v, FieldContext& ctx) {
    out.clear();
    for (const std::string& w : Words(v)) {
        float x = 0;
        Into(x, w, ctx);
        out.push_back(x);
    }
}

void Into(MethodRef& out, const std::string& v, FieldContext& ctx) {
    // The last colon splits the text, so the path itself may contain colons. With nothing before
    // the colon the path is empty, which means the root.
    size_t colon = v.rfind(':');
    if (colon == std::string::npos || colon + 1 >= v.size())
        ctx.Fail("expected \"path:Method\" or \"path:Method(object)\", found \"" + v + "\"");
    std::string path = v.substr(0, colon);
    std::string method = v.substr(colon + 1);
    bool passObject = false;
    // "(object)" is 8 characters long, and the strict comparison leaves at least one character for
    // the method name.
    if (method.size() > 8 && method.ends_with("(object)")) {
        passObject = true;
        method.resize(method.size() - 8);
    }
    out.method = method;
    out.passObject = passObject;
    MethodRef* slot = &out;
    std::string file = ctx.file;
    int line = ctx.line;
    FieldContext* context = &ctx;
    // File and line are copied because the context's line moves on as further elements are read.
    // The slot and the context are held by address, so both must stay alive and in place until the
    // fixup has run.
    ctx.fixups.push_back([slot, path, file, line, context] {
        GameObject* target = context->ResolvePath(path);
        if (!target) throw LoadError(file + ":" + std::to_string(line) + ": no object at path \"" + path + "\"");
        slot->target = Handle<GameObject>(target);
    });
}

}  // namespace FieldParse

const FieldDef* ComponentType::FindField(const std::string& field) const {
    for (const FieldDef& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

namespace {
// A function-local static is constructed on first use, so registration works however early it is
// called.
std::map<std::string, ComponentType>& Types() {
    static std::map<std::string, ComponentType> types;
    return types;
}
}  // namespace

// The name is copied out first because the type is moved from. Adding a name again replaces the
// earlier entry.
void ComponentRegistry::Add(ComponentType type) {
    std::string name = type.name;
    Types()[name] = std::move(type);
}

// The pointer stays valid while other types are added, since a std::map does not move its
// elements.
const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace vex
