#pragma once

#include "engine/core/Log.h"

namespace engine::Log {

/// For as long as it lives, the log drops the lines of this thread that are below a level.
class Filter {
public:
    explicit Filter(Level least);
    Filter(const Filter&) = delete;
    ~Filter();

private:
    Level previous_;
};

}  // namespace engine::Log
