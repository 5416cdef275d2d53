#pragma once
// UTF-8 by characters. Text from files, players and the network may hold broken bytes: each byte
// that does not start a well-formed sequence counts as one character, U+FFFD, so lengths, substrings
// and layout agree on where every character is.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `pos` and moves `pos` past it. A malformed sequence (stray continuation
/// byte, truncation, overlong form, surrogate, above U+10FFFF) yields U+FFFD and consumes one byte.
/// At or past the end it returns U+FFFD and leaves `pos` at the end.
char32_t Utf8Decode(std::string_view text, size_t& pos);

/// Appends the UTF-8 form of `c`; anything that is not a Unicode scalar value becomes U+FFFD.
void Utf8Append(std::string& out, char32_t c);

/// The number of characters.
size_t Utf8Length(std::string_view text);

/// `count` characters from character `start` (clamped to the text). Well-formed characters are
/// copied unchanged and malformed bytes come out as U+FFFD, so the result is always valid UTF-8.
std::string Utf8Substr(std::string_view text, size_t start, size_t count = std::string_view::npos);

/// The whole text as valid UTF-8, with the same character count as Utf8Length reports.
std::string Utf8Sanitize(std::string_view text);

/// The text as UTF-16 (pairs for characters outside the basic plane); malformed bytes become U+FFFD
/// as Utf8Decode reads them.
std::u16string Utf16FromUtf8(std::string_view text);
/// UTF-16 back to UTF-8; half of a surrogate pair becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace engine
