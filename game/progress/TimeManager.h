#pragma once
// The level countdown. It takes the level's limit from the per-level data when it starts, then
// counts down in game time (so it stands still at time scale 0) while `isTimerPaused` is false,
// shows the remainder as "hh:mm:ss", ticks every second once the remainder drops below
// `tickSoundStartAt`, and tells the level controller when the time is up.
//
// `isTimerPaused` and `maxTime` live for the whole application run and cross scene loads: every
// level scene begins with the countdown stopped until the level controller lets it run.
#include "game/progress/gameEmpire.h"
#include "host/core/Asset.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>

namespace host {
class AudioSource;
class Text;
} // namespace host

class GameManager;

class TimeManager : public host::Component {
public:
    /// The countdown stands still while true; the level controller sets and clears it.
    static bool isTimerPaused;
    /// Remaining time of the current level, seconds.
    static float maxTime;

    host::AssetRef<gameEmpire> mgameEmpire;
    host::Ref<GameManager> mGameManager; ///< told when the time is up
    host::Ref<host::Text> timeText;
    bool timeDown = false; ///< the ticking has been started
    host::Ref<host::AudioSource> tickSound;
    float tickSoundStartAt = 0; ///< seconds remaining below which the ticking starts
    std::string str;            ///< the last formatted time text
    int cash = 0;               ///< the cash total last written by updatePlayerCash

    void start() override;
    void update() override;

    /// `time` seconds as "hh:mm:ss": rounded to the millisecond, each component truncated (the
    /// fraction of a second is dropped), hours modulo 24. 95.4 gives "00:01:35". Also kept in `str`.
    std::string timeFormater(float time);
    void timeDownSound();
    /// Adds `cashEarnd` to the saved cash.
    void updatePlayerCash(int cashEarnd);

    static void bind(host::ClassBinder<TimeManager>& b);
};
