#pragma once
// Legacy clip playback: a list of named clips of known length, one playing at a time. Time runs
// with game time (it stands still at time scale 0).
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// What happens at the end of a clip. Default takes the Animation's own wrapMode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

template <> struct EnumNames<WrapMode> {
    static constexpr std::array values{std::pair{"Default", WrapMode::Default},
                                       std::pair{"Once", WrapMode::Once}, std::pair{"Loop", WrapMode::Loop},
                                       std::pair{"PingPong", WrapMode::PingPong},
                                       std::pair{"ClampForever", WrapMode::ClampForever}};
};

struct AnimationClip {
    std::string name;
    float length = 1; ///< seconds
    WrapMode wrapMode = WrapMode::Default;
    static void bind(RecordBinder<AnimationClip>& b) {
        FIELD(b, name);
        FIELD(b, length);
        FIELD(b, wrapMode);
    }
};

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;              ///< the clip play() without a name plays; empty: the first
    bool playAutomatically = true; ///< play `clip` when the component is enabled
    WrapMode wrapMode = WrapMode::Once;

    /// Plays the default clip from its start; false if there is none.
    bool play();
    /// Stops any other clip and plays `name` from its start; false (and one logged error) when
    /// there is no such clip.
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const { return m_playing >= 0; }
    bool isPlaying(std::string_view name) const;
    /// The playing clip's name ("" when none plays).
    std::string_view playingClip() const;
    /// Seconds into the playing clip (0 when none plays).
    float time() const { return m_time; }

    /// Sets a clip's own wrap mode; false (and one logged error) when there is no such clip.
    bool setWrapMode(std::string_view name, WrapMode mode);
    AnimationClip* findClip(std::string_view name);
    /// Adds a clip, or sets the length of the clip of that name (code-built objects).
    void addClip(std::string name, float length);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void bind(ClassBinder<Animation>& b) {
        FIELD(b, clips);
        FIELD(b, clip);
        FIELD(b, playAutomatically);
        FIELD(b, wrapMode);
    }

private:
    int indexOf(std::string_view name) const;
    int m_playing = -1; ///< index into clips
    float m_time = 0;
    float m_direction = 1; ///< -1 on the way back of a ping-pong
};

} // namespace host
