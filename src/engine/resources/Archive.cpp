#include "engine/resources/Archive.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class Number>
void AppendNumber(std::string& text, Number value) {
    std::array<char, 32> digits;
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

/// JSON has no infinity and no NaN; writing one would make the whole text unreadable.
template <class Real>
Real Finite(Real value) {
    using Limits = std::numeric_limits<Real>;
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

}  // namespace

void Archive::Value(bool& value) {
    if (!Reading()) {
        text_->append(value ? "true" : "false");
    } else if (!IsNull()) {
        if (!node_->is_boolean()) Fail("expected true or false");
        value = node_->get<bool>();
    }
}

void Archive::Value(int& value) {
    std::int64_t wide = value;
    Value(wide);
    if (!std::in_range<int>(wide)) Fail("number out of range");
    value = static_cast<int>(wide);
}

void Archive::Value(std::int64_t& value) {
    if (!Reading()) return AppendNumber(*text_, value);
    if (IsNull()) return;
    if (node_->is_number_float()) {
        const double number = node_->get<double>();
        if (number != std::trunc(number) || std::abs(number) > 9e15) Fail("expected a whole number");
    } else if (!node_->is_number_integer()) {
        Fail("expected a whole number");
    } else if (node_->is_number_unsigned() && !std::in_range<std::int64_t>(node_->get<std::uint64_t>())) {
        Fail("number out of range");
    }
    value = node_->get<std::int64_t>();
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
    if (!node_->is_number()) Fail("expected a number");
    value = node_->get<double>();
}

void Archive::Value(std::string& value) {
    if (!Reading()) {
        text_->append(Json(value).Dump());
    } else if (!IsNull()) {
        if (!node_->is_string()) Fail("expected a text");
        value = node_->get<std::string>();
    }
}

void Archive::Value(Json& value) {
    if (Reading()) {
        value = Json(std::make_shared<Node>(*node_));
    } else {
        text_->append(value.Dump());
    }
}

void Archive::Value(Vec2& value) {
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
    return parent_->Path() + (name_.empty() ? "[" + std::to_string(index_) + "]" : "." + std::string(name_));
}

std::string_view Archive::NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

bool Archive::IsNull() const {
    return Reading() && node_->is_null();
}

const Archive::Node* Archive::Member(std::string_view name) const {
    if (!Reading() || !node_->is_object()) return nullptr;
    for (const auto& [key, value] : node_->get_ref<const Node::object_t&>()) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Archive::WriteName(std::string_view name) {
    if (text_->back() != '{') text_->push_back(',');
    text_->append("\"").append(name).append("\":");
}

bool Archive::BeginObject() {
    if (!Reading()) {
        text_->push_back('{');
        return true;
    }
    if (!IsNull() && !node_->is_object()) Fail("expected an object");
    return !IsNull();
}

std::size_t Archive::BeginArray(std::size_t countToWrite) {
    if (!Reading()) {
        text_->push_back('[');
        return countToWrite;
    }
    if (!node_->is_array()) Fail("expected an array");
    return node_->size();
}

Archive Archive::Item(std::size_t index) {
    if (Reading()) return {&(*node_)[index], this, {}, index};
    if (index > 0) text_->push_back(',');
    return Archive(*text_);
}

void Archive::End(char bracket) {
    if (!Reading()) text_->push_back(bracket);
}

}  // namespace engine
