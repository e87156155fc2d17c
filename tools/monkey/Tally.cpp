/*
 * Keeps counts as plain text between processes: `Read` takes back the lines that `Text` writes,
 * and one line holds one count and its name.
 */
#include "Tally.h"

#include <fmt/format.h>

#include <fstream>

namespace monkey {

Tally Tally::Read(const std::filesystem::path& file) {
    Tally tally;
    std::ifstream lines(file);
    long count = 0;
    // `std::ws` eats the gap after the number, and the rest of the line is the name, so names may
    // hold spaces.
    for (std::string name; lines >> count >> std::ws && std::getline(lines, name);) tally[name] = count;
    return tally;
}

std::string Tally::Text() const {
    std::string lines;
    for (const auto& [name, count] : *this) lines += fmt::format("{:9} {}\n", count, name);
    return lines;
}

}  // namespace monkey
