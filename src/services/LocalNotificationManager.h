// The local-notification bridge. This platform has no local notifications, so scheduling
// and clearing do nothing. It sits on the start-up scene's bridge objects.
#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

class LocalNotificationManager final : public engine::Behaviour {
public:
    static void ScheduleLocalNotification(std::string_view message, long timeInterval) {
        static_cast<void>(message);
        static_cast<void>(timeInterval);
    }
    static void UnscheduleAllLocalNotifications() {}
};
