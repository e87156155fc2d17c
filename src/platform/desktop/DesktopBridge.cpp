/*
 * Plays the Java side of the bridge by comparing class name, method name and arguments with a few
 * known calls. A caller gets the activity, asks it for the content resolver, and hands these on to
 * the static calls, which know them by class name alone. Whatever matches nothing ends in a
 * `BridgeError`, and so does each call while `Fail` is set.
 */
#include "platform/desktop/DesktopBridge.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kResolver = "android.content.ContentResolver";

/// The Union, the rest of the European Economic Area, and the United Kingdom, which kept the rules.
constexpr std::string_view kEuRegions[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                           "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL",
                                           "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO", "GB"};

// A value of another kind, such as a text or a number, simply does not match: `get_if` gives null
// instead of throwing.
bool IsRemote(const Bridge::Value& value, std::string_view className) {
    const auto* remote = std::get_if<Bridge::Remote>(&value);
    return remote && remote->ClassName == className;
}

bool IsText(const Bridge::Value& value, std::string_view text) {
    const auto* held = std::get_if<std::string>(&value);
    return held && *held == text;
}

// Being `[[noreturn]]`, it can close a function that has to return a value.
[[noreturn]] void ThrowUnknown(const std::string& className, const std::string& method) {
    throw BridgeError(className + " has no method " + method + " for these arguments");
}

}  // namespace

void DesktopBridge::ThrowIfFailing() const {
    if (Fail) throw BridgeError("The Android side does not answer");
}

Bridge::Remote DesktopBridge::CurrentActivity() {
    ThrowIfFailing();
    return {kActivity};
}

Bridge::Value DesktopBridge::Call(const Remote& target, const std::string& method,
                                  const std::vector<Value>& arguments) {
    ThrowIfFailing();
    if (target.ClassName == kActivity && method == "getContentResolver" && arguments.empty()) {
        return Remote{kResolver};
    }
    ThrowUnknown(target.ClassName, method);
}

Bridge::Value DesktopBridge::CallStatic(const std::string& className, const std::string& method,
                                        const std::vector<Value>& arguments) {
    ThrowIfFailing();
    // The argument count is tested before the arguments are read, so a short list never gets
    // indexed past its end.
    if (className == "android.provider.Settings$System" && method == "getInt" && arguments.size() == 2 &&
        IsRemote(arguments[0], kResolver) && IsText(arguments[1], "accelerometer_rotation")) {
        // An integer, not a bool, since the call stands for `getInt`, and a caller has to find
        // that type in the value.
        return AutoRotate ? 1 : 0;
    }
    if (className == "com.pandorlu.euusercheck.EUUserCheck" && method == "isEU" && arguments.size() == 1 &&
        IsRemote(arguments[0], kActivity)) {
        return EuUser;
    }
    ThrowUnknown(className, method);
}

// Takes what follows the first underscore as the region. "es_ES" gives "ES", which is listed, and
// "en_US" gives "US", which is not. Anything but two characters counts as unknown and so as inside
// the EU: "de" gives an empty region, and "zh_Hans_CN" gives "Hans_CN". The comparison is
// case-sensitive.
bool IsEuLocale(const std::string& locale) {
    const std::size_t separator = locale.find('_');
    const std::string region = separator == std::string::npos ? "" : locale.substr(separator + 1);
    return region.size() != 2 || std::ranges::count(kEuRegions, region) > 0;
}

}  // namespace platform
