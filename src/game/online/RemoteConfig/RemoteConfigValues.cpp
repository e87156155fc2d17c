// The part of `RemoteConfigManager_Template` that reads single values.

#include "engine/resources/Resources.h"
#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "game/online/services/Firebase_Template.h"
#include "platform/RemoteConfigClient.h"

namespace game::RemoteConfig {
namespace {

using Manager = RemoteConfigManager_Template;
using Bytes = std::vector<std::uint8_t>;

// Names the type in log messages; whatever is not listed reads as "bytes".
template <class T>
constexpr const char* kTypeName = std::same_as<T, bool>           ? "bool"
                                  : std::same_as<T, int>          ? "int"
                                  : std::same_as<T, std::int64_t> ? "long"
                                  : std::same_as<T, double>       ? "double"
                                  : std::same_as<T, std::string>  ? "string"
                                                                  : "bytes";

// Ignores case, so "On" is true, and an empty text is false. Anything else, such as "2" or " true"
// with its space, gives nullopt, which GetValue reports as a failed conversion.
std::optional<bool> ParseBool(std::string text) {
    // Taking each letter as unsigned char matters, because std::tolower is undefined for negative
    // values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off" || text.empty()) return false;
    return std::nullopt;
}

// The branch is chosen at compile time from T. Numbers and bools can fail with nullopt; texts and
// bytes are copied as they are and cannot.
template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::same_as<T, int>) {
        // Parsed with 64 bits and then narrowed, so a number beyond int's range does not fail but
        // keeps its low bits: "4294967297" reads as 1.
        return Strings::TryParse<std::int64_t>(text);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Strings::TryParse<T>(text);
    } else {
        return T(text.begin(), text.end());
    }
}

/// False, and reported, when the settings record cannot be had.
bool EnsureSettings(const std::string& id) {
    if (Manager::mySettings) return true;
    Trace::LogWarningFormat(
        "RC: RC Variable {0} was called before RC Initialization -> Forcing settings Load to access defaults",
        id);
    // The loaded record stays in the static member, so later reads find it at once, until
    // Initialize puts its own there.
    Manager::mySettings = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    if (!Manager::mySettings) Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
    return Manager::mySettings != nullptr;
}

/// Only an int or a text can come from the settings record.
template <class T>
std::optional<T> ShippedDefault(const std::string& id) {
    // For bool, 64-bit, double and bytes the lookup is compiled out, so these types have no
    // shipped default. The settings record must be present, which EnsureSettings sees to
    // beforehand.
    constexpr bool kWantsText = std::same_as<T, std::string>;
    if constexpr (kWantsText || std::same_as<T, int>) {
        const RC_DefaultsValue* value = Manager::mySettings->DefaultsDictionary.Find(id);
        if (!value) return std::nullopt;
        // A mismatch only warns. The field that fits T is still returned: asking for an int where
        // the default is a text gives IntValue, which is 0 unless the record sets it.
        if (value->IsText() != kWantsText) {
            Trace::LogWarningFormat(
                "RC: Accesing to Defaults for {0} You asked for {1} but defaults for this Variable are Set "
                "in "
                "{2} type",
                id, kTypeName<T>, kWantsText ? "STRING" : "INT");
        }
        return std::get<T>(std::tuple(value->IntValue, value->StringValue));
    }
    return std::nullopt;
}

}  // namespace

bool Manager::DependencyChecked() {
    return Firebase_Template::DependenciesValid;
}

std::vector<std::string> Manager::GetAllKeys() {
    // The empty list makes KeyExists false for every id, which sends GetValue to the shipped
    // defaults while the services are unusable.
    if (!DependencyChecked()) return {};
    return platform::Get<platform::RemoteConfigClient>().Keys();
}

bool Manager::KeyExists(const std::string& id) {
    return std::ranges::count(GetAllKeys(), id) > 0;
}

platform::ConfigValue Manager::GetValue(const std::string& id) {
    if (!DependencyChecked()) return {};
    return platform::Get<platform::RemoteConfigClient>().GetValue(id);
}

// The number is cast directly, so the client's sources must be numbered in the order of this enum.
// 0 to 2 pass, while -1 or 3 become Error.
RCValueSource_ex Manager::convertEnum(int source) {
    const bool known = source >= 0 && source <= static_cast<int>(RCValueSource_ex::DefaultValue);
    return known ? static_cast<RCValueSource_ex>(source) : RCValueSource_ex::Error;
}

// Asks the client first and the settings record second. The record is consulted only for a key
// that the client does not know: a known key whose text cannot be converted gives the empty value,
// not the shipped default.
template <class T>
T Manager::GetValue(const std::string& id, RCValueSource_ex& source) {
    // Set up front, so that each path without a value leaves Error behind. This is how a caller
    // tells a real 0 or false from a failure.
    source = RCValueSource_ex::Error;
    if (KeyExists(id)) {
        const platform::ConfigValue value = GetValue(id);
        if (const std::optional<T> converted = Convert<T>(value.Text)) {
            source = convertEnum(static_cast<int>(value.Source));
            return *converted;
        }
        Trace::LogWarningFormat("RemoteConfig Error: Cannot convert data on {0} to {1}", id, kTypeName<T>);
    } else if (EnsureSettings(id)) {
        if (const std::optional<T> shipped = ShippedDefault<T>(id)) {
            source = RCValueSource_ex::DefaultValue;
            return *shipped;
        }
        Trace::LogWarningFormat("RemoteConfig Error! {0} Cannot be found on the RemoteConfig", id);
    }
    return {};
}

// The template's body is in this source file, so other sources can link only to the types listed
// here. Another type needs its own line, and a fitting branch in Convert.
template bool Manager::GetValue(const std::string&, RCValueSource_ex&);
template int Manager::GetValue(const std::string&, RCValueSource_ex&);
template std::int64_t Manager::GetValue(const std::string&, RCValueSource_ex&);
template double Manager::GetValue(const std::string&, RCValueSource_ex&);
template std::string Manager::GetValue(const std::string&, RCValueSource_ex&);
template Bytes Manager::GetValue(const std::string&, RCValueSource_ex&);

}  // namespace game::RemoteConfig
