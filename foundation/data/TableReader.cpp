/*
 * Turns a table file into checked values and reports problems as a LoadError carrying file name
 * and line. Open finds and reads the file, and the constructor parses it and checks its root
 * element. Element then reads members by name: each Read goes through Scalar, which goes through
 * Claim, and Claim notes every name asked for. CheckAllClaimed compares those notes with the
 * children present, so a misspelt member is an error and not a silently kept default. The source
 * text is kept beside the parsed document because line numbers are counted from it.
 */
#include "foundation/data/TableReader.h"

#include <cctype>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Concat.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"

namespace {

std::string_view TrimXmlSpace(std::string_view v) {
    const char* space = " \t\r\n";
    size_t first = v.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = v.find_last_not_of(space);
    return v.substr(first, last - first + 1);
}

std::string Quoted(std::string_view v) {
    return vex::Concat({"\"", v, "\""});
}

}  // namespace

TableReader TableReader::Open(const std::string& resourcePath, const char* rootName) {
    std::string shown = resourcePath + ".xml";
    std::optional<std::string> file = vex::Resources::Resolve(resourcePath, {".xml"});
    if (!file) throw vex::LoadError(shown + ":0: no such resource");
    std::ifstream in(*file, std::ios::binary);
    if (!in) throw vex::LoadError(*file + ":0: cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return TableReader(*file, text.str(), rootName);
}

TableReader::TableReader(std::string fileName, std::string text, const char* rootName)
    : fileName_(std::move(fileName)),
      text_(std::move(text)),
      doc_(std::make_unique<pugi::xml_document>()) {
    if (TrimXmlSpace(text_).empty()) FailAt(1, "the file holds no text");
    // load_buffer parses a private copy and leaves text_ unchanged, so offsets reported by the
    // parser can be looked up in it. Naming the encoding skips the parser's guess.
    pugi::xml_parse_result result =
        doc_->load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        FailAt(LineAtOffset(result.offset),
               std::string("not well-formed XML: ") + result.description());
    pugi::xml_node root;
    // pugixml accepts several top-level elements, so the single root has to be checked here. Nodes
    // of other kinds are passed over.
    for (pugi::xml_node child : doc_->children()) {
        if (child.type() != pugi::node_element) continue;
        if (root) Fail(child, "a second root element <" + std::string(child.name()) + ">");
        root = child;
    }
    if (!root) FailAt(1, "no root element");
    if (std::string_view(root.name()) != rootName)
        Fail(root,
             "the root element is <" + std::string(root.name()) + ">, not <" + rootName + ">");
    // Only a non-empty default namespace is refused; a prefixed declaration such as xmlns:xsi has
    // a different attribute name and passes.
    if (pugi::xml_attribute ns = root.attribute("xmlns"); ns && *ns.value())
        Fail(root, "the root element <" + std::string(rootName) + "> is in the namespace " +
                       Quoted(ns.value()) + "; table files use none");
}

int TableReader::LineAtOffset(std::ptrdiff_t offset) const {
    size_t end = std::min(text_.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
}

int TableReader::LineOf(pugi::xml_node node) const {
    return LineAtOffset(node.offset_debug());
}

void TableReader::FailAt(int line, const std::string& message) const {
    throw vex::LoadError(fileName_ + ":" + std::to_string(line) + ": " + message);
}

void TableReader::Fail(pugi::xml_node node, const std::string& message) const {
    FailAt(LineOf(node), message);
}

pugi::xml_node TableReader::Element::Claim(const char* member) {
    // The name is noted even when no such child exists. A repeated member fails at its second
    // occurrence, so the reported line points at the duplicate.
    claimed_.emplace_back(member);
    pugi::xml_node found;
    for (pugi::xml_node child : node_.children(member)) {
        if (found)
            reader_.Fail(child,
                         vex::Concat({"<", member, "> appears twice in <", node_.name(), ">"}));
        found = child;
    }
    return found;
}

// Meaningful only after all reads of this element, since a member not yet asked for counts as
// unknown. Only child elements are examined; text between them is ignored.
void TableReader::Element::CheckAllClaimed() const {
    for (pugi::xml_node child : node_.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::find(claimed_.begin(), claimed_.end(), child.name()) == claimed_.end())
            reader_.Fail(child,
                         vex::Concat({"<", node_.name(), "> has no member <", child.name(), ">"}));
    }
}

bool TableReader::Element::Scalar(const char* member, std::string& text, pugi::xml_node& where) {
    where = Claim(member);
    // False means the member is absent, and the Read overloads then leave the caller's value,
    // normally a default, as it was. An element that is present but empty returns true with empty
    // text.
    if (!where) return false;
    text.clear();
    // A value may be split over several text and CDATA nodes, for example around a comment, so the
    // parts are joined: 1 followed by a CDATA section holding 2 reads as 12.
    for (pugi::xml_node part : where.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_element)
            reader_.Fail(part,
                         vex::Concat({"<", member, "> of <", node_.name(), "> holds the element <",
                                      part.name(), ">; a value was expected"}));
    }
    return true;
}

void TableReader::Element::RequireId(const std::string& id, std::set<std::string>& seen) const {
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // bytes outside ASCII can be. "07" passes and "7" fails; string reads are not trimmed, so a
    // space around the digits fails too.
    Require(id.size() == 2 && std::isdigit(static_cast<unsigned char>(id[0])) &&
                std::isdigit(static_cast<unsigned char>(id[1])),
            "the id \"" + id + "\" is not two digits");
    Require(seen.insert(id).second, "the id \"" + id + "\" is used twice");
}

void TableReader::Element::Read(const char* member, std::string& out) {
    std::string text;
    pugi::xml_node where;
    if (Scalar(member, text, where)) out = std::move(text);
}

void TableReader::Element::Read(const char* member, int& out) {
    std::string text;
    pugi::xml_node where;
    if (!Scalar(member, text, where)) return;
    std::string value(TrimXmlSpace(text));
    if (!vex::FieldParse::ParseInt(value, out))
        reader_.Fail(where, vex::Concat({"<", member, "> of <", node_.name(), ">: ", Quoted(value),
                                         " is not a 32-bit whole number"}));
}

void TableReader::Element::Read(const char* member, float& out) {
    std::string text;
    pugi::xml_node where;
    if (!Scalar(member, text, where)) return;
    std::string value(TrimXmlSpace(text));
    // Parsed into a local so that an infinity or NaN accepted by the parser is rejected before it
    // can reach the caller's field.
    float parsed = 0;
    if (!vex::FieldParse::ParseFloat(value, parsed) || !std::isfinite(parsed))
        reader_.Fail(where, vex::Concat({"<", member, "> of <", node_.name(), ">: ", Quoted(value),
                                         " is not a number"}));
    out = parsed;
}

void TableReader::Element::Read(const char* member, bool& out) {
    std::string text;
    pugi::xml_node where;
    if (!Scalar(member, text, where)) return;
    std::string_view value = TrimXmlSpace(text);
    // The match is exact after trimming, so "True" and "1" are errors.
    if (value == "true")
        out = true;
    else if (value == "false")
        out = false;
    else
        reader_.Fail(where, vex::Concat({"<", member, "> of <", node_.name(), ">: ", Quoted(value),
                                         " is neither true nor false"}));
}
