#include "host/audio/AudioClip.h"

#include "host/core/Content.h"
#include "host/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace host {

namespace {

// The most of a file read to find its length: the chunks before "data" (format, tag lists) are
// small, and the length comes from the data chunk's declared size, not from the samples.
constexpr std::size_t headerBytes = 64 * 1024;

std::uint32_t le32(std::string_view b, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

struct WavLayout {
    std::uint32_t byteRate = 0;
    std::uint64_t dataOffset = 0, dataSize = 0;
};

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Walks the RIFF chunks up to "data"; false with `error` when the bytes are not a PCM WAV.
bool parseWav(std::string_view b, WavLayout& out, std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return fail(error, "not a RIFF/WAVE file");
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return fail(error, "truncated format chunk");
            const std::uint16_t format = le16(b, body);
            // 1: integer PCM, 3: float PCM, 0xFFFE: extensible (PCM in a wrapper).
            if (format != 1 && format != 3 && format != 0xFFFE) return fail(error, "not PCM audio");
            out.byteRate = le32(b, body + 8);
            if (out.byteRate == 0) return fail(error, "byte rate of 0 in the format chunk");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail(error, "data chunk before the format chunk");
            out.dataOffset = body;
            out.dataSize = size;
            return true;
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

float seconds(std::uint64_t bytes, std::uint32_t byteRate) {
    return static_cast<float>(static_cast<double>(bytes) / byteRate);
}

} // namespace

float AudioClip::wavLength(std::string_view bytes, std::string* error) {
    WavLayout w;
    if (!parseWav(bytes, w, error)) return -1;
    const std::uint64_t present = bytes.size() > w.dataOffset ? bytes.size() - w.dataOffset : 0;
    return seconds(std::min(w.dataSize, present), w.byteRate);
}

AudioClip AudioClip::load(const Content& content, std::string_view name, std::string* error) {
    AudioClip clip;
    clip.m_name = std::string(name);
    std::string why;
    auto path = content.find("audio", name, ".wav", &why);
    if (!path) {
        if (error) *error = "audio clip: " + why;
        return clip;
    }
    clip.m_path = *path;
    std::ifstream in(*path, std::ios::binary);
    std::string head(headerBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(*path, ec);
    WavLayout w;
    if (!in.bad() && !ec && parseWav(head, w, &why)) {
        // Writers that stream leave the size at its maximum, and a cut file holds less than it
        // declares: count only the bytes that are there.
        const std::uint64_t present = fileSize > w.dataOffset ? fileSize - w.dataOffset : 0;
        clip.m_length = seconds(std::min(w.dataSize, present), w.byteRate);
        clip.m_valid = true;
        return clip;
    }
    if (error) *error = "audio clip " + content.relative(*path) + ": " + (ec ? ec.message() : why);
    return clip;
}

AudioClip AudioClip::silent(std::string name, float seconds) {
    AudioClip clip;
    clip.m_name = std::move(name);
    clip.m_length = seconds > 0 ? seconds : 0;
    clip.m_valid = true;
    return clip;
}

bool FieldCodec<AudioClip>::load(AudioClip& out, const nlohmann::json& j, LoadContext& ctx,
                                 const std::string& where) {
    out = {};
    if (j.is_null()) return true;
    if (!j.is_string())
        return ctx.fail(where, "expected an audio clip name or null, got " + describeJsonType(j));
    const std::string name = j.get<std::string>();
    if (!Content::isValidName(name)) return ctx.fail(where, "'" + name + "' is not a valid audio clip name");
    if (!ctx.assets()) return ctx.fail(where, "audio clips cannot be named here");
    std::string error;
    out = AudioClip::load(ctx.assets()->content(), name, &error);
    // The sounds are made apart from the scenes; a scene whose sound is missing still runs (that
    // clip is silent), so this is reported but does not fail the load.
    if (!out) logError(ctx.file() + ": " + where + ": " + error);
    return true;
}

} // namespace host
