#pragma once

#include <set>

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// The plug-in list.
struct ZorvanControllerSettings {
    static constexpr const char* kResourceName = "ZorvanControllerSettings";

    /// The order only decides between plug-ins that become ready in the same frame.
    std::vector<ZorvanLinker> Links;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Links); }
};

/// Starts every active plug-in as soon as those that it depends on have reported done. It lives in the
/// entry scene, and its object lasts for the whole run. There is no time-out.
class ZorvanController : public Component {
public:
    static inline Ref<ZorvanController> instance;
    static inline std::string entryScene;
    /// Every required plug-in has reported done.
    static inline bool ZorvanFinished = false;
    /// Every started plug-in has reported done.
    static inline bool AllZorvansFinished = false;

    /// Null when the record is missing; no plug-in is started then.
    static std::shared_ptr<ZorvanControllerSettings> mySettings();

    /// Binds `initializer` to the list's entry of that name, whose stored settings win; without one, its
    /// default entry is appended. All registrations come before the controller's start.
    static void AttachInitialization(const std::string& zorvanName,
                                     std::shared_ptr<ZorvanInitializer> initializer);
    template <class Initializer>
    static void AttachToInitialization() {
        AttachInitialization(Initializer::Name, std::make_shared<Initializer>());
    }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void NewLoadZorvans();
    Routine LoadSingleZorvan(ZorvanLinker link);
    void OnZorvanDone(const std::string& name, bool required);
    bool CheckIfDependenciesReady(const ZorvanLinker& link) const;
    bool ZorvanExist(const std::string& name) const;
    void SkipHopelessDependencies();

    std::vector<ZorvanLinker> TotalList;
    std::set<std::string> ZorvansReady;
    std::set<std::string> RequiredZorvans;
    int outstanding_ = 0;
};

}  // namespace game
