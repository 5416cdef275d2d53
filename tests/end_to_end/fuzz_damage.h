/*
 * Turns a good text into a damaged one, drawing each choice from a random engine the caller passes
 * in. Spoil works on any text: it parses a copy as JSON and edits a value in that tree, or falls
 * back to raw bytes when there is no array or object to edit. SpoilTable splits the text into
 * lines and cells, spoils some and joins them again, and hands its Text kind over to Spoil. The
 * engine is the only state shared between calls, so the same seed, inputs and order of calls give
 * the same damage, and an added or removed draw changes everything after it.
 */
#pragma once
// Seeded ways to spoil what the game reads from outside: a saved value, a table's text, a JSON
// text. Each returns the spoilt bytes and says what it did, so that a failure can be read and
// repeated.
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace e2e::fuzz {

using Json = nlohmann::ordered_json;

// Spoil fills this by position, the description first and the bytes second, so the two fields must
// keep their order.
struct Damage {
    std::string what;   // for the report
    std::string bytes;  // the spoilt text
};

// Yields an index from 0 to count - 1. A count of 0 yields 0 without drawing from the engine, so
// callers that index with the result need a list that isn't empty.
inline size_t Pick(std::mt19937_64& random, size_t count) { return count == 0 ? 0 : random() % count; }

/// Every value inside `json`, the outermost included.
inline void Collect(Json& json, std::vector<Json*>& out) {
    // A parent goes in before its children, so index 0 is always the outermost value; Spoil relies
    // on that to step past it. The pointers lead into the tree itself and hold only until a
    // container above them is changed.
    out.push_back(&json);
    if (json.is_structured())
        for (Json& inner : json) Collect(inner, out);
}

/// A value of another kind than `old`.
inline Json OtherKind(std::mt19937_64& random, const Json& old) {
    std::vector<Json> kinds = {Json(),
                               Json(true),
                               Json(17),
                               Json(-3.25),
                               Json("text"),
                               Json::array({1, "a"}),
                               Json::object({{"x", 1}})};
    // This list can't end up empty: even a number, which rules out both numeric samples, leaves
    // null, true, the text, the array and the object. The is_number test is needed because the
    // library has separate types for signed, unsigned and floating numbers, so comparing type()
    // alone would let 17 replace 5.
    std::vector<Json> others;
    for (Json& kind : kinds)
        if (kind.type() != old.type() && !(kind.is_number() && old.is_number())) others.push_back(kind);
    return others[Pick(random, others.size())];
}

inline Json ExtremeNumber(std::mt19937_64& random) {
    // Mostly values at or just past the limits of int and int64_t: 4294967296 is 2^32, and
    // 2147483647.5 lies half a step above INT_MAX.
    static const std::vector<Json> kNumbers = {
        Json(INT_MAX),   Json(INT_MIN), Json(-1),     Json(-1'000'000),   Json(4294967296LL), Json(INT64_MAX),
        Json(INT64_MIN), Json(1e300),   Json(-1e300), Json(2147483647.5), Json(1e-300),       Json(0)};
    return kNumbers[Pick(random, kNumbers.size())];
}

// Depth 2 gives [[1]] or {"a":{"a":1}}. The text is built by loops, so a great depth costs no
// stack here.
inline std::string Nested(int depth, bool objects) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

/// Bytes that are no UTF-8: a lone continuation byte, a cut sequence, an overlong form, a
/// surrogate, a code point past the last one.
inline std::string BadUtf8(std::mt19937_64& random) {
    static const char* const kBytes[] = {"\x80",    "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                         "\xff\xfe"};
    // None of these sequences holds a zero byte, so turning the C string into a std::string keeps
    // all of it.
    return kBytes[Pick(random, std::size(kBytes))];
}

/// The kinds of damage to a text that may hold JSON. When it does not, those that need JSON
/// spoil the bytes instead.
enum class TextKind { Truncate, Flip, WrongKind, Number, Empty, Deep, Long, Utf8, Drop, Count };

inline const char* Name(TextKind kind) {
    // Indexed by the value of the enum, so a new kind needs its name at the same position here,
    // ahead of Count.
    static const char* const kNames[] = {
        "truncated",      "bytes flipped", "a value of the wrong kind", "a huge or negative number",
        "empty",          "nested deeply", "a very long string",        "invalid UTF-8",
        "members dropped"};
    return kNames[int(kind)];
}

inline Damage Spoil(std::mt19937_64& random, const std::string& text, TextKind kind) {
    // With exceptions turned off, a failed parse comes back as a discarded value rather than a
    // throw.
    Json json = Json::parse(text, nullptr, false);
    // A bare value such as 17 parses but has no inner values, so it is treated like text that
    // isn't JSON.
    const bool isJson = !json.is_discarded() && json.is_structured();
    Damage damage{Name(kind), text};
    // The bytes start as a copy of the text, and each case edits them in place through this
    // reference.
    std::string& out = damage.bytes;
    switch (kind) {
        case TextKind::Truncate: {
            // The cut is at most size - 1, so a text that isn't empty always loses at least its
            // last byte.
            const size_t at = Pick(random, text.size());
            out = text.substr(0, at);
            damage.what += " to " + std::to_string(at) + " of " + std::to_string(text.size()) + " bytes";
            break;
        }
        case TextKind::Flip: {
            // One to six draws, each turning over a single bit of one byte.
            const int flips = 1 + int(Pick(random, 6));
            for (int i = 0; i < flips && !out.empty(); ++i)
                out[Pick(random, out.size())] ^= char(1 << Pick(random, 8));
            damage.what += " (" + std::to_string(flips) + ")";
            break;
        }
        case TextKind::WrongKind:
        case TextKind::Number:
        case TextKind::Deep:
        case TextKind::Long:
        case TextKind::Drop: {
            if (!isJson) {
                if (kind == TextKind::Long) {
                    out = std::string(1 << 20, 'x');
                } else if (kind == TextKind::Deep) {
                    out = Nested(100'000, Pick(random, 2) == 0);
                } else if (kind == TextKind::Number) {
                    out = ExtremeNumber(random).dump();
                } else {
                    // Wrapping the text makes it a JSON string, so the replacement is any kind but
                    // a string. WrongKind and Drop both end up here.
                    out = OtherKind(random, Json(text)).dump();
                }
                // The report is cut short because the bytes may run to a megabyte.
                damage.what += ": " + out.substr(0, 60);
                break;
            }
            std::vector<Json*> values;
            Collect(json, values);
            if (kind == TextKind::Number) {
                std::vector<Json*> numbers;
                for (Json* value : values)
                    if (value->is_number()) numbers.push_back(value);
                // Without a number anywhere, the full list stays and some other value is turned
                // into a number.
                if (!numbers.empty()) values = numbers;
            }
            if (kind == TextKind::Drop) {
                std::vector<Json*> objects;
                for (Json* value : values)
                    if (value->is_object() && !value->empty()) objects.push_back(value);
                if (!objects.empty()) {
                    Json& object = *objects[Pick(random, objects.size())];
                    // The key is copied because erasing the member destroys the one inside the
                    // object.
                    const std::string key =
                        std::next(object.begin(), long(Pick(random, object.size()))).key();
                    object.erase(key);
                    damage.what += ": " + key;
                }
                // If every object is empty or there are none, nothing is dropped and the text is
                // merely written out again.
                out = json.dump();
                break;
            }
            // Anything but the outermost value, when there is more.
            Json& target = *values[values.size() > 1 ? 1 + Pick(random, values.size() - 1) : 0];
            // Taken before the assignment below, which destroys the old value and everything
            // inside it.
            const std::string before = target.dump().substr(0, 40);
            if (kind == TextKind::WrongKind) target = OtherKind(random, target);
            if (kind == TextKind::Number) target = ExtremeNumber(random);
            // The length is a power of two from 2^14 (16,384) to 2^20 (1,048,576) characters.
            if (kind == TextKind::Long) target = std::string(size_t{1} << (14 + Pick(random, 7)), 'y');
            if (kind == TextKind::Deep) {
                const int depth = std::vector<int>{65, 200, 5000}[Pick(random, 3)];
                target = Json::parse(Nested(depth, Pick(random, 2) == 0));
            }
            out = json.dump();
            damage.what += ": " + before + " became " + target.dump().substr(0, 40);
            break;
        }
        case TextKind::Empty:
            out.clear();
            break;
        case TextKind::Utf8: {
            // Inside a string when there is one, where a parser cannot simply stop at it.
            size_t at = Pick(random, text.size() + 1);
            // Looks forward from the drawn position; with no quote after it, the bytes go in at
            // that position.
            const size_t quote = text.find('"', at);
            if (quote != std::string::npos) at = quote + 1;
            out.insert(at, BadUtf8(random));
            damage.what += " at byte " + std::to_string(at);
            break;
        }
        case TextKind::Count:
            break;
    }
    return damage;
}

/// The kinds of damage to a table: those of any text, and those of its rows and cells.
enum class TableKind {
    Text,
    Cell,
    Quote,
    ColumnGone,
    ColumnExtra,
    RowShort,
    RowLong,
    TypeRow,
    OnlyHeader,
    Count
};

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // The test is <= so that the piece after a final newline counts too: "a\nb\n" gives "a", "b"
    // and "". Join then restores the text exactly.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

/// Cells split at commas, quotes ignored: enough to spoil a cell, not to read one.
inline std::vector<std::string> Cells(const std::string& line) {
    // There is always at least one cell, as an empty line gives one empty cell, so a column can
    // always be picked.
    std::vector<std::string> cells;
    size_t begin = 0;
    for (;;) {
        const size_t comma = line.find(',', begin);
        cells.push_back(line.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) return cells;
        begin = comma + 1;
    }
}

inline std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
    return line;
}

inline Damage SpoilTable(std::mt19937_64& random, const std::string& text, TableKind kind) {
    // The draw stays below Count, so the cast always gives a real kind.
    if (kind == TableKind::Text) return Spoil(random, text, TextKind(Pick(random, size_t(TextKind::Count))));
    std::vector<std::string> lines = Lines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The first line names the columns and the second gives their types; data follows.
    const size_t dataRows = lines.size() > 2 ? lines.size() - 2 : 0;
    const size_t row = dataRows ? 2 + Pick(random, dataRows) : lines.size() - 1;
    std::vector<std::string> cells = Cells(lines[row]);
    const size_t column = Pick(random, cells.size());
    Damage damage;
    switch (kind) {
        case TableKind::Cell: {
            static const char* const kCells[] = {
                "",         "abc",  "-1",   "2147483648", "-99999999999", "1e400",
                "nan",      "0x1f", " 7 ",  "\"",         "\"a,b\"",      "1.5",
                "\xff\xfe", "_",    "101_", "_98",        "101_x,201_33", "101_-5"};
            // One choice more than the list holds: the extra one stands for a cell of 100,000
            // nines.
            const size_t pick = Pick(random, std::size(kCells) + 1);
            cells[column] = pick < std::size(kCells) ? kCells[pick] : std::string(100'000, '9');
            lines[row] = Row(cells);
            damage.what = "line " + std::to_string(row + 1) + " cell " + std::to_string(column + 1) +
                          " became \"" + cells[column].substr(0, 30) + "\"";
            break;
        }
        case TableKind::Quote: {
            const size_t at = Pick(random, lines[row].size() + 1);
            lines[row].insert(at, "\"");
            damage.what = "a stray quote in line " + std::to_string(row + 1) + " at " + std::to_string(at);
            break;
        }
        case TableKind::ColumnGone:
        case TableKind::ColumnExtra:
            for (std::string& line : lines) {
                std::vector<std::string> these = Cells(line);
                // The column was picked from a single row, so a shorter line may not have it and
                // then stays as it is. For an added column the position is capped instead, which
                // puts the new cell at the end of such a line.
                if (kind == TableKind::ColumnGone && column < these.size())
                    these.erase(these.begin() + long(column));
                if (kind == TableKind::ColumnExtra)
                    these.insert(these.begin() + long(std::min(column, these.size())), "extra");
                line = Row(these);
            }
            damage.what = std::string(kind == TableKind::ColumnGone ? "column " : "a column before column ") +
                          std::to_string(column + 1) + (kind == TableKind::ColumnGone ? " gone" : " added");
            break;
        case TableKind::RowShort:
        case TableKind::RowLong:
            // The column lies below the number of cells, so the short row loses at least one, and
            // column 0 leaves the line empty. The long row gains one to three.
            if (kind == TableKind::RowShort)
                cells.resize(column);
            else
                cells.insert(cells.end(), 1 + Pick(random, 3), "5");
            lines[row] = Row(cells);
            damage.what =
                "line " + std::to_string(row + 1) + " with " + std::to_string(cells.size()) + " cells";
            break;
        case TableKind::TypeRow: {
            static const char* const kTypes[] = {"int", "string", "float", "bool", "", "bogus"};
            if (lines.size() > 1) {
                std::vector<std::string> types = Cells(lines[1]);
                const size_t at = Pick(random, types.size());
                types[at] = kTypes[Pick(random, std::size(kTypes))];
                lines[1] = Row(types);
                damage.what = "type of column " + std::to_string(at + 1) + " became \"" + types[at] + "\"";
            }
            break;
        }
        case TableKind::OnlyHeader:
            // Keeps one or two lines. The min prevents resize from adding an empty line to a table
            // that has only one.
            lines.resize(std::min<size_t>(lines.size(), 1 + Pick(random, 2)));
            damage.what = "only the first " + std::to_string(lines.size()) + " lines";
            break;
        case TableKind::Text:
        case TableKind::Count:
            break;
    }
    // Blank lines at the end were removed above, so the result ends in a single newline however
    // many the input had.
    damage.bytes = Join(lines) + "\n";
    return damage;
}

}  // namespace e2e::fuzz
