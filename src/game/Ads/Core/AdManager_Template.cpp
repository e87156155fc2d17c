/*
 * Starts the ad service and the ad modules, and brings work from other threads onto the main
 * thread through one shared queue. Initialize reads the consent, then sets up the bidding partner,
 * the mediations and the modules, in that order. With a network this waits for the service to
 * start; offline it runs at once, and a routine starts the service later. Service answers pass
 * through Enqueue and run in OnUpdate, so nothing queued happens unless the manager is being
 * updated. The static helpers fall back to a harmless default while no manager is stored.
 */
#include "game/Ads/Core/AdManager_Template.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "game/Ads/Core/AdEvents.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/AdModulesManager.h"
#include "game/Ads/Core/AdSettings.h"
#include "game/Ads/Core/EuUserCheck.h"
#include "game/foundation/core/Trace.h"
#include "platform/BiddingPartner.h"
#include "platform/Device.h"

namespace game::ZorvanAds::Internal {
namespace {

/// How often an offline start must find the network, a second apart, before it trusts it.
constexpr int kConnectivityChecks = 3;

class ExecutionQueue {
public:
    void Push(Action action) {
        const std::scoped_lock lock(mutex_);
        // During a drain, only the draining thread may add to the running pass. If action A queues
        // B while another thread queues C, A and B run now and C waits for the next Drain;
        // otherwise a busy thread could keep the loop from ending.
        const bool fromElsewhere = drainer_ && *drainer_ != std::this_thread::get_id();
        (fromElsewhere ? later_ : actions_).push_back(std::move(action));
    }

    /// Runs the actions, and those that they queue, until none is left; a failure ends only its own.
    void Drain() {
        {
            const std::scoped_lock lock(mutex_);
            drainer_ = std::this_thread::get_id();
        }
        while (const auto action = Pop()) Log::Guard(*action);
        // The reset and the merge share one lock, so a push lands either in later_ before the
        // merge or in actions_ after it, and the order is kept.
        const std::scoped_lock lock(mutex_);
        drainer_.reset();
        std::ranges::move(later_, std::back_inserter(actions_));
        later_.clear();
    }

private:
    // The lock is released before the action runs, so an action can call Push without blocking on
    // the mutex.
    std::optional<Action> Pop() {
        const std::scoped_lock lock(mutex_);
        if (actions_.empty()) return std::nullopt;
        Action first = std::move(actions_.front());
        actions_.pop_front();
        return first;
    }

    std::mutex mutex_;
    std::deque<Action> actions_;
    /// What other threads queue while the main thread runs the queue.
    std::deque<Action> later_;
    std::optional<std::thread::id> drainer_;
};

ExecutionQueue _executionQueue;

bool Reachable() {
    return platform::Get<platform::Device>().InternetReachable();
}

}  // namespace

AdManager* AdManager_Template::i() {
    // Null when the current instance is not an AdManager.
    return dynamic_cast<AdManager*>(Instance::i());
}

void AdManager_Template::Initialize(std::shared_ptr<AdSettings> mySettings,
                                    std::shared_ptr<AdModulesSettings> modules, Action callback,
                                    const SettingsRecordLoader& loader) {
    adSettings = std::move(mySettings);
    if (!adSettings || !modules) {
        Trace::LogError(adSettings ? "Ads: AdManager Cannot Initialize, It has No Module Settings!"
                                   : "Ads: AdManager Cannot Initialize, It has No Settings!");
        // The callback is still called, so start-up goes on without ads.
        return Call(callback);
    }

    // Any answer but AnswerYes counts as no consent. It is read once, and the same value goes to
    // the partner, the mediations and the modules.
    const bool hasConsent = GDPR_Profile() == ZorvanGDPR::GDPRAnswerEnum::AnswerYes;
    const Action afterStart = [this, modules, callback, hasConsent, loader] {
        AmazonSetUp(hasConsent);
        InitializeMediations(hasConsent);
        platform::Get<platform::AdService>().SetRequestConfiguration({});
        AfterMediations();
        AdModulesManager::InitializeModules(modules,
                                            {dynamic_cast<AdManager*>(this), callback, hasConsent, loader});
    };
    if (Reachable()) {
        StartService(afterStart);
    } else {
        // The modules and the callback do not wait for the network, so start-up can finish offline
        // while Initialized is still false.
        afterStart();
        StartRoutine(OfflineInitialization());
    }
}

void AdManager_Template::StartService(Action then) {
    Trace::Log("Ads: Starting the ads service");
    const Action started = WhileAlive(this, [then = std::move(then)] {
        Initialized = true;
        Call(then);
    });
    // Only queues the answer; Initialized is set and the next step called when OnUpdate drains the
    // queue.
    platform::Get<platform::AdService>().Start([started] { Enqueue(started); });
}

Routine AdManager_Template::OfflineInitialization() {
    // The count is not reset when the network drops: a loss after the first check only makes the
    // second one wait. With a steady network the service starts after about three seconds.
    for (int check = 0; check < kConnectivityChecks; ++check) {
        co_await Until(&Reachable);
        co_await Seconds(1);
    }
    // The follow-up steps already ran in Initialize, so none are passed here.
    StartService({});
}

void AdManager_Template::AmazonSetUp(bool consent) {
    using Partner = platform::BiddingPartner;
    Trace::Log("Ads: Starting the header-bidding partner");
    // A failure of the partner is logged and goes no further, so the mediations and modules still
    // start.
    try {
        auto& partner = platform::Get<Partner>();
        partner.Initialize(adSettings->AmazonAppID_Android);
        partner.UseGeoLocation(false);
        if (EuUserCheck::isEuUser()) {
            partner.SetConsent(
                Partner::ConsentFlavour::AdServicePlatform,
                consent ? Partner::ConsentStatus::ExplicitYes : Partner::ConsentStatus::ExplicitNo);
        }
        partner.SetAdNetwork(Partner::Network::AdService);
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("Ads: The header-bidding partner did not start: {0}", failure.what());
    }
}

bool AdManager_Template::GetNoAds() {
    const AdManager_Template* manager = Stored();
    return manager && manager->No_Ads_Profile();
}

void AdManager_Template::SendInfoToUser(const std::string& info) {
    if (AdManager_Template* manager = Stored()) manager->InfoToTheUser(info);
}

void AdManager_Template::SendErrortoUser(Ads_Error_Code code) {
    if (AdManager_Template* manager = Stored()) manager->SendErrorToUser(code);
}

bool AdManager_Template::checkUnitID(const AdConfig& conf) {
    return checkUnitID(conf.Real_AdUnitID, conf.AdType, conf.Alias);
}

bool AdManager_Template::checkUnitID(const std::string& id, Ad_Type type, const std::string& alias) {
    constexpr std::string_view kPrefix = platform::AdService::kUnitIdPrefix;
    if (id.find(kPrefix) != std::string::npos) return true;
    Trace::LogErrorFormat(
        "Ads: AdUnitID for {0} Alias: {1} is not correct, it has to start with {2}. This ad unit is dropped",
        NameOf(type), alias, kPrefix);
    return false;
}

void AdManager_Template::Enqueue(Action action) {
    _executionQueue.Push(std::move(action));
}

void AdManager_Template::OnUpdate() {
    _executionQueue.Drain();
}

void AdManager_Template::OnAppPause(bool paused) {
    // Listeners hear only of the return to the app, not of the pause.
    if (paused) return;
    Trace::Log("Ads: AppUnpause");
    OnAppUnpaused.Raise();
}

void AdManager_Template::OnEnable() {
    GEvent_Ad_WaitFor::RegisterListener(this, &AdManager_Template::WaitFor_Listener);
}

void AdManager_Template::OnDisable() {
    GEvent_Ad_WaitFor::UnregisterListener(this, &AdManager_Template::WaitFor_Listener);
}

void AdManager_Template::WaitFor_Listener(const GEvent_Ad_WaitFor& event) {
    // nextFrame wins over time: with nextFrame set and a time of 5, the delay is 0. The action and
    // StartedAt are copied because they are used after this call has returned.
    After(event.nextFrame ? 0 : event.time,
          [act = event.act, startedAt = event.StartedAt] { Call(act, startedAt); });
}

}  // namespace game::ZorvanAds::Internal
