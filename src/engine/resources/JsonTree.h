#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON text parsed for reading records. Its values lie side by side in one array, and its texts point
/// into the source wherever they have no escapes, so that even a save of many thousand entries is read
/// with few allocations. It accepts what `Json::Parse` accepts: strict JSON in UTF-8, nested at most 64
/// deep. Of members with one name, the last counts.
class JsonTree {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Real, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        union {
            bool boolean;
            std::int64_t integer;   // Negative whole numbers
            std::uint64_t natural;  // Whole numbers from 0
            double real = 0;
        };
        std::string_view text;    // Of a string
        std::string_view key;     // Of a member of an object
        std::uint32_t first = 0;  // Of the children, into `children_`
        std::uint32_t count = 0;
        std::uint32_t begin = 0;  // In the source
        std::uint32_t end = 0;
    };

    /// Throws `JsonError`, naming line and column but never quoting the text.
    explicit JsonTree(std::string text);
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    const Node& Root() const { return nodes_.front(); }
    /// Of an array or object, by position.
    const Node& Child(const Node& node, std::size_t index) const {
        return nodes_[children_[node.first + index]];
    }
    /// Of an object; null when it has no such member.
    const Node* Member(const Node& node, std::string_view key) const;
    /// The text of a value as it stands in the source.
    std::string_view Source(const Node& node) const {
        return std::string_view(source_).substr(node.begin, node.end - node.begin);
    }

private:
    friend class JsonTreeParser;

    std::string source_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;
    std::deque<std::string> unescaped_;  // Texts that differ from their source
};

}  // namespace engine
