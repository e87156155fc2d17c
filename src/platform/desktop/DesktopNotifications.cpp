/*
 * Keeps a list of notifications that move from scheduled to displayed to opened, and writes the
 * whole list to a file after a change. A step of the shell calls `DeliverDue`, which acts only in
 * the background. `Tap` marks what is on display as opened, and `TakeOpened` then hands it to the
 * game. Cancelling and dismissing are the same removal, applied to different stages.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Shell.h"

namespace platform {
namespace {

using std::chrono::seconds;
using WallTime = engine::Time::WallTime;

constexpr int kSilentImportance = 2;
// The last whole second that a `WallTime` can hold.
constexpr std::int64_t kLatestSecond = floor<seconds>(WallTime::duration::max()).count();

}  // namespace

// Serves reading and writing alike. The delivery time passes through `Due` as whole Unix seconds,
// so fractions are lost. On reading it is clamped, as a number out of range would overflow in the
// conversion: -5 becomes 0.
void DesktopNotifications::Entry::Fields(engine::Archive& ar) {
    std::int64_t Due = floor<seconds>(DeliveryTime.time_since_epoch()).count();
    RECORD_FIELDS(ar, Id, At, Due, Channel, Title, Subtitle, Body, Data, BadgeNumber, SmallIcon, LargeIcon);
    if (ar.Reading()) DeliveryTime = WallTime(seconds(std::clamp<std::int64_t>(Due, 0, kLatestSecond)));
}

DesktopNotifications::DesktopNotifications(DesktopDevice& device, Shell& shell)
    : device_(device), file_(device.DataFolder() / "notifications.json") {
    // Loaded before the step handler is added, so that no step sees the list without the kept
    // entries.
    Load();
    shell.OnStep.Add(this, [this] { DeliverDue(); });
}

LocalNotification DesktopNotifications::CreateNotification() const {
    return {.Channel = Channels.empty() ? "" : Channels.front().Id};
}

void DesktopNotifications::Schedule(LocalNotification notification) {
    if (Fail) return;
    // Looks for the lowest free id from 1 up, over entries of every stage: with 1, 2 and 4 taken
    // it picks 3. An id that the caller has set is left alone.
    for (int id = 1; !notification.Id; ++id) {
        if (std::ranges::count(entries_, id, &Entry::Id) == 0) notification.Id = id;
    }
    // A new notification replaces a scheduled one with the same id, while one already on display
    // stays.
    Cancel(*notification.Id);
    entries_.push_back({std::move(notification)});
    Save();
}

void DesktopNotifications::Tap(int id) {
    for (Entry& entry : entries_) {
        if (entry.At == Stage::Displayed && entry.Id == id) entry.At = Stage::Opened;
    }
    Save();
}

// Returns the opened entry that stands last in the list and forgets the others with it, so a tap
// is reported no more than once. The copies are made before the removal.
std::optional<LocalNotification> DesktopNotifications::TakeOpened() {
    const std::vector<LocalNotification> opened = Listed(Stage::Opened);
    if (opened.empty()) return std::nullopt;
    Remove(Stage::Opened);
    return opened.back();
}

std::vector<LocalNotification> DesktopNotifications::Listed(Stage stage) const {
    std::vector<LocalNotification> listed;
    for (const Entry& entry : entries_) {
        if (entry.At == stage) listed.push_back(entry);
    }
    return listed;
}

void DesktopNotifications::Remove(Stage stage, std::optional<int> id) {
    const auto meant = [&](const Entry& entry) { return entry.At == stage && (!id || entry.Id == id); };
    // The file is written only when something was in fact removed.
    if (std::erase_if(entries_, meant) > 0) Save();
}

void DesktopNotifications::DeliverDue() {
    if (!inBackground_) return;
    for (Entry& entry : entries_) {
        // One that fell due while the game was in front or not running is still scheduled, and so
        // goes on display at the first step in the background.
        if (entry.At != Stage::Scheduled || entry.DeliveryTime > engine::Time::WallClock()) continue;
        entry.At = Stage::Displayed;
        // Saved before it is shown, so that a run that ends in between does not leave it scheduled
        // to appear again.
        Save();
        ShowOnDesktop(entry);
    }
}

void DesktopNotifications::ShowOnDesktop(const LocalNotification& notification) {
    const auto channel = std::ranges::find(Channels, notification.Channel, &NotificationChannel::Id);
    // Without a known channel, or with importance 0, it counts as displayed but does not reach the
    // desktop.
    if (channel == Channels.end() || channel->Importance == 0) return;
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    device_.Launch({"notify-send", "--app-name=" + channel->Name, "--icon=" + notification.LargeIcon,
                    channel->Importance > kSilentImportance ? "--urgency=normal" : "--urgency=low", "--",
                    notification.Title, notification.Body});
}

// A missing file leaves the list empty. So does a damaged one, since the error comes before the
// assignment.
void DesktopNotifications::Load() {
    const std::optional<std::string> text = engine::ReadFile(file_);
    try {
        if (text) entries_ = engine::FromJson<std::vector<Entry>>(*text);
    } catch (const engine::JsonError& damage) {
        engine::Log::Warning(std::string("The kept notifications are damaged: ") + damage.what());
    }
}

// A failed write costs only the copy on disk; the list in memory stays valid for this run.
void DesktopNotifications::Save() const {
    try {
        ReplaceFile(file_, engine::ToJson(entries_));
    } catch (const std::system_error& failure) {
        engine::Log::Warning(std::string("The notifications cannot be kept: ") + failure.what());
    }
}

}  // namespace platform
