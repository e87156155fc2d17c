#pragma once

#include <cstdlib>

namespace test {

/// The number in an environment variable, by which a seeded test is run for longer or differently by hand.
inline int Knob(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}

}  // namespace test
