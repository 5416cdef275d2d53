// Typing a text into a TextTarget, by UTF-8 characters, with rich-text tags kept whole.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/target_handle.h"
#include "engine/tween/target_tweens.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while an ASCII byte or a lead
// byte gives another value.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The byte length of the well-formed character at `pos`, or 0 when the bytes there are not one.
size_t CharacterLength(std::string_view text, size_t pos) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const size_t left = text.size() - pos;
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upward lies past the last code
    // point, so they get 0 just as a lone continuation byte does.
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // Has to precede the loop, or a character cut off by the end of the text would be read past
    // the view.
    if (!length || left < length) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!Continuation(at(i))) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && at(1) < 0xA0) || (lead == 0xED && at(1) > 0x9F) || (lead == 0xF0 && at(1) < 0x90) ||
        (lead == 0xF4 && at(1) > 0x8F))
        return 0;
    return length;
}

// The unit of typing: one character, or one whole tag that is copied through and never counted as
// typed.
struct Piece {
    std::string text;
    bool tag = false;
};

/// Characters and, with `rich`, whole tags. A stray byte becomes U+FFFD.
std::vector<Piece> Split(std::string_view text, bool rich) {
    std::vector<Piece> pieces;
    for (size_t pos = 0; pos < text.size();) {
        if (rich && text[pos] == '<') {
            size_t close = text.find('>', pos + 1);
            size_t reopen = text.find('<', pos + 1);
            bool named = pos + 1 < text.size() &&
                         (std::isalpha(static_cast<unsigned char>(text[pos + 1])) || text[pos + 1] == '/');
            // In "<a <b>" the first '<' meets another '<' before any '>', so it is an ordinary
            // character and only "<b>" becomes a tag. When no further '<' exists, `reopen` is
            // npos, the largest value, and the comparison still holds.
            if (named && close != std::string_view::npos && close < reopen && close - pos <= 64) {
                pieces.push_back({std::string(text.substr(pos, close - pos + 1)), true});
                pos = close + 1;
                continue;
            }
        }
        size_t length = CharacterLength(text, pos);
        pieces.push_back({length ? std::string(text.substr(pos, length)) : std::string(kReplacement), false});
        // A bad byte is passed one at a time, so the loop always advances and picks up again at
        // the next well-formed character.
        pos += length ? length : 1;
    }
    return pieces;
}

std::vector<std::string> Visible(const std::vector<Piece>& pieces) {
    std::vector<std::string> chars;
    for (const Piece& piece : pieces)
        if (!piece.tag) chars.push_back(piece.text);
    return chars;
}

// An empty result means no scrambling to TextCore. Custom characters win over the mode, even over
// None, and are split without tags, so '<' can be one of them.
std::vector<std::string> ScrambleSet(ScrambleMode mode, const std::string& custom) {
    if (!custom.empty()) return Visible(Split(custom, false));
    std::string_view set;
    switch (mode) {
        case ScrambleMode::None:
            return {};
        case ScrambleMode::All:
            set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
            break;
        case ScrambleMode::Uppercase:
            set = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
            break;
        case ScrambleMode::Lowercase:
            set = "abcdefghijklmnopqrstuvwxyz";
            break;
        case ScrambleMode::Numerals:
            set = "0123456789";
            break;
    }
    std::vector<std::string> chars;
    for (char c : set) chars.emplace_back(1, c);
    return chars;
}

bool IsSpace(const std::string& c) { return c == " " || c == "\t" || c == "\n" || c == "\r"; }

// Turns eased progress into a number of typed characters and writes the resulting text. The new
// text is split once, in the constructor; the old one is read in OnBegin, so changes made to it
// before then are respected.
class TextCore final : public detail::TweenCore {
public:
    TextCore(TextTarget* target, std::string text, float seconds, bool rich, ScrambleMode mode,
             std::string custom)
        : target_(target), end_(std::move(text)), rich_(rich), scramble_(ScrambleSet(mode, custom)) {
        duration = std::max(0.f, seconds);
        // The parameter `target` hides the base class field, hence `this->`.
        this->target.Reset(target_.AsObject());
        endPieces_ = Split(end_, rich_);
        for (const Piece& piece : endPieces_) visibleCount_ += !piece.tag;
    }

protected:
    void OnBegin() override {
        if (TextTarget* t = target_.Get()) {
            start_ = t->TweenText();
            startChars_ = Visible(Split(start_, rich_));
        }
    }

    void Apply(float eased, int) override {
        TextTarget* t = target_.Get();
        if (!t) return;
        const auto n = static_cast<float>(visibleCount_);
        // Rounds to the nearest character: with 10 of them, 0.26 gives 2.6, which becomes 3. The
        // clamp comes before the cast because an ease may leave 0..1, and converting a negative
        // float to size_t is undefined.
        const size_t typed = static_cast<size_t>(std::clamp(std::floor(eased * n + 0.5f), 0.f, n));
        // The finished text is end_ itself, not a composed one, so any malformed bytes reach the
        // target as they were given, while the steps in between show U+FFFD for them.
        std::string shown = typed >= visibleCount_            ? end_
                            : typed == 0 && scramble_.empty() ? start_  // untouched, tags and all
                                                              : Compose(typed);
        if (shown == last_ && scramble_.empty()) return;
        last_ = shown;
        t->SetTweenText(shown);
    }

private:
    /// The first `typed` characters of the new text with every tag of it, then what stands for the rest.
    std::string Compose(size_t typed) const {
        std::string out;
        size_t index = 0;
        // Tags are written even beyond the typed part, so an opened tag is closed at every step:
        // "<b>ab</b>" with one character typed over "xyz" gives "<b>a</b>yz".
        for (const Piece& piece : endPieces_) {
            if (piece.tag)
                out += piece.text;
            else if (index++ < typed)
                out += piece.text;
        }
        if (scramble_.empty()) {
            for (size_t i = typed; i < startChars_.size(); ++i) out += startChars_[i];
            return out;
        }
        RandomSource& random = Engine::Current().Random();
        index = 0;
        for (const Piece& piece : endPieces_) {
            // The test for a tag comes first, so `index` advances on visible characters only and
            // agrees with the count in the first pass.
            if (piece.tag || index++ < typed) continue;
            out += IsSpace(piece.text)
                       ? piece.text
                       : scramble_[static_cast<size_t>(random.Range(0, static_cast<int>(scramble_.size())))];
        }
        return out;
    }

    detail::TargetHandle<TextTarget> target_;
    std::string end_;
    bool rich_;
    std::vector<std::string> scramble_;
    std::vector<Piece> endPieces_;
    size_t visibleCount_ = 0;
    std::string start_;
    // Old characters without their tags, so that the untyped rest cannot bring half of a tag pair
    // into the new text.
    std::vector<std::string> startChars_;
    std::string last_;
};

}  // namespace

namespace tween {

Tween Text(TextTarget* target, std::string text, float duration, bool richText, ScrambleMode scramble,
           std::string scrambleChars) {
    if (!target) return {};
    return Launch(std::make_shared<TextCore>(target, std::move(text), duration, richText, scramble,
                                             std::move(scrambleChars)));
}

}  // namespace tween
}  // namespace engine
