/*
 * Splits marked-up label text into the plain string to show and a list of runs saying how
 * stretches of it are styled. The text is first made valid UTF-8 without NULs, because characters
 * are later counted by their lead bytes. One left-to-right pass then either lets a tag change the
 * open style or copies bytes out under the style open at that moment. A tag refused at any stage
 * has its '<' sent out as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Longer than any valid tag; stops a stray '<' from scanning a whole paragraph.
constexpr size_t kMaxTagLength = 48;
constexpr float kMaxTagSize = 1000.f;

// The value is a view into the text being parsed, so a Tag must not outlive that text.
struct Tag {
    std::string name;  // lower case, with a leading '/' for a closing tag
    std::string_view value;
    bool hasValue = false;
    size_t length = 0;  // bytes from '<' to '>' inclusive
};

// Expects the text to start at a '<', which it skips unchecked. For "<size=20>" the name is
// "size", the value "20" and the length 9. Spaces are not allowed for, so "<b >" is refused at the
// final '>' test.
std::optional<Tag> ReadTag(std::string_view text) {
    Tag tag;
    size_t i = 1;
    if (i < text.size() && text[i] == '/') tag.name += '/', ++i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
    if (tag.name.empty() || tag.name == "/") return std::nullopt;
    if (i < text.size() && text[i] == '=') {
        const size_t start = ++i;
        // The scan of a value gives up at index 48, and the test for '>' below then refuses the
        // tag unless a '>' stands right there.
        while (i < text.size() && i < kMaxTagLength && text[i] != '>' && text[i] != '<' && text[i] != '\n')
            ++i;
        tag.value = text.substr(start, i - start);
        tag.hasValue = true;
    }
    if (i >= text.size() || text[i] != '>') return std::nullopt;
    tag.length = i + 1;
    return tag;
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both its own opening and closing mark.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquote(value);
    float size = 0.f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "20px" parses as 20 but leaves "px" over, so it is
    // refused.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    // The negated range also refuses NaN, for which both comparisons are false.
    if (!(size > 0.f && size <= kMaxTagSize)) return std::nullopt;
    return size;
}

class Parser {
public:
    RichText Run(std::string_view text, bool tags) {
        for (size_t i = 0; i < text.size();) {
            if (tags && text[i] == '<') {
                if (auto tag = ReadTag(text.substr(i)); tag && Apply(*tag)) {
                    i += tag->length;
                } else {
                    // Scanning resumes right after the '<', so a good tag inside the refused part
                    // still works: "<x<b>" shows "<x" and turns bold on.
                    Append(text.substr(i, 1));
                    ++i;
                }
                continue;
            }
            const size_t next = tags ? text.find('<', i) : std::string_view::npos;
            const size_t end = next == std::string_view::npos ? text.size() : next;
            Append(text.substr(i, end - i));
            i = end;
        }
        // The result is moved out, so a Parser serves for one Run.
        return std::move(out_);
    }

private:
    // Changes the open style for a well-formed tag; false leaves the tag to be shown literally.
    bool Apply(const Tag& tag) {
        if (tag.name == "b" || tag.name == "i") {
            if (tag.hasValue) return false;
            // Depths are counted, not flagged: after "<b><b>x</b>y" the depth is 1 and y is still
            // bold.
            ++(tag.name == "b" ? bold_ : italic_);
            return true;
        }
        if (tag.name == "/b" || tag.name == "/i") {
            int& depth = tag.name == "/b" ? bold_ : italic_;
            if (tag.hasValue || depth == 0) return false;
            --depth;
            return true;
        }
        if (tag.name == "color") {
            const auto color = tag.hasValue ? TextColor::Parse(Unquote(tag.value)) : std::nullopt;
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (tag.name == "size") {
            const auto size = tag.hasValue ? ParseSize(tag.value) : std::nullopt;
            if (!size) return false;
            sizes_.push_back(*size);
            return true;
        }
        if (tag.name == "/color") {
            if (tag.hasValue || colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        if (tag.name == "/size") {
            if (tag.hasValue || sizes_.empty()) return false;
            sizes_.pop_back();
            return true;
        }
        return false;
    }

    // Starts a run when the style differs from the last one, so "a<b>bc</b>d" gives runs at bytes
    // 0, 1 and 3, while "a<b></b>c" stays one run.
    void Append(std::string_view bytes) {
        RichRun style;
        if (!colors_.empty()) style.color = colors_.back();
        style.bold = bold_ > 0;
        style.italic = italic_ > 0;
        style.size = sizes_.empty() ? 0.f : sizes_.back();
        if (out_.runs.empty() || !out_.runs.back().SameStyle(style)) {
            // The offsets have to be taken before the bytes are appended below.
            style.firstByte = out_.plain.size();
            style.firstChar = out_.charCount;
            out_.runs.push_back(style);
        }
        RichRun& run = out_.runs.back();
        for (char byte : bytes) {
            // The input is valid UTF-8 here, so every non-continuation byte starts a character.
            if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++run.charCount, ++out_.charCount;
        }
        run.byteCount += bytes.size();
        out_.plain.append(bytes);
    }

    RichText out_;
    // Each kind of style has its own state, so tags of different kinds may cross: in
    // "<b><i>x</b>y</i>" the y is italic but not bold.
    int bold_ = 0, italic_ = 0;
    std::vector<TextColor> colors_;
    std::vector<float> sizes_;
};

}  // namespace

RichText ParseRichText(std::string_view utf8, bool tags) {
    // Pango takes valid UTF-8 without NUL bytes; anything else would lose the whole label.
    std::string valid = Utf8Sanitize(utf8);
    for (size_t nul = valid.find('\0'); nul != std::string::npos; nul = valid.find('\0', nul))
        valid.replace(nul, 1, "\xEF\xBF\xBD");
    return Parser().Run(valid, tags);
}

}  // namespace engine
