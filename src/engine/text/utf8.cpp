/*
 * Converts text between UTF-8 and UTF-16, and counts, cuts and repairs UTF-8. Each function that
 * reads UTF-8 walks the text with Utf8Decode, which moves the position by at least one byte while
 * text is left, so the loops end on any input. Encoding goes through Utf8Append, which replaces
 * what is not a scalar value.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// The lead byte gives the length and the top bits, and each continuation byte adds six more. E2 82
// AC starts with 0x02, becomes 0x82, then 0x20AC.
char32_t Utf8Decode(std::string_view text, size_t& pos) {
    if (pos >= text.size()) {
        pos = text.size();
        return kReplacementCharacter;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
    // rejected as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // Checked before the loop so that text[pos + i] stays in bounds.
    if (text.size() - pos <= static_cast<size_t>(extra)) {
        ++pos;
        return kReplacementCharacter;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b)) {
            // Only the lead is consumed, and the bytes after it are tried afresh: E2 82 41 gives
            // U+FFFD twice and then 'A'.
            ++pos;
            return kReplacementCharacter;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += extra + 1;
    return value;
}

void Utf8Append(std::string& out, char32_t c) {
    // Must come before the length is chosen, since the replacement takes three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) Utf8Decode(text, pos);
    return count;
}

// Start and count are characters, so the skipped part has to be decoded too; the cost grows with
// start.
std::string Utf8Substr(std::string_view text, size_t start, size_t count) {
    std::string out;
    size_t pos = 0;
    for (size_t index = 0; pos < text.size() && index < start; ++index) Utf8Decode(text, pos);
    for (size_t taken = 0; pos < text.size() && taken < count; ++taken) {
        const size_t from = pos;
        const char32_t c = Utf8Decode(text, pos);
        // A genuine U+FFFD in the input is three bytes long; a replaced byte is one.
        if (c == kReplacementCharacter && pos - from == 1)
            Utf8Append(out, c);
        else
            out.append(text.substr(from, pos - from));
    }
    return out;
}

std::string Utf8Sanitize(std::string_view text) { return Utf8Substr(text, 0); }

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = Utf8Decode(text, pos);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose top ten bits give D83D and whose low ten give DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        // The bounds test comes first, so a high half at the very end is not paired with a unit
        // past the text. The extra increment skips the low half just used.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Utf8Append(out, c);  // a lone half is no scalar value and comes out as U+FFFD
    }
    return out;
}

}  // namespace engine
