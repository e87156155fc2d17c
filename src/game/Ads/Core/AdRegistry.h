/*
 * Owns the wrappers of one format and picks the default one. The set-up resolves each config's
 * ids, drops bad or repeated units, then initializes and connects the rest; later calls use the
 * default wrapper or look one up by alias.
 */
#pragma once

#include <map>

#include "game/Ads/Core/AdManager_Template.h"
#include "game/Ads/Core/AdSettings.h"
#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds::Internal {

/// The wrappers of one format, by alias.
template <class Wrapper>
class AdRegistry {
public:
    /// The errors are those of a look-up before the set-up, and of one with an unknown alias.
    AdRegistry(Ad_Type type, const char* notSetUpError, const char* unknownAliasError)
        : type_(type), notSetUpError_(notSetUpError), unknownAliasError_(unknownAliasError) {}

    /// Starts anew with a wrapper for each sound config, and hands each to `connect`. `configs` may be null.
    template <class Config>
    void SetUp(std::vector<Config>* configs, bool hasConsent, void (*connect)(Wrapper&)) {
        // Destroys the wrappers of an earlier set-up, and marks the registry as set up even when
        // `configs` is null.
        wrappers_.emplace();
        if (!configs) return;
        for (Config& config : *configs) {
            // Must come first, so that the check and the wrapper receive the resolved ids.
            Resolve(config);
            if (!AdManager_Template::checkUnitID(config) || IsRepeated(config)) continue;
            // Map nodes do not move, so this reference stays valid while further wrappers are
            // added.
            Wrapper& wrapper = (*wrappers_)[config.Alias];
            wrapper.Initialize(config, hasConsent, &AdManager_Template::GetNoAds,
                               &AdManager_Template::Enqueue);
            // Compares addresses, not positions among the kept units: if the first of three
            // configs is dropped, the second does not become the default.
            if (&config == &configs->front()) default_ = wrapper;
            connect(wrapper);
        }
    }

    Wrapper* Get(const std::string& alias) {
        if (wrappers_ && wrappers_->contains(alias)) return &wrappers_->at(alias);
        Trace::LogError(wrappers_ ? unknownAliasError_ : notSetUpError_);
        return nullptr;
    }

    /// Null when the first config was dropped.
    Wrapper* Default() const { return default_; }
    LoadAdResponse LoadAd(bool playAfterLoad) {
        return default_ ? default_->LoadAd(playAfterLoad) : LoadAdResponse::Error;
    }
    bool IsLoaded() const { return default_ && default_->isLoaded(); }
    bool IsLoading() const { return default_ && default_->isLoading(); }
    void Show() {
        if (default_) default_->Show();
    }

private:
    void Resolve(AdConfig& config) const {
        config.AdType = type_;
        config.Real_AdUnitID = config.AdUnitID_Android;
        if (type_ == Ad_Type::Banner || type_ == Ad_Type::Interstitial)
            config.Real_Amazon_UUID = config.Amazon_UUID_Android;
        if (type_ == Ad_Type::Banner) {
            const std::string& wide = config.Amazon_UUID_Android_728;
            // Falls back to the 320 x 50 slot's id, which must therefore be resolved before this.
            config.Real_Amazon_UUID_728 = wide.empty() ? config.Real_Amazon_UUID : wide;
        }
    }

    // Dropped units are not in the map, so a valid unit may reuse the alias of an earlier bad one.
    bool IsRepeated(const AdConfig& config) const {
        if (!wrappers_->contains(config.Alias)) return false;
        Trace::LogErrorFormat("Ads: {0} Alias: {1} is repeated. The first ad unit is kept", NameOf(type_),
                              config.Alias);
        return true;
    }

    Ad_Type type_;
    const char* notSetUpError_;
    const char* unknownAliasError_;
    // Empty until the first set-up, which lets `Get` choose between its two errors.
    std::optional<std::map<std::string, Wrapper>> wrappers_;
    Ref<Wrapper> default_;
};

}  // namespace game::ZorvanAds::Internal
