// The bridge to the platform's game service: leaderboards and achievements. This
// platform has no game service, so a report only writes an info line to the log.
// The run's settlement reports through Util::SynAchievement.
#pragma once

class GameService {
public:
    enum class AchievementType {
        DistanceOver1000,
        DistanceOver3000,
        UnlockAllIslands,
        UnlockAllCharactors,
        SportMeeting100,
        SportMeeting200,
    };

    static void ReportAchievement(AchievementType achievementType, float percentage);
    static void ReportSingleRunDistance(int distance);
};
