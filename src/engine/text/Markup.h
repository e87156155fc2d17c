#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A text taken apart into what is shown and what its tags say about it.
struct Markup {
    /// Holds from its first byte to the next span's.
    struct Span {
        std::size_t Start = 0;
        std::optional<Color> Tint;
        bool Bold = false;
    };

    /// Valid UTF-8 without NUL.
    std::string Shown;
    std::vector<Span> Spans;

    /// What only looks like a tag, or closes none, is shown. A tag left open holds to the end.
    static Markup Parse(std::string_view text, bool obeyTags);
};

}  // namespace engine
