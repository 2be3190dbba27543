#pragma once
// Builds small PCM WAV files for the audio tests.
#include <cstdint>
#include <string>

namespace audiotest {

inline void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

/// Mono 16-bit PCM of `seconds` at `rate` Hz (silence). `extraChunk` goes between the format and
/// the data chunks (tag lists do that), padded to an even size as RIFF requires.
inline std::string wav(float seconds, std::uint32_t rate = 8000, const std::string& extraChunk = {}) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, 16);
    put16(body, 1); // PCM
    put16(body, 1); // mono
    put32(body, rate);
    put32(body, rate * 2); // byte rate
    put16(body, 2);        // block align
    put16(body, 16);       // bits per sample
    if (!extraChunk.empty()) {
        body += "LIST";
        put32(body, static_cast<std::uint32_t>(extraChunk.size()));
        body += extraChunk;
        if (extraChunk.size() % 2) body.push_back('\0');
    }
    body += "data";
    put32(body, dataBytes);
    body.append(dataBytes, '\0');
    std::string file = "RIFF";
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

} // namespace audiotest
