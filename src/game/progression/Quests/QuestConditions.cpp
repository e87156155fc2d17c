/*
 * Each kind updates its counter from the parameters, if it has one, and passes the outcome to
 * Conclude, which logs or announces it. Some kinds replace the counter with the number given,
 * others add to it. None of the validations here sets isCompleted.
 */
#include "game/progression/Quests/QuestConditions.h"

#include "game/foundation/core/Trace.h"

namespace game {

void RestartingQuestCondition::ResetCondition() {
    ProgressQuestCondition::ResetCondition();
    CurrentProgress = 0;
}

bool QuestCondition_Levels::Validate_Condition(const ValidateParameters& parameters) {
    // An unflagged validation answers false even if the counter had already reached the goal.
    if (!parameters.ParameterBool1) return false;
    CurrentProgress = parameters.ParameterInt1;
    return Conclude(Reached(), true);
}

bool QuestCondition_Stars::Validate_Condition(const ValidateParameters& parameters) {
    progress = parameters.ParameterInt1;
    return Conclude(Reached());
}

bool QuestCondition_Tile::Validate_Condition(const ValidateParameters& parameters) {
    CurrentProgress = parameters.ParameterInt1;
    // With a goal of 10, tile 12 unflagged is kept as progress but does not meet it.
    return Conclude(Reached() && parameters.ParameterBool1);
}

bool QuestCondition_Flash::Validate_Condition(const ValidateParameters& parameters) {
    if (parameters.ParameterBool1) ++CurrentProgress;
    return Conclude(Reached(), parameters.ParameterBool1);
}

bool QuestCondition_Hint::Validate_Condition(const ValidateParameters&) {
    ++CurrentProgress;
    return Conclude(Reached());
}

bool QuestCondition_Play::Validate_Condition(const ValidateParameters&) {
    // The format gives the day of the year with leading zeros, and stoi reads it as decimal, so
    // "032" becomes 32.
    const int today = std::stoi(DateTime::Now().Format("%j"));
    // Today is kept also when the goal is met, so that no day counts twice.
    if (std::exchange(LastDayOfTheYearPlayed, today) != today) ++CurrentProgress;
    return Conclude(Reached(), true);
}

bool QuestCondition_KillEnemies::Validate_Condition(const ValidateParameters& parameters) {
    progress += parameters.ParameterInt1;
    // A number of 0 leaves the sum alone and announces nothing.
    return Conclude(Reached(), parameters.ParameterInt1 > 0);
}

bool QuestCondition_Rush::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) return false;
    const DateTime now = DateTime::Now();
    // Old passes go before the new one is counted. With passes at 10:00 and 15:00 yesterday and
    // one now at 10:00, the first is exactly 24 hours old and is dropped, which leaves 2.
    std::erase_if(HoraDeNivelesPasados,
                  [&](DateTime passed) { return now - passed >= std::chrono::hours(24); });
    HoraDeNivelesPasados.push_back(now);
    return Conclude(GetIntCurrent() >= Parameter1, true);
}

void QuestCondition_Rush::ResetCondition() {
    QuestCondition::ResetCondition();
    HoraDeNivelesPasados.clear();
}

bool QuestCondition_HasSwordEquipped::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) Trace::Log(Type + " Condition Des-Cumplida");
    return Conclude(parameters.ParameterBool1);
}

}  // namespace game
