#pragma once

#include "engine/ui/TextField.h"
#include "game/progression/GameFlow/LevelProfile.h"

namespace game {

/// A developer's panel that fakes level progress. It hides its object when it starts. Bad input is reported
/// as an error and changes nothing.
class DebugPanel_Template : public Component {
public:
    bool dontDestroyOnLoad = false;
    Ref<Object> MainPanel;
    Ref<TextField> FakeInput;

    /// Shows or hides `MainPanel`.
    void DebugPanel_Activate() { MainPanel->SetActive(!MainPanel->ActiveSelf()); }
    /// Fakes as many levels as `FakeInput` says.
    void DebugPanel_FakeLevels();
    /// Replaces the profile's history by wins of the levels from 1 on. Does not save.
    virtual void FakeLevels(int levelToFakeTo);

protected:
    void OnStart() override;
    virtual LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) = 0;
};

class DebugPanel : public DebugPanel_Template {
    LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) override { return levelProfile; }
};

}  // namespace game
