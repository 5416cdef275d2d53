#pragma once
// The tables of the process by name, and table rows turned into described records and back.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utils/csv/csv_field.h"
#include "utils/csv/csv_table.h"

namespace KluvUtils::EasyCSV {

/// A record is a default-constructible type with a Describe field list; each field takes the cell
/// of the column of its name. Of the table rows, row 0 names the columns, row 1 names their types
/// and data starts at row 2. Main thread only. The registry ends with the engine.
class CsvHelper {
public:
    /// Called for a field of a kind the conversion does not know, with the record and the cell.
    using ConvertHook =
        std::function<void(const engine::FieldInfo& field, void* record, std::string_view text)>;
    static inline ConvertHook onConvertFieldValue;

    /// Sets the separator of every later parse.
    static void Init(char separator = CsvTable::DEFAULT_SEPARATOR);
    /// Parses and registers a table, replacing one registered under the name.
    static std::shared_ptr<CsvTable> Create(const std::string& name, std::string_view text,
                                            bool resolveColumnName = true, bool firstColumnIsID = true);
    static bool Contains(std::string_view name);
    /// The registered table, or null.
    static std::shared_ptr<CsvTable> Get(std::string_view name);
    static void Clear();

    /// One record for each row from `startRow` whose first cell is not empty, in row order.
    template <class T>
    static std::vector<T> ConvertToList(const CsvTable* table, int startRow);
    template <class T>
    static std::vector<T> ConvertToList(std::string_view name, int startRow) {
        return ConvertToList<T>(Get(name).get(), startRow);
    }
    /// The same rows by their first cell. Of rows with the same id the first stays (and the repeat
    /// is reported).
    template <class T>
    static std::map<std::string, T, std::less<>> ConvertToDictionary(const CsvTable* table, int startRow);
    template <class T>
    static std::map<std::string, T, std::less<>> ConvertToDictionary(std::string_view name, int startRow) {
        return ConvertToDictionary<T>(Get(name).get(), startRow);
    }

    /// A record filled from one row; empty and missing cells leave the constructed defaults, and a
    /// cell that does not convert is logged with table, row and column. Outside the table: defaults.
    template <class T>
    static T PaddingData(const CsvTable* table, int row);
    template <class T>
    static T PaddingData(const CsvTable* table, std::string_view id) {
        return PaddingData<T>(table, table ? table->GetRowByID(id) : -1);
    }
    template <class T>
    static T PaddingData(std::string_view name, int row) {
        return PaddingData<T>(Get(name).get(), row);
    }
    template <class T>
    static T PaddingData(std::string_view name, std::string_view id) {
        return PaddingData<T>(Get(name).get(), id);
    }

    /// Fills `record` from a key-value table: each field from the row whose id is the field's name,
    /// column "value". Empty cells and a missing table leave the record as it is. `startRow` plays
    /// no part; it is kept for callers that pass it.
    template <class T>
    static T& ConvertToObject(const CsvTable* table, T& record, int startRow = 0);
    template <class T>
    static T& ConvertToObject(std::string_view name, T& record, int startRow = 0) {
        return ConvertToObject<T>(Get(name).get(), record, startRow);
    }
    template <class T>
    static T ConvertToObject(const CsvTable* table, int startRow = 0) {
        T record{};
        ConvertToObject<T>(table, record, startRow);
        return record;
    }
    template <class T>
    static T ConvertToObject(std::string_view name, int startRow = 0) {
        return ConvertToObject<T>(Get(name).get(), startRow);
    }

    /// Converts one cell into the named field of `record`. False, with the reason in `failure`
    /// when given, when there is no such field or the text does not convert (the field keeps its
    /// value).
    template <class T>
    static bool ConvertFieldValue(std::string_view fieldName, T& record, std::string_view text,
                                  std::string* failure = nullptr);

    /// The field-name line, the type-name line, then one value line per record, joined by CRLF
    /// with no line break after the last. An empty list gives an empty text. Fields named in
    /// `filter` and fields whose value is null are left out.
    template <class T>
    static std::string ConvertToCsvString(const std::vector<T>& records, std::string_view separator = ",",
                                          const std::vector<std::string>& filter = {});
    template <class T>
    static std::string ConvertToCsvStringLineFields(const T& record, std::string_view separator = ",",
                                                    const std::vector<std::string>& filter = {}) {
        return LineFields(CsvFieldsOf<T>(), &record, separator, filter);
    }
    template <class T>
    static std::string ConvertToCsvStringLineValue(const T& record, std::string_view separator = ",",
                                                   const std::vector<std::string>& filter = {}) {
        return LineValue(CsvFieldsOf<T>(), &record, separator, filter);
    }

    /// Whether an exported text fits the record type: at least three lines (split at CR) and every
    /// int, long, float or text field (or array of them) named in the first line.
    template <class T>
    static bool IsCsvStringValid(std::string_view text, std::string& reason) {
        return IsCsvStringValid(CsvFieldsOf<T>(), text, reason);
    }

private:
    static void FillRow(const std::vector<CsvField>& fields, void* record, const CsvTable& table, int row);
    static void FillFromKeyValue(const std::vector<CsvField>& fields, void* record, const CsvTable& table);
    static bool Convert(const CsvField& field, void* record, std::string_view text, std::string& failure,
                        std::string_view where);
    static void ReportRepeatedId(const CsvTable& table, int row);
    static std::string LineFields(const std::vector<CsvField>& fields, const void* record,
                                  std::string_view separator, const std::vector<std::string>& filter);
    static std::string LineValue(const std::vector<CsvField>& fields, const void* record,
                                 std::string_view separator, const std::vector<std::string>& filter);
    static std::string JoinLines(const std::vector<std::string>& lines);
    static bool IsCsvStringValid(const std::vector<CsvField>& fields, std::string_view text,
                                 std::string& reason);
    static int FirstDataRow(int startRow) { return startRow < 0 ? 0 : startRow; }
};

template <class T>
std::vector<T> CsvHelper::ConvertToList(const CsvTable* table, int startRow) {
    std::vector<T> records;
    if (!table) return records;
    for (int row = FirstDataRow(startRow); row < table->RowCount(); ++row) {
        if (table->Read(row, 0).empty()) continue;
        records.push_back(PaddingData<T>(table, row));
    }
    return records;
}

template <class T>
std::map<std::string, T, std::less<>> CsvHelper::ConvertToDictionary(const CsvTable* table, int startRow) {
    std::map<std::string, T, std::less<>> records;
    if (!table) return records;
    for (int row = FirstDataRow(startRow); row < table->RowCount(); ++row) {
        std::string id = table->Read(row, 0);
        if (id.empty()) continue;
        if (records.contains(id)) {
            ReportRepeatedId(*table, row);
            continue;
        }
        records.emplace(std::move(id), PaddingData<T>(table, row));
    }
    return records;
}

template <class T>
T CsvHelper::PaddingData(const CsvTable* table, int row) {
    T record{};
    if (table && row >= 0 && row < table->RowCount()) FillRow(CsvFieldsOf<T>(), &record, *table, row);
    return record;
}

template <class T>
T& CsvHelper::ConvertToObject(const CsvTable* table, T& record, int /*startRow*/) {
    if (table) FillFromKeyValue(CsvFieldsOf<T>(), &record, *table);
    return record;
}

template <class T>
bool CsvHelper::ConvertFieldValue(std::string_view fieldName, T& record, std::string_view text,
                                  std::string* failure) {
    std::string reason;
    for (const CsvField& field : CsvFieldsOf<T>()) {
        if (field.Name() != fieldName) continue;
        const bool converted = Convert(field, &record, text, reason, field.Name());
        if (failure) *failure = reason;
        return converted;
    }
    if (failure) *failure = "no field " + std::string(fieldName);
    return false;
}

template <class T>
std::string CsvHelper::ConvertToCsvString(const std::vector<T>& records, std::string_view separator,
                                          const std::vector<std::string>& filter) {
    if (records.empty()) return {};
    const std::vector<CsvField>& fields = CsvFieldsOf<T>();
    std::vector<std::string> lines;
    lines.reserve(records.size() + 1);
    lines.push_back(LineFields(fields, &records.front(), separator, filter));
    for (const T& record : records) lines.push_back(LineValue(fields, &record, separator, filter));
    return JoinLines(lines);
}

}  // namespace KluvUtils::EasyCSV
