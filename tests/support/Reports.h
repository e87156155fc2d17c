#pragma once

#include <string>
#include <vector>

#include "game/foundation/core/Trace.h"

namespace test {

/// Collects the messages of the game's warnings and errors while it lives, with or without a service gate.
class Reports : engine::Tracked {
public:
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

    Reports() {
        game::Trace::OnReport.Add(this, [this](game::Trace::Severity severity, const std::string& message) {
            (severity == game::Trace::Severity::Warning ? Warnings : Errors).push_back(message);
        });
    }
};

}  // namespace test
