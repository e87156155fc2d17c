/*
 * Fetches a JSON object of settings and answers look-ups from it. `Fetch` first takes up the copy
 * kept on disk, then asks the network only if that copy is too old, and `Accept` stores a good
 * answer in memory and on disk. Look-ups read `active_` and fall back on the defaults, so values
 * in `fetched_` do not show in them by themselves.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace platform {
namespace {

using engine::Json;
using std::chrono::system_clock;

constexpr std::size_t kMaxDocumentBytes = 256 << 10;

// Flattens the top level into texts: a string is taken as it is, and another value, such as an
// object, as its JSON. A null is left out, so that the default for its key can show through.
std::map<std::string, std::string> ValuesOf(const Json& document) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.Members()) {
        if (!value.IsNull()) values[key] = value.AsString().value_or(value.Dump());
    }
    return values;
}

}  // namespace

void DesktopRemoteConfig::SetDefaults(Values defaults) {
    defaults_ = std::move(defaults);
}

void DesktopRemoteConfig::Fetch(std::chrono::seconds maxAge, std::function<void()> ended) {
    maxAge_ = maxAge;
    // Set anew by each fetch, so `Info` does not go on reporting an earlier failure.
    failure_ = Fail ? "The service is down" : "";
    if (!Url.empty()) ReadKept();
    const auto now = engine::Time::WallClock();
    // The age limit itself is already too old: fetched at 1000 s with a limit of 600 s, the values
    // are fresh at 1599 s but not at 1600 s. A limit of 0 always leads to a request.
    const bool fresh = fetchedAt_ <= now && now < fetchedAt_ + maxAge;

    // Without a delay, `ended` may run before `Fetch` returns, so a caller must have its state
    // ready beforehand.
    const auto end = [this, ended = std::move(ended)] { Delay > 0 ? Deliver(ended) : ended(); };
    if (Url.empty() || fresh || Fail) return end();
    http_.Get({Url, Timeout, kMaxDocumentBytes}, [this, end](const HttpResponse& response) {
        Accept(response);
        end();
    });
}

void DesktopRemoteConfig::ReadKept() {
    // A missing or damaged file counts as an empty value, whose address does not match below.
    const Json kept = Json::TryParse(engine::ReadFile(file_).value_or("")).value_or(Json());
    // Values kept from another address are ignored, so a change of `Url` does not bring back the
    // old service's settings.
    if (kept["url"].AsString() != Url) return;
    fetched_ = ValuesOf(kept["document"]);
    // A time in the future means that the clock was set back, and counts as long ago.
    const std::int64_t time = kept["time"].AsInteger().value_or(0);
    const bool plausible = time >= 0 && time <= system_clock::to_time_t(engine::Time::WallClock());
    // Time 0 is 1970, which lets the values be used but makes them too old for any usual `maxAge`.
    fetchedAt_ = system_clock::from_time_t(plausible ? time : 0);
}

void DesktopRemoteConfig::Accept(const HttpResponse& response) {
    const Json document = Json::TryParse(response.Body).value_or(Json());
    // A failed answer changes only `failure_`. The values fetched or kept earlier and their time
    // stay, so the next `Fetch` tries again as soon as they are too old.
    if (!response.Ok() || !document.IsObject()) {
        failure_ = response.Ok() ? "The answer is no JSON object" : response.Error;
        return;
    }
    fetched_ = ValuesOf(document);
    fetchedAt_ = engine::Time::WallClock();

    // The address is stored along with the document because `ReadKept` compares it before it uses
    // the rest.
    Json kept = Json::EmptyObject();
    kept.Set("url", Url).Set("time", std::int64_t{system_clock::to_time_t(fetchedAt_)});
    engine::Log::Guard([&] { ReplaceFile(file_, kept.Set("document", document).Dump()); });
}

// Lists a key once even when it has both a remote value and a default: the second loop skips what
// the first has added.
std::vector<std::string> DesktopRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : active_) keys.push_back(key);
    for (const auto& [key, text] : defaults_) {
        if (!active_.contains(key)) keys.push_back(key);
    }
    return keys;
}

// A remote value wins over a default, and the origin tells the caller which it got. An unknown key
// gives an empty `ConfigValue` instead of an error.
ConfigValue DesktopRemoteConfig::GetValue(const std::string& key) const {
    if (active_.contains(key)) return {active_.at(key), ConfigValue::Origin::Remote};
    if (defaults_.contains(key)) return {defaults_.at(key), ConfigValue::Origin::Default};
    return {};
}

FetchInfo DesktopRemoteConfig::Info() const {
    return {fetchedAt_, failure_, fetchedAt_ + maxAge_};
}

}  // namespace platform
