#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine::Utf8
