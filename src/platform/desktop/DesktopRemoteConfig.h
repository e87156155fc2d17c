#pragma once

#include <filesystem>

#include "platform/RemoteConfigClient.h"
#include "platform/desktop/Faults.h"

namespace platform {

class Http;
struct HttpResponse;

/// Reads one JSON object over HTTP. Each member is a key: a text stands for itself, and any other value for
/// its JSON text. The last good document is kept in the data folder, for the address that it came from.
class DesktopRemoteConfig : public RemoteConfigClient, public Faults {
public:
    /// Empty ends every fetch at once.
    std::string Url;
    std::chrono::milliseconds Timeout{3000};

    DesktopRemoteConfig(std::string url, const std::filesystem::path& folder, Http& http)
        : Url(std::move(url)), file_(folder / "remote_config.json"), http_(http) {}

    void SetDefaults(std::map<std::string, std::string> defaults) override;
    void Fetch(std::chrono::seconds maxAge, std::function<void()> ended) override;
    void Activate() override { active_ = fetched_; }
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;
    FetchInfo Info() const override;

private:
    using Values = std::map<std::string, std::string>;

    void ReadKept();
    void Accept(const HttpResponse& response);

    std::filesystem::path file_;
    Http& http_;
    Values defaults_, fetched_, active_;
    engine::Time::WallTime fetchedAt_;
    std::chrono::seconds maxAge_{};
    std::string failure_;
};

}  // namespace platform
