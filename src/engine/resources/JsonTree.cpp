/*
 * Parses a JSON text in one pass into flat arrays that refer to each other by index. The
 * constructor checks the length, reserves room and runs the parser, which appends a node for a
 * value before those of its children, so the root is node 0. Child indexes wait on a shared stack
 * until their container closes and are then copied out as one run. A syntax error throws out of
 * the constructor, so no half-filled tree is left to use. `Member` later searches such a run.
 */
#include "engine/resources/JsonTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/resources/Json.h"

namespace engine {

/// Recursive descent over the source, filling the tree's arrays.
class JsonTreeParser {
public:
    // `text_` views the tree's own source, and so do the texts and keys stored in the nodes;
    // `source_` must not change once parsing has begun.
    explicit JsonTreeParser(JsonTree& tree) : tree_(tree), text_(tree.source_) {}

    void Document() {
        // Steps over a byte order mark. Offsets still count from the start of the source, as
        // `Source` needs.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        SkipSpace();
        Value(0);
        SkipSpace();
        if (at_ != text_.size()) Fail("more after the end");
    }

private:
    // Must equal the limit in `Json.cpp`, or the two readers would accept different texts.
    static constexpr int kMaxDepth = 64;

    [[noreturn]] void Fail(std::string_view problem) const {
        const std::string_view before = text_.substr(0, std::min(at_, text_.size()));
        const auto line = std::ranges::count(before, '\n') + 1;
        const auto lineStart = before.rfind('\n');
        const auto column = before.size() - (lineStart == before.npos ? 0 : lineStart + 1) + 1;
        throw JsonError(fmt::format("syntax error at line {}, column {}: {}", line, column, problem));
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    // The zero at the end matches no token, so callers can compare without checking bounds first.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    void SkipSpace() {
        while (!AtEnd() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    void Expect(char c, std::string_view problem) {
        if (Peek() != c) Fail(problem);
        ++at_;
    }

    /// Appends the value at the cursor and returns its index.
    std::uint32_t Value(int depth) {
        if (AtEnd()) Fail("unexpected end of input");
        // An index rather than a reference, since parsing children may reallocate `nodes_`.
        const auto index = static_cast<std::uint32_t>(tree_.nodes_.size());
        tree_.nodes_.emplace_back();
        Node().begin = static_cast<std::uint32_t>(at_);
        switch (text_[at_]) {
            case '{': Container(index, depth, '}'); break;
            case '[': Container(index, depth, ']'); break;
            case '"': {
                const std::string_view text = String();
                Node(index).kind = JsonTree::Kind::String;
                Node(index).text = text;
                break;
            }
            case 't': Literal(index, "true", JsonTree::Kind::Bool, true); break;
            case 'f': Literal(index, "false", JsonTree::Kind::Bool, false); break;
            case 'n': Literal(index, "null", JsonTree::Kind::Null, false); break;
            // Other characters land here too, so a stray letter is reported by `Number` as an
            // invalid literal.
            default: Number(index);
        }
        // Begin and end enclose the exact source: in `[1, 23]` the second item has 4 and 6.
        Node(index).end = static_cast<std::uint32_t>(at_);
        return index;
    }

    // Means the new value only straight after `emplace_back`; once children are parsed, use the
    // index.
    JsonTree::Node& Node() { return tree_.nodes_.back(); }
    JsonTree::Node& Node(std::uint32_t index) { return tree_.nodes_[index]; }

    void Literal(std::uint32_t index, std::string_view word, JsonTree::Kind kind, bool value) {
        // Only the word itself is compared. In `truex` the x is left for the caller, which finds
        // no comma, bracket or end there.
        if (text_.substr(at_, word.size()) != word) Fail("invalid literal");
        at_ += word.size();
        Node(index).kind = kind;
        Node(index).boolean = value;
    }

    void Container(std::uint32_t index, int depth, char close) {
        // `depth` counts the containers already open, so the 64th level enters with 63 and the
        // next one fails.
        if (depth + 1 > kMaxDepth) Fail("nested too deeply");
        const bool object = close == '}';
        ++at_;
        // Entries below the mark belong to the enclosing containers and must be left alone.
        const std::size_t mark = pending_.size();
        SkipSpace();
        // An empty container is recognised only here. After a comma the loop demands another
        // member or item, which refuses a trailing comma.
        if (Peek() == close) {
            ++at_;
        } else {
            for (;;) {
                std::string_view key;
                if (object) {
                    if (Peek() != '"') Fail("expected a member name");
                    key = String();
                    SkipSpace();
                    Expect(':', "expected ':'");
                    SkipSpace();
                }
                const std::uint32_t child = Value(depth + 1);
                // Set afterwards, because the child's node does not exist until `Value` returns.
                Node(child).key = key;
                pending_.push_back(child);
                SkipSpace();
                if (Peek() == close) {
                    ++at_;
                    break;
                }
                Expect(',', object ? "expected ',' or '}'" : "expected ',' or ']'");
                SkipSpace();
            }
        }
        JsonTree::Node& node = Node(index);
        node.kind = object ? JsonTree::Kind::Object : JsonTree::Kind::Array;
        // Inner containers close first. For `[1,[2,3]]` the inner array stores nodes 3 and 4 with
        // `first` 0, then the outer one stores nodes 1 and 2 with `first` 2, so `children_` ends
        // as 3, 4, 1, 2.
        node.first = static_cast<std::uint32_t>(tree_.children_.size());
        node.count = static_cast<std::uint32_t>(pending_.size() - mark);
        tree_.children_.insert(tree_.children_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark),
                               pending_.end());
        pending_.resize(mark);
    }

    /// A string at the cursor. Points into the source unless it has escapes.
    std::string_view String() {
        ++at_;
        const std::size_t start = at_;
        std::string* unescaped = nullptr;
        for (;;) {
            if (AtEnd()) Fail("unterminated text");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') break;
            if (c < 0x20) Fail("control character in a text");
            if (c == '\\') {
                // The first escape copies the plain text before it; later pieces are appended. The
                // texts live in a deque because growing it at the end leaves earlier ones in
                // place, and nodes hold views of them.
                if (!unescaped) unescaped = &tree_.unescaped_.emplace_back(text_.substr(start, at_ - start));
                Escape(*unescaped);
            } else {
                const std::size_t from = at_;
                at_ += c < 0x80 ? 1 : Utf8Length();
                if (unescaped) unescaped->append(text_.substr(from, at_ - from));
            }
        }
        const std::string_view text =
            unescaped ? std::string_view(*unescaped) : text_.substr(start, at_ - start);
        ++at_;
        return text;
    }

    /// The length of the well-formed UTF-8 sequence at the cursor.
    std::size_t Utf8Length() const {
        const auto byte = [&](std::size_t offset) {
            // Zero past the end is no valid following byte, so a sequence cut short is refused.
            return at_ + offset < text_.size() ? static_cast<unsigned char>(text_[at_ + offset]) : 0u;
        };
        const unsigned lead = byte(0);
        // Bounds for the second byte. The special leads narrow them to refuse overlong forms (E0,
        // F0), surrogates (ED) and codes above 0x10FFFF (F4).
        unsigned low = 0x80;
        unsigned high = 0xBF;
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail("invalid UTF-8");
        }
        if (byte(1) < low || byte(1) > high) Fail("invalid UTF-8");
        for (std::size_t offset = 2; offset < length; ++offset) {
            if (byte(offset) < 0x80 || byte(offset) > 0xBF) Fail("invalid UTF-8");
        }
        return length;
    }

    void Escape(std::string& out) {
        ++at_;
        const char c = Peek();
        ++at_;
        switch (c) {
            case '"': out.push_back('"'); return;
            case '\\': out.push_back('\\'); return;
            case '/': out.push_back('/'); return;
            case 'b': out.push_back('\b'); return;
            case 'f': out.push_back('\f'); return;
            case 'n': out.push_back('\n'); return;
            case 'r': out.push_back('\r'); return;
            case 't': out.push_back('\t'); return;
            case 'u': break;
            // Steps back so that the error names the offending character.
            default: --at_; Fail("invalid escape");
        }
        char32_t code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("lone low surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.substr(at_, 2) != "\\u") Fail("high surrogate without its low one");
            at_ += 2;
            const char32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("high surrogate without its low one");
            // Joins the ten low bits of both halves: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }

    char32_t Hex4() {
        char32_t code = 0;
        // The cursor moves with the digits, so a failure points at the wrong one.
        for (int digit = 0; digit < 4; ++digit, ++at_) {
            const char c = Peek();
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<char32_t>(c - 'A' + 10);
            } else {
                Fail("expected four hexadecimal digits");
            }
        }
        return code;
    }

    // Expects a whole code point, since `Escape` has already joined or refused surrogates. E9
    // becomes the two bytes C3 A9.
    static void AppendUtf8(std::string& out, char32_t code) {
        const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }

    std::size_t Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ - start;
    }

    void Number(std::uint32_t index) {
        const std::size_t start = at_;
        const bool negative = Peek() == '-';
        if (negative) ++at_;
        // A leading zero ends the integer part, so `012` leaves `12` behind and the caller refuses
        // it.
        if (Peek() == '0') {
            ++at_;
        } else if (Digits() == 0) {
            Fail("invalid literal");
        }
        const std::size_t integerEnd = at_;
        bool whole = true;
        if (Peek() == '.') {
            ++at_;
            if (Digits() == 0) Fail("expected a digit after '.'");
            whole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (Digits() == 0) Fail("expected a digit in the exponent");
            whole = false;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        JsonTree::Node& node = Node(index);
        // The sign chooses the kind: `-5` is Integer, `5` Unsigned, and `-0` an Integer zero.
        // 18446744073709551615 still fits, while one more falls through to Real.
        if (whole) {
            // Whole numbers out of range are kept as reals, as other readers do.
            if (negative && std::from_chars(first, last, node.integer).ec == std::errc()) {
                node.kind = JsonTree::Kind::Integer;
                return;
            }
            if (!negative && std::from_chars(first, last, node.natural).ec == std::errc()) {
                node.kind = JsonTree::Kind::Unsigned;
                return;
            }
        }
        node.kind = JsonTree::Kind::Real;
        // `from_chars` reports both extremes alike and leaves the value unset. `1e400` is refused,
        // whereas `-1e-400` becomes negative zero.
        if (std::from_chars(first, last, node.real).ec == std::errc::result_out_of_range) {
            if (Overflows(start + (negative ? 1 : 0), integerEnd)) Fail("number out of range");
            node.real = negative ? -0.0 : 0.0;
        }
    }

    /// Whether a number too large or too small for a double is too large, rather than too close to zero:
    /// whether its first significant digit stands above the units.
    bool Overflows(std::size_t digits, std::size_t integerEnd) const {
        // `123e400` gives 3 + 400, which is too large; `0.00123e-400` gives -2 - 400, which is too
        // small.
        long long magnitude = 0;  // The power of ten of the first significant digit, plus one
        std::size_t at = digits;
        while (at < integerEnd && text_[at] == '0') ++at;
        if (at < integerEnd) {
            magnitude = static_cast<long long>(integerEnd - at);
        } else if (integerEnd < text_.size() && text_[integerEnd] == '.') {
            at = integerEnd + 1;
            while (at < text_.size() && text_[at] == '0') ++at;
            magnitude = -static_cast<long long>(at - integerEnd - 1);
        }
        const std::size_t exponent = text_.find_first_of("eE", integerEnd);
        // The search may run past this number and find the e of a later `true`, hence the check
        // against the cursor.
        if (exponent != text_.npos && exponent < at_) {
            long long power = 0;
            // `from_chars` takes a minus but no plus, so a plus is skipped.
            std::from_chars(text_.data() + exponent + (text_[exponent + 1] == '+' ? 2 : 1),
                            text_.data() + at_, power);
            // Clamped so that the sum cannot overflow.
            magnitude += std::clamp(power, -100'000LL, 100'000LL);
        }
        return magnitude > 0;
    }

    JsonTree& tree_;
    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::uint32_t> pending_;  // Children of the open containers
};

JsonTree::JsonTree(std::string text) : source_(std::move(text)) {
    // Nodes store 32-bit offsets. Node indexes fit as well, as a value takes at least one byte.
    if (source_.size() >= std::numeric_limits<std::uint32_t>::max()) throw JsonError("text too long");
    // A guess of one node per eight bytes, so 800 bytes reserve 101; denser texts merely make the
    // array grow.
    nodes_.reserve(source_.size() / 8 + 1);
    JsonTreeParser(*this).Document();
}

const JsonTree::Node* JsonTree::Member(const Node& node, std::string_view key) const {
    // Searches backwards so that `{"a":1,"a":2}` yields the 2. The index runs one ahead because an
    // unsigned counter cannot go below zero. The result points into the tree and lives as long as
    // it does.
    for (std::uint32_t index = node.count; index > 0; --index) {
        const Node& member = Child(node, index - 1);
        if (member.key == key) return &member;
    }
    return nullptr;
}

}  // namespace engine
