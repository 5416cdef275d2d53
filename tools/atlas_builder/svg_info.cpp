/*
 * Reads an SVG's size, pivot and slice borders from the opening tag of its root element with a
 * small scanner; nothing after that tag is looked at. SkipProlog leaves the position on the root's
 * '<', ReadSvgInfo cuts out the element name, and ReadAttributes collects the attributes as raw
 * text in a map. The viewBox is interpreted first, because a missing width or height falls back on
 * it and the slice borders are measured against it. The first failure ends the read with a message
 * in `error`.
 */
#include "svg_info.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace atlas {
namespace {

// The four characters XML counts as white space, whatever the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips the prolog: XML declaration, processing instructions, comments and a doctype, which
// may carry an internal subset in brackets.
bool SkipProlog(std::string_view text, size_t& pos) {
    // Steps over a UTF-8 byte order mark. Here and below, substr shortens its result near the end
    // of the text, so these comparisons simply fail there; `pos` must not pass text.size(), or
    // substr would throw.
    if (text.substr(pos, 3) == "\xEF\xBB\xBF") pos += 3;
    for (;;) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (text.substr(pos, 2) == "<?") {
            size_t end = text.find("?>", pos);
            if (end == std::string_view::npos) return false;
            pos = end + 2;
        } else if (text.substr(pos, 4) == "<!--") {
            // Comments are tested before the general "<!" case, which they would also match. The
            // search starts after the opener so that the dashes in "<!-->" do not count as the
            // closing ones.
            size_t end = text.find("-->", pos + 4);
            if (end == std::string_view::npos) return false;
            pos = end + 3;
        } else if (text.substr(pos, 2) == "<!") {
            // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed over;
            // the last one, at depth 0, ends the doctype.
            int depth = 0;
            for (++pos; pos < text.size(); ++pos) {
                if (text[pos] == '[') ++depth;
                if (text[pos] == ']') --depth;
                if (text[pos] == '>' && depth <= 0) break;
            }
            if (pos >= text.size()) return false;
            ++pos;
        } else {
            // True means that the prolog is over, not that an element follows: `pos` may be at the
            // end of the text, so the caller tests for '<'.
            return true;
        }
    }
}

// Starts right after the element name and succeeds at '>' or "/>". Values are stored as written,
// with entities left unexpanded.
bool ReadAttributes(std::string_view text, size_t pos, std::map<std::string, std::string>& out,
                    std::string& error) {
    for (;;) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size()) {
            error = "the <svg> element is not closed";
            return false;
        }
        if (text[pos] == '>' || text.substr(pos, 2) == "/>") return true;
        size_t name_start = pos;
        while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '>') ++pos;
        std::string name(text.substr(name_start, pos - name_start));
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] != '=') {
            error = fmt::format("attribute '{}' of <svg> has no value", name);
            return false;
        }
        ++pos;
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) {
            error = fmt::format("attribute '{}' of <svg> is not quoted", name);
            return false;
        }
        // The closing quote must be the same character as the opening one, so the other kind may
        // appear inside the value.
        char quote = text[pos++];
        size_t end = text.find(quote, pos);
        if (end == std::string_view::npos) {
            error = fmt::format("attribute '{}' of <svg> is not closed", name);
            return false;
        }
        // A repeated attribute overwrites the earlier value.
        out[name] = std::string(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

// Numbers separated by spaces and/or commas, as in viewBox.
std::optional<std::vector<double>> ParseNumbers(std::string_view s) {
    // Text without numbers gives an empty list and not a failure, so callers must check the count.
    std::vector<double> values;
    size_t pos = 0;
    for (;;) {
        while (pos < s.size() && (IsSpace(s[pos]) || s[pos] == ',')) ++pos;
        if (pos >= s.size()) break;
        double v = 0;
        auto [end, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), v);
        // from_chars also accepts "inf" and "nan", which would slip through later range checks,
        // since comparisons with NaN are false.
        if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
        values.push_back(v);
        pos = static_cast<size_t>(end - s.data());
        // A number must end at a separator or at the end of the text: "0 0,24 24" gives four
        // values, while "10px" is refused.
        if (pos < s.size() && !IsSpace(s[pos]) && s[pos] != ',') return std::nullopt;
    }
    return values;
}

// A length in CSS pixels; physical units at the 96 dpi the rasteriser uses.
std::optional<double> ParseLength(std::string_view s, std::string& error) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) {
        error = fmt::format("'{}' is not a length", s);
        return std::nullopt;
    }
    // Whatever follows the number is the unit, matched exactly: "12pt" gives 12 * 96 / 72 = 16,
    // while "100%", "2em" and "10 mm" (its unit keeps the space) are refused.
    std::string_view unit(end, static_cast<size_t>(s.data() + s.size() - end));
    static const std::map<std::string_view, double> kUnits = {
        {"", 1}, {"px", 1}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"pt", 96.0 / 72}, {"pc", 16}};
    auto it = kUnits.find(unit);
    if (it == kUnits.end()) {
        error = fmt::format("'{}' has a unit the atlas cannot size ('{}'); give pixels", s, unit);
        return std::nullopt;
    }
    return v * it->second;
}

}  // namespace

std::optional<SvgInfo> ReadSvgInfo(std::string_view text, std::string& error) {
    size_t pos = 0;
    if (!SkipProlog(text, pos) || text.substr(pos, 1) != "<") {
        error = "no root element";
        return std::nullopt;
    }
    size_t name_end = pos + 1;
    while (name_end < text.size() && !IsSpace(text[name_end]) && text[name_end] != '>' &&
           text[name_end] != '/')
        ++name_end;
    std::string_view name = text.substr(pos + 1, name_end - pos - 1);
    // Accepts a namespace prefix, as in "svg:svg"; the length test refuses a bare ":svg", whose
    // prefix is empty.
    if (name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg")) {
        error = fmt::format("the root element is <{}>, not <svg>", name);
        return std::nullopt;
    }
    std::map<std::string, std::string> attrs;
    if (!ReadAttributes(text, name_end, attrs, error)) return std::nullopt;

    SvgInfo info;
    if (auto it = attrs.find("viewBox"); it != attrs.end()) {
        auto box = ParseNumbers(it->second);
        if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
            error = fmt::format("viewBox '{}' is not four numbers with a positive size", it->second);
            return std::nullopt;
        }
        // Only the size is kept; the origin, the first two numbers, is dropped.
        info.view_box_size = std::array<double, 2>{(*box)[2], (*box)[3]};
    }
    // Resolves each side separately: its own attribute if present, otherwise the matching viewBox
    // side. With viewBox "0 0 24 12" and neither attribute, the size is 24 by 12.
    for (auto [key, target, index] : {std::tuple{"width", &info.width, 0}, {"height", &info.height, 1}}) {
        if (auto it = attrs.find(key); it != attrs.end()) {
            auto length = ParseLength(it->second, error);
            if (!length) {
                // The new string is complete before it is assigned, so ParseLength's message can
                // be read and replaced in one step.
                error = fmt::format("{}: {}", key, error);
                return std::nullopt;
            }
            *target = *length;
        } else if (info.view_box_size) {
            *target = (*info.view_box_size)[static_cast<size_t>(index)];
        } else {
            error = fmt::format("the <svg> element has neither {} nor viewBox", key);
            return std::nullopt;
        }
        if (*target <= 0) {
            error = fmt::format("{} must be positive", key);
            return std::nullopt;
        }
    }
    if (auto it = attrs.find("data-pivot"); it != attrs.end()) {
        auto values = ParseNumbers(it->second);
        // Both ends of the range are allowed, so a pivot may sit exactly on an edge or corner.
        if (!values || values->size() != 2 || (*values)[0] < 0 || (*values)[0] > 1 || (*values)[1] < 0 ||
            (*values)[1] > 1) {
            error = fmt::format("data-pivot '{}' must be two numbers from 0 to 1", it->second);
            return std::nullopt;
        }
        info.pivot = {(*values)[0], (*values)[1]};
    }
    if (auto it = attrs.find("data-slice"); it != attrs.end()) {
        auto values = ParseNumbers(it->second);
        bool ok = values && values->size() == 4;
        // `ok` guards the access: with unreadable text or a wrong count the loop body does not
        // run.
        for (size_t i = 0; ok && i < 4; ++i) ok = (*values)[i] >= 0;
        if (!ok) {
            error = fmt::format("data-slice '{}' must be four numbers, none negative: left bottom right top",
                                it->second);
            return std::nullopt;
        }
        info.slice = {(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
        // Borders are in user units, so the viewBox is the measure when there is one. With width
        // 48 and a viewBox 24 wide, left 10 and right 15 are refused, because 25 exceeds 24.
        double user_w = info.view_box_size ? (*info.view_box_size)[0] : info.width;
        double user_h = info.view_box_size ? (*info.view_box_size)[1] : info.height;
        // Left pairs with right and bottom with top. Borders that exactly fill the picture pass,
        // leaving a middle of zero size.
        if (info.slice[0] + info.slice[2] > user_w || info.slice[1] + info.slice[3] > user_h) {
            error = fmt::format("data-slice '{}' is larger than the picture", it->second);
            return std::nullopt;
        }
    }
    return info;
}

}  // namespace atlas
