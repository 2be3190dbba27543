/*
 * Plays one clip at a time, tracked by its index in clips, its time and its direction. play() sets
 * all three, update() moves the time and applies the wrap mode, and stop() sets the index to -1.
 * Because clips is public and can change during playback, the index is checked against the list
 * before it is used.
 */
#include "host/anim/Animation.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"

#include <algorithm>
#include <cmath>

namespace host {

int Animation::indexOf(std::string_view name) const {
    // With duplicate names the first clip wins.
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into the vector, so it is good only until clips is changed, for example by
// addClip().
AnimationClip* Animation::findClip(std::string_view name) {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &clips[static_cast<std::size_t>(i)];
}

void Animation::addClip(std::string name, float length) {
    if (AnimationClip* c = findClip(name))
        c->length = length;
    else
        clips.push_back({std::move(name), length, WrapMode::Default});
}

bool Animation::play() {
    // A default name that matches no clip is an error; it does not fall back to the first clip.
    if (!clip.empty()) return play(clip);
    if (clips.empty()) return false;
    return play(clips.front().name);
}

bool Animation::play(std::string_view name) {
    const int i = indexOf(name);
    if (i < 0) {
        logError("Animation '" + object().path() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // Reached only with a known name, so a failed call leaves the current clip running. Playing
    // the current clip again restarts it.
    m_playing = i;
    m_time = 0;
    m_direction = 1;
    return true;
}

void Animation::stop() {
    m_playing = -1;
    m_time = 0;
}

bool Animation::isPlaying(std::string_view name) const {
    return isPlaying() && playingClip() == name;
}

std::string_view Animation::playingClip() const {
    if (m_playing < 0 || m_playing >= static_cast<int>(clips.size())) return {};
    return clips[static_cast<std::size_t>(m_playing)].name;
}

bool Animation::setWrapMode(std::string_view name, WrapMode mode) {
    AnimationClip* c = findClip(name);
    if (!c) {
        logError("Animation '" + object().path() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    c->wrapMode = mode;
    return true;
}

void Animation::onEnable() {
    if (playAutomatically && (!clip.empty() || !clips.empty())) play();
}

void Animation::onDisable() {
    // Disabling loses the position, so enabling again starts from the beginning or not at all.
    stop();
}

void Animation::update() {
    // Scene code may have replaced the clips since play().
    if (m_playing < 0 || m_playing >= static_cast<int>(clips.size())) {
        m_playing = -1;
        return;
    }
    const AnimationClip& c = clips[static_cast<std::size_t>(m_playing)];
    // The clip's own mode wins. If the component's is Default as well, the switch treats it as
    // Once.
    const WrapMode mode = c.wrapMode == WrapMode::Default ? wrapMode : c.wrapMode;
    const float length = std::max(c.length, 0.0f);
    m_time += engine().time().deltaTime * m_direction;
    switch (mode) {
    case WrapMode::Loop:
        // Keeps the overshoot: at length 2, time 2.3 becomes 0.3. The check for 0 avoids the NaN
        // that fmod gives for a zero length.
        m_time = length > 0 ? std::fmod(m_time, length) : 0;
        break;
    case WrapMode::PingPong:
        if (m_time >= length) {
            // Reflects the overshoot at the end: at length 2, time 2.3 becomes 1.7 going back, and
            // later -0.1 becomes 0.1 going forward. The max and min hold a step longer than the
            // clip within its range.
            m_time = std::max(0.0f, 2 * length - m_time);
            m_direction = -1;
        } else if (m_time <= 0 && m_direction < 0) {
            m_time = std::min(length, -m_time);
            m_direction = 1;
        }
        break;
    case WrapMode::ClampForever:
        // The clip stays current at its end, so isPlaying() remains true until stop() or another
        // play().
        m_time = std::min(m_time, length);
        break;
    case WrapMode::Default:
    case WrapMode::Once:
        // stop() also resets the time, so time() reads 0 after the end and not the clip's length.
        if (m_time >= length) stop();
        break;
    }
}

} // namespace host
