#pragma once

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads one of the game's XML data tables into plain records.
//
// Layout shared by every table: one UTF-8 document whose root element names the table (no
// namespace); each record is an element whose child elements are its members, matched by name
// in any order; a member that is a record is an element with that record's members inside; a
// list member is a wrapper element holding one item element per entry, in table order.
// Members are never attributes (attributes are ignored). Value forms: integer = 32-bit decimal,
// number = finite single-precision float with a point ("0.2", "-1", "1.5e2"), boolean = "true"
// or "false", text = the element's text (empty element = empty text). Whitespace around
// numbers and booleans is allowed. A member whose element is absent keeps the record's default.
//
// Strict: a value that does not parse, a member written twice, an element that names no
// member, an item of the wrong name, a text member holding elements, a missing or empty file,
// a file that is not well-formed and a wrong (or namespaced) root all throw vex::LoadError
// whose message starts with "<file>:<line>: " and names the element.
//
// Usage, for a table "Things" of records <Thing><ID/><Count/></Thing>:
//     TableReader reader = TableReader::Open("Data/Things", "ThingCollection");
//     reader.ReadRoot([&](TableReader::Element& root) {
//         root.List("Things", "Thing", [&](TableReader::Element& item) {
//             auto thing = std::make_shared<Thing>();
//             item.Read("ID", thing->ID);
//             item.Read("Count", thing->Count);
//             things.push_back(thing);
//         });
//     });
// Every loader also holds each record to the values the game can play (Element::Require):
// ids two digits and not repeated, no negative count, price, stat or wait, spawns on a lane
// of their level, the first three skills in their places, products paid in gems or stars.
// Parse into fresh records and swap them into the controller only after ReadRoot returns,
// so that a failed load leaves the previous records in place.
class TableReader {
public:
    // Loads the text resource `resourcePath` (no extension; the file is "<path>.xml" under a
    // resource root) and parses it.
    static TableReader Open(const std::string& resourcePath, const char* rootName);
    // Parses `text`; `fileName` only names it in messages.
    TableReader(std::string fileName, std::string text, const char* rootName);

    TableReader(TableReader&&) = default;
    TableReader& operator=(TableReader&&) = delete;
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    const std::string& FileName() const { return fileName_; }

    // One record element being read. Every child element of the record must be claimed by one
    // of the calls below before the callback that received the Element returns.
    class Element {
    public:
        void Read(const char* member, std::string& out);
        void Read(const char* member, int& out);
        void Read(const char* member, float& out);
        void Read(const char* member, bool& out);

        // A member that is itself a record: `read(Element&)` runs on its element when present.
        template <class F>
        void Record(const char* member, F&& read) {
            if (pugi::xml_node child = Claim(member)) reader_.ReadElement(child, read);
        }
        // A list member: `each(Element&)` runs on every `item` element of the wrapper, in order.
        template <class F>
        void List(const char* member, const char* item, F&& each) {
            pugi::xml_node wrapper = Claim(member);
            if (!wrapper) return;
            for (pugi::xml_node child : wrapper.children()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string_view(child.name()) != item)
                    reader_.Fail(child, "unexpected <" + std::string(child.name()) + "> in <" +
                                            wrapper.name() + ">, whose items are <" + item + ">");
                reader_.ReadElement(child, each);
            }
        }

        pugi::xml_node Node() const { return node_; }
        int Line() const { return reader_.LineOf(node_); }
        [[noreturn]] void Fail(const std::string& message) const { reader_.Fail(node_, message); }
        // Fails with MESSAGE at this record unless OK: the loaders hold every record to the
        // values the game can play. A malformed record is reported as such first.
        void Require(bool ok, const std::string& message) const {
            if (ok) return;
            CheckAllClaimed();
            Fail(message);
        }
        // As Require, reported at the line of MEMBER's element when the record has one (an
        // absent member, which reads as 0 or empty, at the record's).
        void RequireMember(const char* member, bool ok, const std::string& message) const {
            if (ok) return;
            CheckAllClaimed();
            pugi::xml_node at = node_.child(member);
            reader_.Fail(at ? at : node_, message);
        }
        // The id of this record must be two digits ("01" ...) and not seen before in SEEN.
        void RequireId(const std::string& id, std::set<std::string>& seen) const;

    private:
        friend class TableReader;
        Element(const TableReader& reader, pugi::xml_node node) : reader_(reader), node_(node) {}
        // The child element `member`, or none; remembers the name for CheckAllClaimed.
        pugi::xml_node Claim(const char* member);
        // The trimmed text of a value member; false when the member is absent.
        bool Scalar(const char* member, std::string& text, pugi::xml_node& where);
        void CheckAllClaimed() const;

        const TableReader& reader_;
        pugi::xml_node node_;
        std::vector<std::string> claimed_;
    };

    // Runs `read(Element&)` on the root element.
    template <class F>
    void ReadRoot(F&& read) const {
        ReadElement(doc_->document_element(), read);
    }

    // 1-based line of `node` in the file.
    int LineOf(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

private:
    template <class F>
    void ReadElement(pugi::xml_node node, F& read) const {
        Element element(*this, node);
        read(element);
        element.CheckAllClaimed();
    }
    int LineAtOffset(std::ptrdiff_t offset) const;
    [[noreturn]] void FailAt(int line, const std::string& message) const;

    std::string fileName_;
    std::string text_;
    // Held by pointer so the reader can be moved out of Open.
    std::unique_ptr<pugi::xml_document> doc_;
};
