#pragma once

#include <filesystem>

#include "engine/core/Ref.h"
#include "platform/LocalNotifications.h"

namespace engine {
class Archive;
}

namespace platform {

class DesktopDevice;
class Shell;

/// Keeps the notifications in "notifications.json". One that falls due while the game runs in the background
/// goes on display, and to the desktop's notification service where there is one.
class DesktopNotifications : public LocalNotifications, engine::Tracked {
public:
    /// In the order of their registration.
    std::vector<NotificationChannel> Channels;
    /// Nothing gets scheduled, as when the player has withdrawn the permission.
    bool Fail = false;

    DesktopNotifications(DesktopDevice& device, Shell& shell);

    /// Both oldest first.
    std::vector<LocalNotification> Scheduled() const { return Listed(Stage::Scheduled); }
    std::vector<LocalNotification> Displayed() const { return Listed(Stage::Displayed); }
    /// The player taps a notification on display. The game learns of it when it next starts or comes back.
    void Tap(int id);

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    LocalNotification CreateNotification() const override;
    void Schedule(LocalNotification notification) override;
    void Cancel(int id) override { Remove(Stage::Scheduled, id); }
    void CancelAll() override { Remove(Stage::Scheduled); }
    void Dismiss(int id) override { Remove(Stage::Displayed, id); }
    void DismissAll() override { Remove(Stage::Displayed); }
    void OnForeground() override { inBackground_ = false; }
    void OnBackground() override { inBackground_ = true; }
    std::optional<LocalNotification> TakeOpened() override;

private:
    enum class Stage { Scheduled, Displayed, Opened };
    struct Entry : LocalNotification {
        Stage At = Stage::Scheduled;

        void Fields(engine::Archive& ar);
    };

    std::vector<LocalNotification> Listed(Stage stage) const;
    /// Without an id, all of that stage.
    void Remove(Stage stage, std::optional<int> id = {});
    void DeliverDue();
    void ShowOnDesktop(const LocalNotification& notification);
    void Load();
    void Save() const;

    DesktopDevice& device_;
    std::filesystem::path file_;
    std::vector<Entry> entries_;
    bool inBackground_ = false;
};

}  // namespace platform
