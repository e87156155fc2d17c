#pragma once

#include "game/foundation/core/HandlerSet.h"

namespace game {

struct Quest;

/// What a driver tells a condition. The kinds that exist read only the first integer and the first flag.
struct ValidateParameters {
    int ParameterInt1 = 0, ParameterInt2 = 0, ParameterInt3 = 0;
    float ParameterFloat1 = 0, ParameterFloat2 = 0, ParameterFloat3 = 0;
    bool ParameterBool1 = false, ParameterBool2 = false, ParaemterBool3 = false;
    std::string ParameterString1, ParameterString2, ParameterString3;
};

/// How a kind of condition wants to be driven and shown.
struct QuestConditionFlags {
    /// The quest completes without it.
    bool isConditionNotRequiredCondition = false;
    bool isConditionResetOnSessionStart = false, isConditionResetOnSessionFinish = false;
    bool isConditionValidateOnSessionStart = false;
    bool isConditionValidateOnBeforeSessionFinish = false, isConditionValidateOnAfterSessionFinish = false;
    bool isConditionValidateOnMenuLevelsLoad = false, isConditionValidateOnMenuLoad = false;
    bool isConditionHidden = false;
    /// It is validated before the others.
    bool isConditionHasPriority = false;
    bool isConditionDontValidateOnAddQuest = false;
    /// It may become uncompleted again.
    bool isConditionRevalidable = false;
    /// It has a counter to show.
    bool isConditionHasProgress = false;
    /// It has a display of its own.
    bool isConditionHasInterface = false;
};

/// One goal of a quest. A copy has neither the unique id nor the listeners.
class QuestCondition_Template : public QuestConditionFlags {
public:
    int ID = 0;
    std::string UniqueID;
    std::string Type;
    std::shared_ptr<Quest> MyQuest;
    std::string Title_Key, Desc_Key;
    /// The first is the goal of every condition that counts.
    int Parameter1 = 0, Parameter2 = 0;
    bool isCompleted = false;
    /// For the driver to raise. A handler is held once.
    HandlerSet<QuestCondition_Template&> OnConditionCompleted, OnConditionDeCompleted;

    virtual ~QuestCondition_Template() = default;

    void SET_QuestCondition(int id, std::string uniqueID, std::string type, std::shared_ptr<Quest> quest,
                            std::string titlekey, std::string desckey, int parameter1, int parameter2);
    void _Re_Set_Parameters(int par1, int par2);
    void SetMyParentQuest(std::shared_ptr<Quest> quest) { MyQuest = std::move(quest); }
    void NullOnConditionCompleted() { OnConditionCompleted.Clear(); }
    void NullOnConditionDeCompleted() { OnConditionDeCompleted.Clear(); }

    virtual void ResetCondition() { isCompleted = false; }
    /// Counts what `parameters` tell, and answers whether the goal is met.
    virtual bool Validate_Condition(const ValidateParameters& parameters) = 0;
    /// Validates a condition that is not completed yet, and marks it when the goal is met.
    void ValidateNoEvent(const ValidateParameters& parameters);

protected:
    explicit QuestCondition_Template(const QuestConditionFlags& flags) : QuestConditionFlags(flags) {}
    QuestCondition_Template(const QuestCondition_Template& other);
};

class QuestCondition : public QuestCondition_Template {
public:
    Signal<QuestCondition&> OnProgressChange;

    void FireOnProgressChange() { OnProgressChange.Raise(*this); }
    virtual int GetIntCurrent() const { return 0; }
    virtual int GetIntMax() const { return Parameter1; }
    virtual float GetFloatCurrent() const { return 0; }
    virtual float GetFloatMax() const { return static_cast<float>(Parameter1); }

protected:
    explicit QuestCondition(QuestConditionFlags flags = {}) : QuestCondition_Template(flags) {}
    QuestCondition(const QuestCondition& other) : QuestCondition_Template(other) {}

    /// Ends a validation: logs a goal that is `met`, or else announces that it `progressed`. Answers `met`.
    bool Conclude(bool met, bool progressed = false);
};

}  // namespace game
