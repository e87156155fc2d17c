/*
 * Converts values to and from JSON through one set of `Value` overloads, with `Reading()` choosing
 * the direction on each call. Writing appends to the text behind `text_`, which the archives made
 * by `Item` share, so the order of calls is the order of the output. Reading takes from `node_` in
 * the parsed tree, and a mismatch ends in `Fail`, which throws with the path built from the chain
 * of parents. Objects and arrays are opened by `BeginObject` or `BeginArray` and closed by `End`.
 */
#include "engine/resources/Archive.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

template <class Number>
void AppendNumber(std::string& text, Number value) {
    std::array<char, 32> digits;
    // `to_chars` writes no terminating zero, so the pointer it returns marks the end. The longest
    // 64-bit integer takes 20 characters and the shortest exact form of a double at most 24, so 32
    // are enough.
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

/// JSON has no infinity and no NaN; writing one would make the whole text unreadable.
template <class Real>
Real Finite(Real value) {
    using Limits = std::numeric_limits<Real>;
    // NaN is tested first because `clamp` would hand it back unchanged. An infinity becomes the
    // largest finite value of its sign.
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

/// Plain ASCII as it stands; anything that needs escaping or checking takes the long way.
void AppendText(std::string& text, const std::string& value) {
    // An empty text counts as plain and is written as two quotes.
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= 0x20 && c != '"' && c != '\\'; });
    if (plain) {
        text.append(1, '"').append(value).append(1, '"');
    } else {
        text.append(Json(value).Dump());
    }
}

}  // namespace

// A null leaves the value as it was, so a default set beforehand survives; the overloads for
// numbers and texts do the same.
void Archive::Value(bool& value) {
    if (!Reading()) {
        text_->append(value ? "true" : "false");
    } else if (!IsNull()) {
        if (node_->kind != JsonTree::Kind::Bool) Fail("expected true or false");
        value = node_->boolean;
    }
}

void Archive::Value(int& value) {
    // Starting from the present value lets a null pass through the wider overload and come back
    // unchanged.
    std::int64_t wide = value;
    Value(wide);
    if (!std::in_range<int>(wide)) Fail("number out of range");
    value = static_cast<int>(wide);
}

void Archive::Value(std::int64_t& value) {
    if (!Reading()) return AppendNumber(*text_, value);
    if (IsNull()) return;
    switch (node_->kind) {
        case JsonTree::Kind::Integer: value = node_->integer; return;
        case JsonTree::Kind::Unsigned:
            if (!std::in_range<std::int64_t>(node_->natural)) Fail("number out of range");
            value = static_cast<std::int64_t>(node_->natural);
            return;
        case JsonTree::Kind::Real:
            // 3.0 is read as 3, while 3.5 fails. Up to 9e15, just below 2^53, a double still holds
            // every whole number exactly.
            if (node_->real != std::trunc(node_->real) || std::abs(node_->real) > 9e15) {
                Fail("expected a whole number");
            }
            value = static_cast<std::int64_t>(node_->real);
            return;
        default: Fail("expected a whole number");
    }
}

void Archive::Value(float& value) {
    if (!Reading()) return AppendNumber(*text_, Finite(value));
    double wide = value;
    Value(wide);
    value = Finite(static_cast<float>(wide));
}

void Archive::Value(double& value) {
    if (!Reading()) return AppendNumber(*text_, Finite(value));
    if (IsNull()) return;
    switch (node_->kind) {
        case JsonTree::Kind::Integer: value = static_cast<double>(node_->integer); return;
        case JsonTree::Kind::Unsigned: value = static_cast<double>(node_->natural); return;
        case JsonTree::Kind::Real: value = node_->real; return;
        default: Fail("expected a number");
    }
}

void Archive::Value(std::string& value) {
    if (!Reading()) {
        AppendText(*text_, value);
    } else if (!IsNull()) {
        if (node_->kind != JsonTree::Kind::String) Fail("expected a text");
        value = node_->text;
    }
}

void Archive::Value(Json& value) {
    if (Reading()) {
        // Null gets no special treatment here: its source is parsed like that of any other value.
        value = Json::Parse(tree_->Source(*node_));
    } else {
        text_->append(value.Dump());
    }
}

void Archive::Value(Vec2& value) {
    // False means a null was read, so the vector keeps its contents.
    if (!BeginObject()) return;
    FieldList("x, y", value.x, value.y);
    End('}');
}

void Archive::Value(Vec3& value) {
    if (!BeginObject()) return;
    FieldList("x, y, z", value.x, value.y, value.z);
    End('}');
}

void Archive::Value(Color& value) {
    if (!BeginObject()) return;
    FieldList("r, g, b, a", value.r, value.g, value.b, value.a);
    End('}');
}

void Archive::Value(Rect& value) {
    if (!BeginObject()) return;
    FieldList("x, y, width, height", value.x, value.y, value.width, value.height);
    End('}');
}

void Archive::Fail(std::string_view problem) const {
    throw JsonError("at " + Path() + ": " + std::string(problem));
}

std::string Archive::Path() const {
    if (!parent_) return "$";
    // An archive without a name is shown by its index, which gives paths such as `$.items[2].x`.
    return parent_->Path() + (name_.empty() ? "[" + std::to_string(index_) + "]" : "." + std::string(name_));
}

// Takes the first name off the front of `names`: "x, y" gives "x" and leaves ", y", the next call
// gives "y", and one more gives an empty name. The result points into the caller's characters, so
// they must outlive it.
std::string_view Archive::NextName(std::string_view& names) {
    // By hand: the library's searches for one of a set look up each character in the set.
    const auto separator = [](char c) { return c == ',' || c == ' '; };
    std::size_t start = 0;
    while (start < names.size() && separator(names[start])) ++start;
    std::size_t end = start;
    while (end < names.size() && !separator(names[end])) ++end;
    const std::string_view name = names.substr(start, end - start);
    names.remove_prefix(end);
    return name;
}

bool Archive::IsNull() const {
    return Reading() && node_->kind == JsonTree::Kind::Null;
}

const Archive::Node* Archive::Member(std::string_view name) const {
    if (!Reading() || node_->kind != JsonTree::Kind::Object) return nullptr;
    return tree_->Member(*node_, name);
}

void Archive::WriteName(std::string_view name) {
    // Only the first field directly follows the opening brace, so no count of fields is needed.
    // The name goes in unescaped and must not hold quotes or backslashes.
    if (text_->back() != '{') text_->push_back(',');
    text_->append("\"").append(name).append("\":");
}

bool Archive::BeginObject() {
    if (!Reading()) {
        text_->push_back('{');
        return true;
    }
    if (!IsNull() && node_->kind != JsonTree::Kind::Object) Fail("expected an object");
    return !IsNull();
}

std::size_t Archive::BeginArray(std::size_t countToWrite) {
    if (!Reading()) {
        text_->push_back('[');
        return countToWrite;
    }
    // Unlike an object, an array may not be null.
    if (node_->kind != JsonTree::Kind::Array) Fail("expected an array");
    return node_->count;
}

Archive Archive::Item(std::size_t index) {
    if (Reading()) return {*tree_, &tree_->Child(*node_, index), this, {}, index};
    // The comma depends on the index alone, so when writing, items must be requested once each, in
    // order from 0.
    if (index > 0) text_->push_back(',');
    return Archive(*text_);
}

void Archive::End(char bracket) {
    if (!Reading()) text_->push_back(bracket);
}

}  // namespace engine
