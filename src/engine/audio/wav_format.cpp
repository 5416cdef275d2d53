// The RIFF/WAVE layout, read and written for 16-bit PCM only: the format our sound tool writes.
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian. Each byte is widened to unsigned before the shift, because a high
// byte moved 24 places in a signed int would reach the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Bytes 0x44 0xAC give 0xAC44, or 44100.
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The caller must have checked that four bytes can be read at p.
bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Copies exactly four characters and no terminator, so the tag must be at least that long.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
};

// Returns the reason the format chunk is unusable, or empty when it is 16-bit PCM we can play.
std::string CheckFormat(const std::uint8_t* p, std::uint32_t size, Format& format) {
    // The fields read below end at byte 16, so this check has to come before them.
    if (size < 16) return fmt::format("format chunk is {} bytes, needs 16", size);
    std::uint16_t tag = ReadU16(p);
    format.channels = ReadU16(p + 2);
    format.sampleRate = ReadU32(p + 4);
    const std::uint32_t byteRate = ReadU32(p + 8);
    const std::uint16_t blockAlign = ReadU16(p + 12);
    format.bits = ReadU16(p + 14);
    if (tag == kFormatExtensible) {
        // The sub-format's first two bytes carry the plain format tag.
        if (size < 40) return "extensible format chunk is too short";
        // Still has to be plain PCM: the tag found here replaces the extensible one and goes
        // through the same test below.
        tag = ReadU16(p + 24);
    }
    if (tag != kFormatPcm) return fmt::format("format {} is not PCM", tag);
    if (format.bits != 16) return fmt::format("{}-bit samples (only 16-bit is supported)", format.bits);
    if (format.channels != 1 && format.channels != 2)
        return fmt::format("{} channels (only mono and stereo are supported)", format.channels);
    if (format.sampleRate < AudioClip::kMinSampleRate || format.sampleRate > AudioClip::kMaxSampleRate)
        return fmt::format("sample rate {} Hz is not supported", format.sampleRate);
    // For 16-bit stereo at 44100 Hz the block must be 4 bytes and the byte rate 176400.
    if (blockAlign != format.channels * 2u || byteRate != format.sampleRate * blockAlign)
        return "block size or byte rate does not match the channels and sample rate";
    return {};
}

}  // namespace

// Walks the chunks and returns at the first data chunk, so whatever follows it is not looked at.
// Chunks with other tags are skipped. On failure the result is null and the reason, prefixed with
// the name, goes to error if one was given.
std::shared_ptr<AudioClip> AudioClip::ParseWav(std::span<const std::uint8_t> bytes, const std::string& name,
                                               std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        if (error) *error = fmt::format("{}: {}", name, why);
        return nullptr;
    };
    const std::uint8_t* data = bytes.data();
    const std::uint64_t total = bytes.size();
    // The length test comes first, as the tag checks read up to byte 12.
    if (total < 12 || !IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE"))
        return fail("not a WAV file (no RIFF/WAVE header)");
    // The header's size leaves out its own first 8 bytes. The sum is made in 64 bits so that a
    // size near the 32-bit limit cannot wrap round and pass the test. Bytes beyond riffEnd are
    // allowed and ignored.
    const std::uint64_t riffEnd = 8ull + ReadU32(data + 4);
    if (riffEnd > total)
        return fail(fmt::format("truncated: header says {} bytes, file has {}", riffEnd, total));

    Format format;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= riffEnd) {
        const std::uint8_t* chunk = data + pos;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::uint64_t body = pos + 8;
        // Keeps every later read inside the file: past this point the whole chunk body is known to
        // be present.
        if (body + size > riffEnd) {
            return fail(fmt::format("truncated: '{}' chunk says {} bytes, {} remain",
                                    std::string(reinterpret_cast<const char*>(chunk), 4), size,
                                    riffEnd - body));
        }
        if (IsTag(chunk, "fmt ")) {
            if (std::string why = CheckFormat(data + body, size, format); !why.empty()) return fail(why);
            haveFormat = true;
        } else if (IsTag(chunk, "data")) {
            // The channel count is needed to split the data into frames, and it would still be 0
            // here, making the remainder below a division by zero.
            if (!haveFormat) return fail("data chunk comes before the format chunk");
            const std::uint32_t frameBytes = format.channels * 2u;
            if (size == 0) return fail("has no samples");
            // A stereo frame takes 4 bytes, so 6 bytes of data are refused. Passing this also
            // makes the size even, and the halving below loses nothing.
            if (size % frameBytes != 0)
                return fail(fmt::format("data size {} is not a whole number of frames", size));
            std::vector<std::int16_t> samples(size / 2);
            const std::uint8_t* s = data + body;
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(ReadU16(s + 2 * i));
            return FromSamples(std::move(samples), format.channels, static_cast<int>(format.sampleRate), name,
                               error);
        }
        // Chunks are padded to an even length.
        pos = body + size + (size & 1u);
    }
    return fail(haveFormat ? "has no data chunk" : "has no format chunk");
}

// Writes a 44-byte header and then the samples, with block size and byte rate worked out as
// CheckFormat expects them.
std::vector<std::uint8_t> AudioClip::EncodeWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size of everything after this field: 100 stereo frames are 400 data bytes, so 436 is
    // written and the file is 444 bytes long. Samples of 2 bytes keep the data even, so no padding
    // byte is needed.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, static_cast<std::uint16_t>(channels_));
    PutU32(out, static_cast<std::uint32_t>(sampleRate_));
    PutU32(out, static_cast<std::uint32_t>(sampleRate_ * channels_ * 2));
    PutU16(out, static_cast<std::uint16_t>(channels_ * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples_) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
