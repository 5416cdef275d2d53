/*
 * Converts between bytes and standard Base64, and between the standard and URL-safe spellings.
 * Decode accepts only the standard alphabet with its fill characters, so URL-safe text has to go
 * through FromUrlSafe first. The two spelling conversions change characters only and do not check
 * that the text is valid.
 */
#include "engine/net/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its digit value, with -1 for those outside the alphabet, '=' among them. The
// cast to unsigned char keeps bytes above 127 from becoming negative indices.
constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}
constexpr std::array<int8_t, 256> kValues = MakeValues();

std::optional<std::string> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Three bytes fill 24 bits, read back as four 6-bit digits. Bytes that are not there count
        // as zero bits: "M" (77) gives the digits 19 and 16, written "TQ==".
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text, std::string* error) {
    if (text.size() % 4 != 0)
        return Fail(error,
                    "Base64 text of " + std::to_string(text.size()) + " characters is not a multiple of 4");
    // At most two are counted as fill. A third '=' stays among the digits and is rejected there.
    size_t fill = 0;
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    const size_t digits = text.size() - fill;
    for (size_t i = 0; i < digits; ++i) {
        const int8_t value = kValues[static_cast<unsigned char>(text[i])];
        if (value < 0) return Fail(error, "not standard Base64 at character " + std::to_string(i));
        group = group << 6 | static_cast<uint32_t>(value);
        if (i % 4 == 3) {
            bytes += static_cast<char>(group >> 16);
            bytes += static_cast<char>(group >> 8 & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
        }
    }
    // The last group is short by the number of fill characters.
    if (fill == 1) {
        // Three digits carry 18 bits, of which the low 2 are spare, so the shifts are 10 and 2.
        bytes += static_cast<char>(group >> 10);
        bytes += static_cast<char>(group >> 2 & 0xFF);
    } else if (fill == 2) {
        // Two digits carry 12 bits with 4 spare: "TQ==" gives 19 * 64 + 16 = 1232, and 1232 >> 4
        // is 77, "M" again.
        bytes += static_cast<char>(group >> 4);
    }
    return bytes;
}

std::string Base64::ToUrlSafe(std::string_view standard) {
    while (!standard.empty() && standard.back() == '=') standard.remove_suffix(1);
    std::string text(standard);
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

std::string Base64::FromUrlSafe(std::string_view urlSafe) {
    std::string text(urlSafe);
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    // Restores the fill: 6 characters gain two, 7 gain one. A length of 5 gains three, which
    // Decode then refuses.
    if (text.size() % 4 != 0) text.append(4 - text.size() % 4, '=');
    return text;
}

}  // namespace engine
