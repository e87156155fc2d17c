/*
 * Turns the remote schedule into the list of reminders to send. Each entry names a set or a single
 * key; sets are shuffled into piles that entries draw from, and a drawn key is looked up among the
 * templates. The result holds copies of those templates with the entry's hours, while a missing
 * list gives an empty result and a non-fatal report.
 */
#include "game/online/Notifications/NotificationRCConfig.h"

#include <map>

#include "game/foundation/core/Extensions.h"
#include "game/foundation/core/Strings.h"
#include "platform/CrashReporter.h"

namespace game {
namespace {

void ReportMissing(const std::string& member) {
    platform::ReportNonFatal("[CONTROLADO] " + member +
                             " es NULO ¿Está bien la clave de RC NOTIFICATIONS_DATA?");
}

}  // namespace

std::vector<std::string> NotificationRC_Set::Attached_Notification_IDs() const {
    return Strings::Split(nots, ',');
}

std::vector<std::string> NotificationRC_Set::GenerateNotsCopy() const {
    std::vector<std::string> keys = Attached_Notification_IDs();
    Extensions::Shuffle(keys);
    return keys;
}

void NotificationRCConfig::SetDefaultSets() {
    sets = std::vector<NotificationRC_Set>{{"i", "Notification_1,Notification_2,Notification_3"},
                                           {"r", "Notification_4,Notification_5,Notification_6"}};
}

std::vector<NotificationParameters> NotificationRCConfig::ResolveNotifications(
    const NotificacionIDDictionary& notDic) const {
    if (!sets || !schedule) {
        ReportMissing(sets ? "Schedule (\"schedule\")" : "NotificationSets (\"sets\")");
        return {};
    }

    // Every set is shuffled up front in list order, also one that no entry names: a batch takes its random
    // draws in that order. The first set of an id stands for it.
    std::map<std::string, std::vector<std::string>> piles;
    for (const NotificationRC_Set& set : *sets) {
        if (!piles.contains(set.id)) piles.emplace(set.id, set.GenerateNotsCopy());
    }
    const auto draw = [&](const std::string& reference) {
        const auto pileOf = piles.find(reference);
        // A reference that is no set's id is taken as a notification key itself.
        if (pileOf == piles.end()) return reference;
        std::vector<std::string>& pile = pileOf->second;
        // Refilled only when a further draw needs it: with three known keys, the fourth draw
        // shuffles the set anew, so its key may equal the third.
        if (pile.empty())
            pile = std::ranges::find(*sets, reference, &NotificationRC_Set::id)->GenerateNotsCopy();
        std::string top = pile.front();
        if (notDic.ContainsKey(top)) pile.erase(pile.begin());
        return top;
    };

    std::vector<NotificationParameters> batch;
    for (const NotificationRC_Schedule& entry : *schedule) {
        const std::string drawn = draw(entry.NotificationReference);
        if (!notDic.ContainsKey(drawn)) continue;
        // A copy, so the changes below leave the settings' template as it was.
        NotificationParameters& reminder = batch.emplace_back(notDic.At(drawn));
        reminder.key = drawn;
        reminder.HoursToWait = entry.TimeToWait;
        reminder.original_not_schedule = entry.ToString();
    }
    // Stable, so reminders of one template keep the schedule's order, and with it the order in
    // which their ids are numbered.
    std::ranges::stable_sort(batch, {}, &NotificationParameters::id);
    return batch;
}

}  // namespace game
