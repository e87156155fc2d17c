#include "game/toolkit/Toasts/LineBreaking.h"

#include <optional>

#include "engine/text/Utf8.h"

namespace game {

std::string BreakLines(const std::string& text, float width, const std::function<float(char32_t)>& advance) {
    std::u32string broken;
    std::optional<std::size_t> lastSpace;
    float used = 0;
    for (const char32_t character : engine::Utf8::Decode(text)) {
        if (character == U' ') lastSpace = broken.size();
        broken += character;
        if (character == U'\n') {
            used = 0;
            lastSpace.reset();
            continue;
        }

        const float step = advance(character);
        used += step;
        if (used <= width) continue;
        if (lastSpace) {
            // A space that is a break already stays one, so that a word longer than a line is not split.
            broken[*lastSpace] = U'\n';
            used = 0;
        } else if (step > 0 && used > step) {
            // Neither a combining mark nor the first character of a line is moved down.
            broken.insert(broken.size() - 1, 1, U'\n');
            used = step;
        }
    }
    return engine::Utf8::Encode(broken);
}

}  // namespace game
