#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// Calls into the Android side by name. Every operation throws `BridgeError` when its call fails.
class Bridge {
public:
    /// An object on the other side.
    struct Remote {
        std::string ClassName;
    };
    using Value = std::variant<bool, int, std::string, Remote>;

    virtual ~Bridge() = default;

    virtual Remote CurrentActivity() = 0;
    virtual Value Call(const Remote& target, const std::string& method,
                       const std::vector<Value>& arguments) = 0;
    virtual Value CallStatic(const std::string& className, const std::string& method,
                             const std::vector<Value>& arguments) = 0;
};

struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
