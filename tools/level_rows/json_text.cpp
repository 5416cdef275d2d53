/*
 * Turns a JSON tree into indented text by recursion: Write tries the compact form first and opens
 * a container only when that form is too wide, while ToText starts it at indent zero and ends the
 * text with a newline.
 */
#include "json_text.h"

namespace level_rows {
namespace {

constexpr size_t kLineWidth = 100;

void Write(const nlohmann::ordered_json& value, int indent, std::string& out) {
    const std::string flat = value.dump();
    const bool container = value.is_object() || value.is_array();
    // At indent 4, 96 compact characters still fit and 97 open up. Scalars and empty containers
    // stay on one line at any length, and a key ahead of the value is not counted.
    if (!container || flat.size() + static_cast<size_t>(indent) <= kLineWidth || value.empty()) {
        // dump() writes no spaces; one after each separator reads better.
        std::string spaced;
        bool inString = false;
        for (size_t i = 0; i < flat.size(); ++i) {
            const char c = flat[i];
            spaced += c;
            if (c == '"' && (i == 0 || flat[i - 1] != '\\')) inString = !inString;
            if (!inString && (c == ',' || c == ':')) spaced += ' ';
        }
        out += spaced;
        return;
    }
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            // dump() quotes the key and escapes it, as a raw key could break the JSON.
            out += pad + nlohmann::ordered_json(key).dump() + ": ";
            Write(member, indent + 2, out);
        }
    } else {
        for (const auto& element : value) {
            if (!first) out += ",\n";
            first = false;
            out += pad;
            Write(element, indent + 2, out);
        }
    }
    out += "\n" + std::string(static_cast<size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string ToText(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, 0, out);
    out += "\n";
    return out;
}

}  // namespace level_rows
