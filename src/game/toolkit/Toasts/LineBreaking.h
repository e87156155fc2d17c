#pragma once

#include <functional>
#include <string>

namespace game {

/// Breaks UTF-8 `text` each time that the advances since the last such moment exceed `width`: at the last
/// space, which becomes the line break, or before the character at hand while its paragraph has no space.
/// The start of a word that moves down is not counted again, so a line may exceed `width` by that much, and
/// a word longer than `width` stays whole on a line of its own.
std::string BreakLines(const std::string& text, float width, const std::function<float(char32_t)>& advance);

}  // namespace game
