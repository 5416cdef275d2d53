/*
 * Keeps a table as rows of text cells plus two lookup maps, one from header name to column and one
 * from first-cell id to row. Text enters through InsertData, which parses it and splices the rows
 * in; reads and edits by name or id first resolve to numeric positions and then go through the
 * numeric overloads. The maps store positions, so an edit that moves rows or changes column 0 must
 * bring the id map up to date before the next lookup.
 */
#include "utils/csv/csv_table.h"

#include <algorithm>

namespace KluvUtils::EasyCSV {

namespace {
const std::string kEmpty;
}  // namespace

CsvTable::CsvTable(std::string name, std::string_view text, bool resolveColumnName, bool firstColumnIsID)
    : m_Name(std::move(name)), m_FirstColumnIsID(firstColumnIsID), m_ResolveColumnName(resolveColumnName) {
    // Room for an ordinary table, so that parsing and writing it never grows these.
    m_RawDataList.reserve(DEFAULT_ROW_COUNT);
    // The text buffer alone gets 999 * 50 = 49950 characters.
    columnNameDict.reserve(DEFAULT_COLUMN_COUNT);
    rowIdDict.reserve(DEFAULT_ROW_COUNT);
    stringBuilder.reserve(static_cast<size_t>(DEFAULT_ROW_COUNT) * DEFAULT_COLUMN_COUNT);
    // Must run before the header is read below, since it is what fills row 0.
    Append(text);
    if (!m_ResolveColumnName || m_RawDataList.empty()) return;
    const Row& header = m_RawDataList.front();
    // With a header of "id,name,name" the map ends as id 0, name 2.
    for (size_t column = 0; column < header.size(); ++column)
        if (!header[column].empty()) columnNameDict[header[column]] = static_cast<int>(column);
}

// The separator is shared by all tables. Cells already parsed stay as they are, but GetData
// without a separator argument writes with the new one.
void CsvTable::Init(char separator) { s_Separator = separator; }

bool CsvTable::IsCell(int row, int column) const {
    return row >= 0 && column >= 0 && row < RowCount() &&
           column < static_cast<int>(m_RawDataList[static_cast<size_t>(row)].size());
}

std::string CsvTable::Read(int row, int column) const {
    // An unknown name or id arrives here as -1 and fails this check, so the overloads below need
    // no checks of their own.
    if (!IsCell(row, column)) return kEmpty;
    return m_RawDataList[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::string CsvTable::Read(int row, std::string_view columnName) const {
    return Read(row, GetColumnByColumnName(columnName));
}

std::string CsvTable::Read(std::string_view id, std::string_view columnName) const {
    return Read(GetRowByID(id), GetColumnByColumnName(columnName));
}

std::string CsvTable::Read(std::string_view id, int column) const { return Read(GetRowByID(id), column); }

int CsvTable::GetRowByID(std::string_view id) const {
    // The id map is filled whatever the flag says; the flag only closes the lookup.
    if (!m_FirstColumnIsID) return -1;
    auto it = rowIdDict.find(id);
    return it == rowIdDict.end() ? -1 : it->second;
}

int CsvTable::GetColumnByColumnName(std::string_view columnName) const {
    if (columnName.empty()) return -1;
    auto it = columnNameDict.find(columnName);
    return it == columnNameDict.end() ? -1 : it->second;
}

CsvTableCoords CsvTable::FindValue(std::string_view value, CsvTableCoords start) const {
    // Negative starts count as 0. To find the next match, pass the last one with its column plus
    // one; a column past the row's end simply moves the search to the next row.
    int row = std::max(start.row, 0);
    int column = std::max(start.column, 0);
    for (; row < RowCount(); ++row, column = 0) {
        const Row& cells = m_RawDataList[static_cast<size_t>(row)];
        for (; column < static_cast<int>(cells.size()); ++column)
            if (cells[static_cast<size_t>(column)] == value) return {row, column};
    }
    return {-1, -1};
}

void CsvTable::InsertData(int row, std::string_view text) {
    if (text.empty()) return;
    std::vector<Row> rows = Parse(text);
    // Any row number is accepted: with 3 rows, -5 inserts at the front and 10 appends.
    const int at = std::clamp(row, 0, RowCount());
    const bool atEnd = at == RowCount();
    m_RawDataList.insert(m_RawDataList.begin() + at, std::make_move_iterator(rows.begin()),
                         std::make_move_iterator(rows.end()));
    // Rows after the insertion point moved: their old indexes would name the wrong rows.
    if (!atEnd) return RebuildRowIds();
    // Appending leaves existing indexes valid, so only the new rows are added to the map.
    for (int i = at; i < RowCount(); ++i) IndexRowId(i);
}

void CsvTable::Write(int row, int column, std::string_view value) {
    if (row < 0 || column < 0) return;
    if (value.empty()) {
        if (!IsCell(row, column)) {
            if (row < RowCount()) IndexRowId(row);
            return;
        }
    } else {
        while (RowCount() <= row) m_RawDataList.emplace_back().reserve(DEFAULT_COLUMN_COUNT);
        Row& cells = m_RawDataList[static_cast<size_t>(row)];
        if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<size_t>(column) + 1);
    }
    std::string& cell = m_RawDataList[static_cast<size_t>(row)][static_cast<size_t>(column)];
    // Must come before the assignment, because ForgetRowId finds the map entry by the old text
    // still in the cell.
    if (column == 0 && cell != value) ForgetRowId(row);
    cell = value;
    // Also makes this row the one its id finds, even when another row carries the same id. An
    // emptied id cell is skipped.
    IndexRowId(row);
}

void CsvTable::Write(int row, std::string_view columnName, std::string_view value) {
    const int column = GetColumnByColumnName(columnName);
    if (column >= 0) Write(row, column, value);
}

void CsvTable::Write(std::string_view id, std::string_view columnName, std::string_view value) {
    const int row = GetRowByID(id);
    if (row >= 0) Write(row, columnName, value);
}

void CsvTable::Write(std::string_view id, int column, std::string_view value) {
    const int row = GetRowByID(id);
    // An unknown id never creates a row, unlike a row number past the end.
    if (row >= 0) Write(row, column, value);
}

void CsvTable::RemoveValue(int row, int column) {
    if (!IsCell(row, column)) return;
    Row& cells = m_RawDataList[static_cast<size_t>(row)];
    cells.erase(cells.begin() + column);
    // The cell that moved into column 0 is now the row's id.
    if (column == 0) RebuildRowIds();
}

void CsvTable::RemoveValue(int row, std::string_view columnName) {
    RemoveValue(row, GetColumnByColumnName(columnName));
}

void CsvTable::RemoveRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    m_RawDataList.erase(m_RawDataList.begin() + row);
    RebuildRowIds();
}

void CsvTable::RemoveColumn(int column) {
    if (column < 0) return;
    for (Row& cells : m_RawDataList)
        if (column < static_cast<int>(cells.size())) cells.erase(cells.begin() + column);
    ShiftColumnNames(column);
    if (column == 0) RebuildRowIds();
}

void CsvTable::RemoveColumn(std::string_view columnName) { RemoveColumn(GetColumnByColumnName(columnName)); }

// Keeps names on their columns after a removal: with a 0, b 1, c 2, removing column 1 drops b and
// turns c into 1.
void CsvTable::ShiftColumnNames(int removedColumn) {
    for (auto it = columnNameDict.begin(); it != columnNameDict.end();) {
        if (it->second == removedColumn) {
            it = columnNameDict.erase(it);
            continue;
        }
        if (it->second > removedColumn) --it->second;
        ++it;
    }
}

void CsvTable::IndexRowId(int row) {
    const Row& cells = m_RawDataList[static_cast<size_t>(row)];
    if (!cells.empty() && !cells.front().empty()) rowIdDict[cells.front()] = row;
}

void CsvTable::ForgetRowId(int row) {
    const Row& cells = m_RawDataList[static_cast<size_t>(row)];
    if (cells.empty() || cells.front().empty()) return;
    auto it = rowIdDict.find(cells.front());
    // When the id already points at another row, that entry must survive this row's change.
    if (it == rowIdDict.end() || it->second != row) return;
    // Another row may carry the same id: the last of them takes over.
    for (int other = RowCount() - 1; other >= 0; --other) {
        const Row& candidate = m_RawDataList[static_cast<size_t>(other)];
        if (other != row && !candidate.empty() && candidate.front() == it->first) {
            it->second = other;
            return;
        }
    }
    rowIdDict.erase(it);
}

void CsvTable::RebuildRowIds() {
    rowIdDict.clear();
    // Going from the top down lets the lowest row win among equal ids, as each one overwrites the
    // entry before it.
    for (int row = 0; row < RowCount(); ++row) IndexRowId(row);
}

}  // namespace KluvUtils::EasyCSV
