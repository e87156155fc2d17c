#pragma once

#include "game/foundation/core/DateTime.h"
#include "game/progression/Quests/QuestCondition.h"

// The kinds of condition. "The number" is `ParameterInt1` of a validation, and "flagged" its
// `ParameterBool1`.

namespace game {

/// A condition that is met once its counter reaches `Parameter1`.
class CountingQuestCondition : public QuestCondition {
protected:
    explicit CountingQuestCondition(QuestConditionFlags flags) : QuestCondition(flags) {
        isConditionHasProgress = true;
    }
    bool Reached() const { return GetIntCurrent() >= Parameter1; }
};

/// One whose counter is `CurrentProgress`.
class ProgressQuestCondition : public CountingQuestCondition {
public:
    int CurrentProgress = 0;

    int GetIntCurrent() const override { return CurrentProgress; }

protected:
    using CountingQuestCondition::CountingQuestCondition;
};

/// One whose reset also clears the counter.
class RestartingQuestCondition : public ProgressQuestCondition {
public:
    void ResetCondition() override;

protected:
    using ProgressQuestCondition::ProgressQuestCondition;
};

/// Takes the number as the count of levels, when flagged.
struct QuestCondition_Levels : RestartingQuestCondition {
    QuestCondition_Levels() : RestartingQuestCondition({.isConditionValidateOnSessionStart = true}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Takes the number as the total.
struct QuestCondition_Stars : CountingQuestCondition {
    int progress = 0;

    QuestCondition_Stars() : CountingQuestCondition({.isConditionValidateOnMenuLevelsLoad = true}) {}
    int GetIntCurrent() const override { return progress; }
    bool Validate_Condition(const ValidateParameters& parameters) override;
};
struct QuestCondition_Money : QuestCondition_Stars {};

/// Takes the number as the tile reached, but is met only when flagged.
struct QuestCondition_Tile : ProgressQuestCondition {
    QuestCondition_Tile() : ProgressQuestCondition({.isConditionValidateOnBeforeSessionFinish = true}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Counts the flagged validations.
struct QuestCondition_Flash : RestartingQuestCondition {
    QuestCondition_Flash() : RestartingQuestCondition({.isConditionDontValidateOnAddQuest = true}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};
struct QuestCondition_SuperFlash : QuestCondition_Flash {};
struct QuestCondition_Hidden : QuestCondition_Flash {};

/// Counts every validation.
struct QuestCondition_Hint : RestartingQuestCondition {
    QuestCondition_Hint() : RestartingQuestCondition(QuestConditionFlags{}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Counts the local days on which it is validated.
struct QuestCondition_Play : RestartingQuestCondition {
    /// 1 to 366; it outlasts a reset.
    int LastDayOfTheYearPlayed = -1;

    QuestCondition_Play() : RestartingQuestCondition({.isConditionValidateOnMenuLoad = true}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Adds up the numbers. A reset clears only the sum.
struct QuestCondition_KillEnemies : CountingQuestCondition {
    int progress = 0;

    QuestCondition_KillEnemies() : CountingQuestCondition({.isConditionDontValidateOnAddQuest = true}) {}
    int GetIntCurrent() const override { return progress; }
    bool Validate_Condition(const ValidateParameters& parameters) override;
    void ResetCondition() override { progress = 0; }
};

/// Counts the flagged validations, the levels passed, of the last 24 hours.
struct QuestCondition_Rush : QuestCondition {
    std::vector<DateTime> HoraDeNivelesPasados;

    QuestCondition_Rush()
        : QuestCondition({.isConditionValidateOnBeforeSessionFinish = true,
                          .isConditionHasProgress = true,
                          .isConditionHasInterface = true}) {}
    int GetIntCurrent() const override { return static_cast<int>(HoraDeNivelesPasados.size()); }
    bool Validate_Condition(const ValidateParameters& parameters) override;
    void ResetCondition() override;
    void Fields(Archive& ar) { ar.Field("_horasLong", HoraDeNivelesPasados); }
};

/// Met when flagged.
struct QuestCondition_Share : QuestCondition {
    bool Validate_Condition(const ValidateParameters& parameters) override {
        return Conclude(parameters.ParameterBool1);
    }
};
struct QuestCondition_Shop : QuestCondition_Share {};

/// Holds for as long as it is flagged.
struct QuestCondition_HasSwordEquipped : QuestCondition {
    QuestCondition_HasSwordEquipped()
        : QuestCondition({.isConditionNotRequiredCondition = true,
                          .isConditionHidden = true,
                          .isConditionHasPriority = true,
                          .isConditionRevalidable = true}) {}
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

}  // namespace game
