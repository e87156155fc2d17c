#pragma once

#include "platform/Bridge.h"

namespace platform {

/// Answers the calls that the game makes as an Android phone would; any other call fails.
class DesktopBridge : public Bridge {
public:
    bool EuUser;
    /// The system's auto-rotate setting.
    bool AutoRotate = true;
    /// Every call throws.
    bool Fail = false;

    explicit DesktopBridge(bool euUser) : EuUser(euUser) {}

    Remote CurrentActivity() override;
    Value Call(const Remote& target, const std::string& method, const std::vector<Value>& arguments) override;
    Value CallStatic(const std::string& className, const std::string& method,
                     const std::vector<Value>& arguments) override;

private:
    void ThrowIfFailing() const;
};

/// Whether the EU's consent rules hold in the region of a locale such as "es_ES". They do where it has none.
bool IsEuLocale(const std::string& locale);

}  // namespace platform
