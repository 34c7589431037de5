#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace vex {

// Field parsers the widgets need beyond FieldParse: enumerations written by name, and lists of
// handlers. They append to a class's FieldTable like FieldTable::Field does.
class UIFields {
public:
    // An enumeration written by one of `names` (exact case) or by the number of one of them.
    template <class T, class E, class Owner>
    static void Enum(FieldTable<T>& table, const char* name, E Owner::*member,
                     std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> known;
        for (const auto& n : names) known.emplace_back(n.first, n.second);
        table.Defs().push_back(
            {name, [member, known](Component& c, const std::string& v, FieldContext& ctx) {
                 for (const auto& [text, value] : known)
                     if (text == v) {
                         static_cast<T&>(c).*member = value;
                         return;
                     }
                 // A number names one of the values, never one outside them.
                 int number = 0;
                 if (FieldParse::ParseInt(v, number))
                     for (const auto& [text, value] : known)
                         if (static_cast<int>(value) == number) {
                             static_cast<T&>(c).*member = value;
                             return;
                         }
                 ctx.Fail(UnknownName(v, NamesOf(known)));
             }});
    }

    // A whole number within lo..hi.
    template <class T, class Owner>
    static void Ranged(FieldTable<T>& table, const char* name, int Owner::*member, int lo, int hi) {
        table.Defs().push_back(
            {name, [member, name, lo, hi](Component& c, const std::string& v, FieldContext& ctx) {
                 int number = 0;
                 FieldParse::Into(number, v, ctx);
                 if (number < lo || number > hi)
                     ctx.Fail(std::string(name) + " must lie within " + std::to_string(lo) + ".." +
                              std::to_string(hi) + ", not " + v);
                 static_cast<T&>(c).*member = number;
             }});
    }

    // Handlers separated by ';', each "Path:Method" or "Path:Method(object)".
    template <class T, class Owner>
    static void MethodList(FieldTable<T>& table, const char* name,
                           std::vector<MethodRef> Owner::*member) {
        table.Defs().push_back(
            {name, [member](Component& c, const std::string& v, FieldContext& ctx) {
                 ParseMethodList(static_cast<T&>(c).*member, v, ctx);
             }});
    }

    // Fills `out` once; the slots must not move afterwards (the path fixups point at them).
    static void ParseMethodList(std::vector<MethodRef>& out, const std::string& v,
                                FieldContext& ctx);

private:
    template <class E>
    static std::string NamesOf(const std::vector<std::pair<std::string, E>>& known) {
        std::string out;
        for (const auto& k : known) out += (out.empty() ? "" : ", ") + k.first;
        return out;
    }
    static std::string UnknownName(const std::string& value, const std::string& names);
};

}  // namespace vex
