// Reading a table's text into cells and writing the cells back out.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "utils/csv/csv_table.h"

namespace KluvUtils::EasyCSV {

namespace {

constexpr std::array<std::string_view, 4> lineBreakDict = {"", "\r\n", "\n", "\r"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool NeedsQuotes(std::string_view cell, char separator) {
    return cell.find_first_of(std::string_view("\r\n\"", 3)) != std::string_view::npos ||
           cell.find(separator) != std::string_view::npos;
}

}  // namespace

std::string_view CsvTable::GetLinkBreak(LineBreak kind) {
    const auto index = static_cast<size_t>(kind);
    return index < lineBreakDict.size() ? lineBreakDict[index] : std::string_view();
}

void CsvTable::DetectLineBreak(std::string_view text) {
    if (m_LineBreak != LineBreak::None) return;
    if (text.find(CRLF) != std::string_view::npos)
        m_LineBreak = LineBreak::CRLF;
    else if (text.find(CR) != std::string_view::npos)
        m_LineBreak = LineBreak::CR;
    else if (text.find(LF) != std::string_view::npos)
        m_LineBreak = LineBreak::LF;
}

// Byte by byte is character by character here: the quote, the separator and the line breaks are
// ASCII and never occur inside a multi-byte UTF-8 sequence.
std::vector<CsvTable::Row> CsvTable::Parse(std::string_view text) {
    // The loader hands over file contents; a byte-order mark would glue itself to the first name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    DetectLineBreak(text);
    const char separator = s_Separator;
    std::vector<Row> rows;
    Row row;
    std::string& cell = stringBuilder;
    cell.clear();
    int quotes = 0;
    // Lines are counted from 1 in this text, line breaks inside quotes included.
    int line = 1;
    int rowLine = 1;
    std::vector<std::string> flaws;
    // Where the quoted stretch open now began: one never closed runs to the end of the text.
    int openLine = 0;
    auto endCell = [&] {
        row.push_back(cell);
        cell.clear();
        quotes = 0;
    };
    auto endRow = [&] {
        endCell();
        // Row 0 names the columns; a blank line is no row of cells.
        const size_t width = !m_RawDataList.empty() ? m_RawDataList.front().size()
                             : !rows.empty()        ? rows.front().size()
                                                    : row.size();
        const bool blank = row.size() == 1 && row.front().empty();
        if (row.size() != width && !blank)
            flaws.push_back(fmt::format("line {} has {} {} where the first line has {}", rowLine, row.size(),
                                        row.size() == 1 ? "cell" : "cells", width));
        rows.push_back(std::move(row));
        row = Row();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ESCAPE_CHAR) {
            if (quotes % 2 == 0) openLine = line;
            // Inside quotes a doubled quote stands for one; the enclosing quotes are dropped.
            if (quotes != 0 && quotes % 2 == 0) cell += ESCAPE_CHAR;
            ++quotes;
        } else if (quotes % 2 == 1) {
            cell += c;
            if (c == LF || (c == CR && (i + 1 == text.size() || text[i + 1] != LF))) ++line;
        } else if (c == separator) {
            endCell();
        } else if (c == LF || c == CR) {
            if (c == CR && i + 1 < text.size() && text[i + 1] == LF) ++i;
            ++line;
            endRow();
            rowLine = line;
        } else {
            cell += c;
        }
    }
    // A last line without a line break still counts when anything was started on it, so a
    // final "x," keeps both its cells; a text ending in a line break has no extra row.
    const bool unclosed = quotes % 2 == 1;
    if (!row.empty() || !cell.empty() || quotes > 0) endRow();
    if (unclosed)
        flaws.push_back(
            fmt::format("a quote on line {} is never closed, which joins the rest into one cell", openLine));
    cell.clear();
    for (std::string& flaw : flaws) {
        if (m_Flaws.size() < kKeptFlaws) m_Flaws.push_back(std::move(flaw));
        ++m_FlawCount;
    }
    return rows;
}

std::string CsvTable::Damage() const {
    std::string text;
    for (const std::string& flaw : m_Flaws) text += (text.empty() ? "" : "; ") + flaw;
    if (m_FlawCount > static_cast<int>(m_Flaws.size()))
        text += fmt::format("; and {} more", m_FlawCount - static_cast<int>(m_Flaws.size()));
    return text;
}

std::string CsvTable::GetData(LineBreak lineBreak, char separator) const {
    if (m_RawDataList.empty()) return {};
    LineBreak kind = lineBreak != LineBreak::None ? lineBreak : m_LineBreak;
    if (kind == LineBreak::None) kind = LineBreak::CRLF;
    const std::string_view lineEnd = GetLinkBreak(kind);
    size_t width = 0;
    for (const Row& row : m_RawDataList) width = std::max(width, row.size());

    std::string& out = stringBuilder;
    out.clear();
    for (const Row& row : m_RawDataList) {
        for (size_t column = 0; column < width; ++column) {
            if (column > 0) out += separator;
            if (column >= row.size()) continue;
            const std::string& cell = row[column];
            if (cell.empty() || !NeedsQuotes(cell, separator)) {
                out += cell;
                continue;
            }
            out += ESCAPE_CHAR;
            for (char c : cell) {
                if (c == ESCAPE_CHAR) out += ESCAPE_CHAR;
                out += c;
            }
            out += ESCAPE_CHAR;
        }
        // A row without cells still ends its line, so the row count survives a round trip.
        out += lineEnd;
    }
    std::string text = out;
    out.clear();
    return text;
}

}  // namespace KluvUtils::EasyCSV
