#pragma once
// One CSV table in memory: rows of text cells, column names from row 0 and row ids from column 0.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace KluvUtils::EasyCSV {

/// The line-break kind of a table's text; it only matters when the table is written back.
enum class LineBreak { None = 0, CRLF = 1, LF = 2, CR = 3 };

/// A cell position; row -1 and column -1 mean "not found".
struct CsvTableCoords {
    int row = 0;
    int column = 0;

    CsvTableCoords() = default;
    CsvTableCoords(int row, int column) : row(row), column(column) {}
    void Set(int newRow, int newColumn) {
        row = newRow;
        column = newColumn;
    }
    bool operator==(const CsvTableCoords&) const = default;
};

/// Rows may have different lengths. Reads outside the table give an empty text and edits outside
/// it do nothing, so a malformed table never takes the game down. Main thread only.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    static constexpr char DEFAULT_SEPARATOR = ',';
    static constexpr char ESCAPE_CHAR = '"';
    static constexpr char CR = '\r';
    static constexpr char LF = '\n';
    static constexpr std::string_view CRLF = "\r\n";
    static constexpr int DEFAULT_ROW_COUNT = 999;
    static constexpr int DEFAULT_COLUMN_COUNT = 50;

    /// Parses `text`; with `resolveColumnName` the non-empty cells of row 0 name their columns
    /// (a later equal name wins). Column names are taken here only, never again.
    CsvTable(std::string name, std::string_view text, bool resolveColumnName = true,
             bool firstColumnIsID = true);

    /// The separator every later parse uses (the comma until set).
    static void Init(char separator);
    static char Separator() { return s_Separator; }
    static std::string_view GetLinkBreak(LineBreak kind);

    const std::string& Name() const { return m_Name; }
    int RowCount() const { return static_cast<int>(m_RawDataList.size()); }
    const std::vector<Row>& RawDataList() const { return m_RawDataList; }
    /// The kind found in the first text that had a line break; None before that.
    LineBreak LineBreakKind() const { return m_LineBreak; }
    /// What in the parsed texts was no well-formed table, by line of its text: a row whose cell
    /// count differs from the first line's (blank lines aside), a quote never closed. The cells
    /// are read all the same. Empty for a sound text.
    std::string Damage() const;

    std::string Read(int row, int column) const;
    std::string Read(int row, std::string_view columnName) const;
    std::string Read(std::string_view id, std::string_view columnName) const;
    std::string Read(std::string_view id, int column) const;
    /// -1 when ids are not looked up in this table or the id is unknown; of equal ids the row
    /// indexed last wins.
    int GetRowByID(std::string_view id) const;
    int GetColumnByColumnName(std::string_view columnName) const;

    /// The first cell equal to `value`, from `start` (its row from its column, then each later row
    /// from column 0); (-1, -1) when there is none.
    CsvTableCoords FindValue(std::string_view value) const { return FindValue(value, {0, 0}); }
    CsvTableCoords FindValue(std::string_view value, CsvTableCoords start) const;

    void Append(std::string_view text) { InsertData(RowCount(), text); }
    /// Parses `text` and inserts its rows before `row` (clamped into the table).
    void InsertData(int row, std::string_view text);

    /// Sets a cell. A non-empty value grows the table and the row as needed; an empty one only
    /// clears a cell that exists. Negative positions do nothing.
    void Write(int row, int column, std::string_view value);
    void Write(int row, std::string_view columnName, std::string_view value);
    void Write(std::string_view id, std::string_view columnName, std::string_view value);
    void Write(std::string_view id, int column, std::string_view value);

    /// Removes one cell; the later cells of its row move one column left.
    void RemoveValue(int row, int column);
    void RemoveValue(int row, std::string_view columnName);
    void RemoveRow(int row);
    /// Removes the column's cell from every row that has one; later named columns move left too.
    void RemoveColumn(int column);
    void RemoveColumn(std::string_view columnName);

    /// The table as text. `lineBreak` None means the table's own kind, CRLF when it has none.
    /// Every row is padded to the widest and ends with the line break.
    std::string GetData(LineBreak lineBreak = LineBreak::None) const {
        return GetData(lineBreak, s_Separator);
    }
    std::string GetData(LineBreak lineBreak, char separator) const;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

    std::vector<Row> Parse(std::string_view text);
    void DetectLineBreak(std::string_view text);
    void IndexRowId(int row);
    /// Called before column 0 of `row` changes: its old id stops naming it.
    void ForgetRowId(int row);
    void RebuildRowIds();
    void ShiftColumnNames(int removedColumn);
    bool IsCell(int row, int column) const;

    static constexpr size_t kKeptFlaws = 4;

    LineBreak m_LineBreak = LineBreak::None;
    std::string m_Name;
    std::vector<std::string> m_Flaws;  // the first kKeptFlaws of m_FlawCount
    int m_FlawCount = 0;
    std::vector<Row> m_RawDataList;
    // The parser builds cells in it and the writer its text, so neither allocates per table.
    mutable std::string stringBuilder;
    Index columnNameDict;
    Index rowIdDict;
    bool m_FirstColumnIsID = true;
    bool m_ResolveColumnName = true;

    static inline char s_Separator = DEFAULT_SEPARATOR;
};

}  // namespace KluvUtils::EasyCSV
