#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopCrashLog.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopServiceCheck.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopSocial.h"
#include "platform/desktop/DeviceOptions.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/HouseBidder.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/desktop/Shell.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {

/// A Linux desktop playing a phone: it makes the stand-in of every platform interface and provides it for
/// as long as it lives. Tests script the stand-ins through the public members.
class Desktop {
    // Ahead of the stand-ins, which use them while they are made.
    std::vector<std::function<void()>> withdrawals_;

    template <class Interface, class StandIn, class... Args>
    StandIn& Install(Args&&... args) {
        const auto standIn = std::make_shared<StandIn>(std::forward<Args>(args)...);
        Provide<Interface>(standIn);
        withdrawals_.push_back([standIn] { Provide<Interface>(nullptr); });
        return *standIn;
    }

public:
    /// Throws `std::runtime_error`, with a line for the player, when the data folder cannot be used.
    explicit Desktop(DeviceOptions options);
    Desktop(const Desktop&) = delete;
    ~Desktop();

    const DeviceOptions Options;
    WorkerPool Workers;
    platform::Shell Shell;

    // A stand-in may use those above it.
    DesktopDevice& Device = Install<platform::Device, DesktopDevice>(Options);
    DesktopBridge& Bridge =
        Install<platform::Bridge, DesktopBridge>(Options.Eu.value_or(IsEuLocale(Device.Locale())));
    DesktopHttp& Http = Install<platform::Http, DesktopHttp>(Device, Workers);
    DesktopServiceCheck& ServiceCheck = Install<platform::ServiceCheck, DesktopServiceCheck>(Workers);
    DesktopAnalytics& Analytics = Install<AnalyticsClient, DesktopAnalytics>(Device.DataFolder());
    DesktopSocial& Social = Install<SocialSdk, DesktopSocial>(Device.DataFolder());
    DesktopNotifications& Notifications = Install<LocalNotifications, DesktopNotifications>(Device, Shell);
    DesktopShareSheet& ShareSheet =
        Install<platform::ShareSheet, DesktopShareSheet>(Shell.Overlays, Options.HasDisplay);
    SandboxStore& Store = Install<platform::Store, SandboxStore>(Device, Shell.Overlays);
    HouseAds& Ads = Install<AdService, HouseAds>(Device, Shell.Overlays);
    HouseBidder& Bidder = Install<BiddingPartner, HouseBidder>();
    DesktopCrashLog& CrashLog =
        Install<CrashReporter, DesktopCrashLog>(Device.DataFolder(), Workers, Options.HasDisplay);
    DesktopRemoteConfig& RemoteConfig =
        Install<RemoteConfigClient, DesktopRemoteConfig>(Options.RemoteConfigUrl, Device.DataFolder(), Http);
};

}  // namespace platform
