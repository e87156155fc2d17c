#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Json.h"
#include "engine/resources/JsonTree.h"

/// Lists fields under their own names: `void Fields(Archive& ar) { RECORD_FIELDS(ar, Id, Name); }`
#define RECORD_FIELDS(archive, ...) (archive).FieldList(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

/// Carries one value to or from JSON. A record is a class with `void Fields(Archive&)`, which lists its
/// fields in file order for both directions. A field may be a bool, a number, an enumeration (stored as
/// its number), a text, a vector or colour, another record, a `std::vector`, `std::array`, `optional` or
/// `shared_ptr` of these (null when empty), or a class with `void Transfer(Archive&)` that stores itself
/// as one of them.
///
/// Reading leaves a field that the text lacks, or gives as null, as it was, and throws `JsonError` for a
/// value of the wrong kind or range.
class Archive {
public:
    bool Reading() const { return tree_ != nullptr; }
    /// While reading: whether the text has this field.
    bool Has(std::string_view name) const { return Member(name) != nullptr; }
    /// Refuses what is being read, naming the place.
    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!Reading()) {
            WriteName(name);
            Archive(*text_).Value(value);
        } else if (const Node* member = Member(name)) {
            Archive(*tree_, member, this, name).Value(value);
        }
    }

    template <class... T>
    void FieldList(std::string_view names, T&... values) {
        (Field(NextName(names), values), ...);
    }

    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Json& value);
    void Value(Vec2& value);
    void Value(Vec3& value);
    void Value(Color& value);
    void Value(Rect& value);

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Transfer(*this); }) {
            value.Transfer(*this);
        } else if (BeginObject()) {
            value.Fields(*this);
            End('}');
        }
    }

    template <class T>
    void Value(std::vector<T>& items) {
        if (IsNull()) return;
        const std::size_t count = BeginArray(items.size());
        if (Reading()) items = std::vector<T>(count);
        Items(items);
    }

    template <class T, std::size_t N>
    void Value(std::array<T, N>& items) {
        if (IsNull()) return;
        if (BeginArray(N) != N) Fail("wrong number of items");
        Items(items);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (Reading() && !IsNull() && !value) value.emplace();
        Nullable(value);
    }

    /// Reading makes a new record; it never writes into one that others hold.
    template <class T>
    void Value(std::shared_ptr<T>& value) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (Reading() && !IsNull()) value = std::make_shared<T>();
        }
        Nullable(value);
    }

    /// The JSON text of `value`, without white space.
    template <class T>
    static std::string Write(const T& value) {
        std::string text;
        Archive(text).Value(const_cast<T&>(value));  // One field list serves both ways; writing only reads.
        return text;
    }

    /// Fills `value` from the JSON text `json`. Throws `JsonError`, and may by then have filled a part of it.
    template <class T>
    static void Read(std::string json, T& value) {
        const JsonTree tree(std::move(json));
        Archive root(tree, &tree.Root(), nullptr, {});
        if (root.IsNull()) root.Fail("nothing to read");
        root.Value(value);
    }

private:
    using Node = JsonTree::Node;

    explicit Archive(std::string& text) : text_(&text) {}
    Archive(const JsonTree& tree, const Node* node, const Archive* parent, std::string_view name,
            std::size_t index = 0)
        : tree_(&tree), node_(node), parent_(parent), name_(name), index_(index) {}

    template <class Container>
    void Items(Container& items) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            if constexpr (std::same_as<typename Container::value_type, bool>) {
                bool item = items[index];
                Item(index).Value(item);
                items[index] = item;
            } else {
                Item(index).Value(items[index]);
            }
        }
        End(']');
    }

    template <class Holder>
    void Nullable(Holder& holder) {
        if (IsNull()) return;
        if (holder) {
            Value(*holder);
        } else if (!Reading()) {
            text_->append("null");
        }
    }

    static std::string_view NextName(std::string_view& names);
    bool IsNull() const;
    const Node* Member(std::string_view name) const;
    void WriteName(std::string_view name);
    bool BeginObject();
    std::size_t BeginArray(std::size_t countToWrite);
    Archive Item(std::size_t index);
    void End(char bracket);
    std::string Path() const;

    std::string* text_ = nullptr;
    const JsonTree* tree_ = nullptr;
    const Node* node_ = nullptr;
    const Archive* parent_ = nullptr;
    std::string_view name_;
    std::size_t index_ = 0;
};

template <class T>
std::string ToJson(const T& record) {
    return Archive::Write(record);
}

/// A new record filled from `text`. Throws `JsonError`.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Archive::Read(std::string(text), record);
    return record;
}

}  // namespace engine
