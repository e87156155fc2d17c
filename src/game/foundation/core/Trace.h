#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

/// The game's log. Plain lines produce nothing; warnings and errors go to the crash reporter with the
/// caller's stack, as soon as the online services allow it. Logging never fails its caller. Main thread
/// only. The formatted forms fill the placeholders "{0}", "{1}" and so on.
class Trace {
public:
    enum class Severity { Warning, Error };

    /// Raised at once for every warning and error, whether or not it can be delivered.
    static inline Signal<Severity, const std::string&> OnReport;

    static void Log(std::string_view) {}
    static void LogWarning_NoReport(std::string_view) {}
    static void LogError_NoReport(std::string_view) {}
    static void LogWarning(std::string_view log);
    static void LogError(std::string_view log);
    static void Assert(bool assertion, std::string_view log);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...>, Args&&...) {}
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Report(Severity severity, const std::string& log);
};

}  // namespace game
