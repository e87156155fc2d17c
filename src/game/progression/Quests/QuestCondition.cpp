/*
 * A condition's data is set in one place, SET_QuestCondition, which the copy constructor shares.
 * ValidateNoEvent runs the kind's own Validate_Condition, which can end in Conclude; Conclude only
 * reports, and the completed mark is set by ValidateNoEvent.
 */
#include "game/progression/Quests/QuestCondition.h"

#include "game/foundation/core/Trace.h"

namespace game {

QuestCondition_Template::QuestCondition_Template(const QuestCondition_Template& other)
    : QuestConditionFlags(other), isCompleted(other.isCompleted) {
    SET_QuestCondition(other.ID, {}, other.Type, other.MyQuest, other.Title_Key, other.Desc_Key,
                       other.Parameter1, other.Parameter2);
}

void QuestCondition_Template::SET_QuestCondition(int id, std::string uniqueID, std::string type,
                                                 std::shared_ptr<Quest> quest, std::string titlekey,
                                                 std::string desckey, int parameter1, int parameter2) {
    ID = id;
    UniqueID = std::move(uniqueID);
    Type = std::move(type);
    MyQuest = std::move(quest);
    Title_Key = std::move(titlekey);
    Desc_Key = std::move(desckey);
    _Re_Set_Parameters(parameter1, parameter2);
}

void QuestCondition_Template::_Re_Set_Parameters(int par1, int par2) {
    Parameter1 = par1;
    Parameter2 = par2;
}

void QuestCondition_Template::ValidateNoEvent(const ValidateParameters& parameters) {
    // The order matters: a completed condition is not validated again, so its counter stands still
    // until a reset.
    if (!isCompleted && Validate_Condition(parameters)) isCompleted = true;
}

// Meeting the goal takes precedence, so the validation that reaches it raises no OnProgressChange.
bool QuestCondition::Conclude(bool met, bool progressed) {
    if (met) {
        Trace::Log(Type + " Condition Cumplida");
    } else if (progressed) {
        FireOnProgressChange();
    }
    return met;
}

}  // namespace game
