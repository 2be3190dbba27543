#pragma once
// A sound by name: content/audio/<name>.wav. The clip knows its file and length (read from the
// WAV header when it is loaded); the samples are read by the audio back end that plays it.
#include "host/core/FieldCodec.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class Content;

class AudioClip {
public:
    AudioClip() = default;

    /// Reads the header of content/audio/<name>.wav. A missing or unreadable file gives a clip
    /// that keeps its name but is not valid (it plays nothing) and sets `error`.
    static AudioClip load(const Content& content, std::string_view name, std::string* error = nullptr);
    /// A valid clip of `seconds` with no file: the silent back end plays it, the mixer skips it.
    static AudioClip silent(std::string name, float seconds);

    const std::string& name() const { return m_name; }
    const std::filesystem::path& path() const { return m_path; }
    float length() const { return m_length; } ///< seconds
    bool valid() const { return m_valid; }
    explicit operator bool() const { return m_valid; }
    bool operator==(const AudioClip& other) const { return m_name == other.m_name && m_path == other.m_path; }

    /// Length in seconds of a WAV file's contents, from its header; a negative value and `error`
    /// when the bytes are not a PCM WAV file.
    static float wavLength(std::string_view bytes, std::string* error = nullptr);

private:
    std::string m_name;
    std::filesystem::path m_path;
    float m_length = 0;
    bool m_valid = false;
};

/// Scene data names a clip ("engineLoop" is content/audio/engineLoop.wav) or gives null. A
/// malformed name fails the load; a missing or unreadable file is one logged error naming the
/// scene file and field, and leaves a clip that plays nothing.
template <> struct FieldCodec<AudioClip> {
    static bool load(AudioClip& out, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
};

} // namespace host
