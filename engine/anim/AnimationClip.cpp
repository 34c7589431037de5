/*
 * Reads animation clips from XML and answers how many keys have been crossed by a given clip time.
 * Load looks in a process-wide cache, then resolves and reads the file and hands its text to
 * Parse, which either returns a complete clip or throws LoadError. Parse guarantees at least one
 * key, strictly increasing key times within the clip, and a length of at least kMinLength.
 * CrossingsUpTo and CrossingTime rely on these: one searches the sorted keys, the other divides by
 * their number.
 */
#include "engine/anim/AnimationClip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"

namespace vex {
namespace {

std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

class LineTable {
public:
    explicit LineTable(const std::string& text) {
        starts_.push_back(0);
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts_.push_back(i + 1);
    }
    int At(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        return int(std::upper_bound(starts_.begin(), starts_.end(), size_t(offset)) -
                   starts_.begin());
    }

private:
    std::vector<size_t> starts_;
};

bool ParseSeconds(const char* text, double& out) {
    return FieldParse::ParseDouble(text, out);
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const std::string& text,
                                                          const std::string& label) {
    LineTable lines(text);
    // Always throws, so the code after a failed check runs only on good input.
    auto fail = [&](ptrdiff_t offset, const std::string& message) {
        throw LoadError(label + ":" + std::to_string(lines.At(offset)) + ": " + message);
    };
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) fail(parsed.offset, parsed.description());

    auto clip = std::make_shared<AnimationClip>();
    clip->label_ = label;
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "Clip")
        fail(root.offset_debug(),
             std::string("the root element must be <Clip>, found <") + root.name() + ">");
    bool hasLength = false;
    for (pugi::xml_attribute a : root.attributes()) {
        std::string name = a.name();
        if (name == "length") {
            // Written as a negated >= so that a NaN, which fails every comparison, is refused as
            // well.
            if (!ParseSeconds(a.value(), clip->length_) || !(clip->length_ >= kMinLength))
                fail(root.offset_debug(),
                     std::string("length must be seconds above 0 (at least 0.001), not \"") +
                         a.value() + "\"");
            hasLength = true;
        } else if (name == "loop") {
            std::string v = a.value();
            if (v != "true" && v != "false")
                fail(root.offset_debug(), "loop must be true or false, not \"" + v + "\"");
            clip->loop_ = v == "true";
        } else {
            fail(root.offset_debug(), "unknown attribute \"" + name + "\" on <Clip>");
        }
    }
    if (!hasLength) fail(root.offset_debug(), "<Clip> needs a length");

    // Has to follow the root's attributes, since key times are checked against length_.
    for (pugi::xml_node node : root.children()) {
        if (node.type() == pugi::node_comment) continue;
        // Under parse_default, blank space between elements makes no node, so indentation passes;
        // real text arrives as a character-data node and is refused here.
        if (node.type() != pugi::node_element)
            fail(node.offset_debug(), "only <Key> elements belong in a <Clip>");
        if (std::string(node.name()) != "Key")
            fail(node.offset_debug(), std::string("expected <Key>, found <") + node.name() + ">");
        Key key;
        bool hasTime = false, hasSprite = false;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string name = a.name();
            if (name == "time") {
                if (!ParseSeconds(a.value(), key.time))
                    fail(node.offset_debug(),
                         std::string("time must be seconds, not \"") + a.value() + "\"");
                hasTime = true;
            } else if (name == "sprite") {
                key.sprite = a.value();
                if (!Resources::IsSafePath(key.sprite))
                    fail(node.offset_debug(),
                         "sprite must be a relative resource path, not \"" + key.sprite + "\"");
                hasSprite = true;
            } else {
                fail(node.offset_debug(), "unknown attribute \"" + name + "\" on <Key>");
            }
        }
        if (!hasTime || !hasSprite) fail(node.offset_debug(), "<Key> needs a time and a sprite");
        // Both ends are allowed: a key may sit exactly at the clip's length.
        if (key.time < 0 || key.time > clip->length_)
            fail(node.offset_debug(), "key time " + std::string(node.attribute("time").value()) +
                                          " lies outside the clip's length");
        // Equal times fail too. The binary search in CrossingsUpTo needs this order.
        if (!clip->keys_.empty() && !(key.time > clip->keys_.back().time))
            fail(node.offset_debug(), "key times must increase");
        clip->keys_.push_back(std::move(key));
    }
    if (clip->keys_.empty()) fail(root.offset_debug(), "a <Clip> needs at least one <Key>");
    return clip;
}

// The cache is keyed by the path as asked for, so a change on disk goes unseen until ClearCache.
// Neither a missing file nor a malformed one is stored, so the next call tries again.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resources::Resolve(path, {".xml"});
    if (!file) return nullptr;
    // Binary mode keeps the bytes as they are on disk, so parse offsets match the file's lines.
    std::ifstream in(*file, std::ios::binary);
    if (!in) throw LoadError(*file + ":0: cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    auto clip = Parse(text.str(), *file);
    cache[path] = clip;
    return clip;
}

void AnimationClip::ClearCache() {
    // Clips already handed out live on through their shared pointers.
    Cache().clear();
}

uint64_t AnimationClip::CrossingsUpTo(double t) const {
    if (t < 0) return 0;
    // upper_bound counts a key whose time equals `local` as crossed; lower_bound would leave it
    // out until later.
    auto upTo = [&](double local) {
        return uint64_t(std::upper_bound(keys_.begin(), keys_.end(), local,
                                         [](double v, const Key& k) { return v < k.time; }) -
                        keys_.begin());
    };
    if (!loop_) return upTo(std::min(t, length_));
    // Saturates far beyond any real play (2^52 cycles), where the count would overflow.
    constexpr double kMaxCycles = 4503599627370496.0;
    double cycles = std::min(std::floor(t / length_), kMaxCycles);
    // Whole cycles cross every key once, then the rest of t is searched. With length 1, keys at 0
    // and 0.5 and t = 2.25, that is 2 * 2 + 1 = 5.
    return uint64_t(cycles) * keys_.size() + upTo(t - cycles * length_);
}

double AnimationClip::CrossingTime(uint64_t k) const {
    if (k == 0 || keys_.empty()) return 0;
    const uint64_t n = keys_.size();
    if (!loop_) return k <= n ? keys_[k - 1].time : std::numeric_limits<double>::infinity();
    // k counts from 1, hence the k - 1. With length 1 and keys at 0 and 0.5, crossing 4 gives
    // cycle 3 / 2 = 1 and key 3 % 2 = 1, so 1.5.
    return double((k - 1) / n) * length_ + keys_[(k - 1) % n].time;
}

}  // namespace vex
