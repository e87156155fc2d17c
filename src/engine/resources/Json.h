#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Text that is no JSON, or JSON that does not fit its record. The message names the place.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value whose shape is not known beforehand. Members keep their order; copies are independent.
/// Data of a known shape is better served by a record (`Archive`).
class Json {
public:
    Json();
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(std::string value);
    static Json EmptyObject();
    static Json EmptyArray();
    /// Throws `JsonError`, also for nesting deeper than any of the game's data.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    // Each is empty for a value of another kind.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;
    /// Null when there is no such member.
    Json operator[](std::string_view key) const;

    Json& Set(const std::string& key, const Json& value);
    Json& Append(const Json& value);

    /// Without white space.
    std::string Dump() const;

private:
    explicit Json(std::shared_ptr<nlohmann::ordered_json> node) : node_(std::move(node)) {}
    Json Part(nlohmann::ordered_json& part) const {
        return Json(std::shared_ptr<nlohmann::ordered_json>(node_, &part));
    }
    nlohmann::ordered_json& Own();

    std::shared_ptr<nlohmann::ordered_json> node_;  // Shared until written to.
};

}  // namespace engine
