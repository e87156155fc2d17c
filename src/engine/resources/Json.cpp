/*
 * Wraps an ordered library value in a shared pointer, so copying a `Json` costs only a pointer
 * copy. Parsing checks the nesting first and then turns the library's exceptions into `JsonError`.
 * Reads hand out parts that point into the same tree, and `Set` and `Append` go through `Own`,
 * which clones a shared node before it is changed.
 */
#include "engine/resources/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Node = nlohmann::ordered_json;

// Copying and writing a value recurse, so hostile nesting must not get in.
void CheckDepth(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        // Skips the escaped character, so that in `"a\"["` the inner quote does not end the text
        // and the bracket is not counted.
        if (inString && c == '\\') ++index;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > kMaxDepth) throw JsonError("nested too deeply");
    }
}

}  // namespace

Json::Json() : node_(std::make_shared<Node>()) {}
Json::Json(bool value) : node_(std::make_shared<Node>(value)) {}
Json::Json(std::int64_t value) : node_(std::make_shared<Node>(value)) {}
Json::Json(double value) : node_(std::make_shared<Node>(value)) {}
Json::Json(std::string value) : node_(std::make_shared<Node>(std::move(value))) {}

Json Json::EmptyObject() {
    return Json(std::make_shared<Node>(Node::object()));
}

Json Json::EmptyArray() {
    return Json(std::make_shared<Node>(Node::array()));
}

Json Json::Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Json(std::make_shared<Node>(Node::parse(text)));
    } catch (const Node::exception& failure) {
        // The library's message goes on to quote the text, which may hold a secret.
        const std::string message = failure.what();
        // Cuts "[id] syntax error; last read: 'x'" down to "syntax error". Without a "last read"
        // part the count is huge and `substr` stops at the end.
        const std::size_t start = message.find("] ") + 2;
        throw JsonError(message.substr(start, message.find("; last read") - start));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool Json::IsNull() const {
    return node_->is_null();
}

bool Json::IsObject() const {
    return node_->is_object();
}

bool Json::IsArray() const {
    return node_->is_array();
}

std::optional<bool> Json::AsBool() const {
    return node_->is_boolean() ? std::optional(node_->get<bool>()) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    // Reading 9223372036854775808 as signed would wrap to a negative number, so it counts as no
    // integer.
    if (node_->is_number_unsigned() && !std::in_range<std::int64_t>(node_->get<std::uint64_t>()))
        return std::nullopt;
    return node_->is_number_integer() ? std::optional(node_->get<std::int64_t>()) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    return node_->is_number() ? std::optional(node_->get<double>()) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return node_->is_string() ? std::optional(node_->get<std::string>()) : std::nullopt;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    // An item shares ownership of the whole tree, so it stays valid after this value is gone.
    for (Node& item : *node_) items.push_back(Part(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    for (auto& [key, value] : node_->get_ref<Node::object_t&>()) members.emplace_back(key, Part(value));
    return members;
}

Json Json::operator[](std::string_view key) const {
    // `find` gives `end()` on anything but an object, so lookups can be chained through missing
    // members.
    const auto found = node_->find(std::string(key));
    return found == node_->end() ? Json() : Part(*found);
}

Node& Json::Own() {
    // For a part, `*node_` is that part alone, so only its subtree is cloned and the tree it came
    // from stays unchanged.
    if (node_.use_count() > 1) node_ = std::make_shared<Node>(*node_);
    return *node_;
}

Json& Json::Set(const std::string& key, const Json& value) {
    // Copied before writing, because `value` may be this very object and would otherwise contain
    // the new member.
    Node copy = *value.node_;
    Own()[key] = std::move(copy);
    return *this;
}

Json& Json::Append(const Json& value) {
    Node copy = *value.node_;
    Own().push_back(std::move(copy));
    return *this;
}

std::string Json::Dump() const {
    // Keeps UTF-8 unescaped, and replaces malformed bytes instead of throwing.
    return node_->dump(-1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace engine
