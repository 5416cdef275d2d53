#include "utils/csv/csv_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace KluvUtils::EasyCSV {

namespace {

std::map<std::string, std::shared_ptr<CsvTable>, std::less<>> tableDict;
// The export buffer, shared by every export.
std::string _stringBuilder;
bool resetWithEngine = false;

// The registry, the hook and the separator are process-long state: they end with the engine.
void HookEngineShutdown() {
    if (resetWithEngine || !engine::Engine::Exists()) return;
    resetWithEngine = true;
    engine::Engine::Current().AtShutdown([] {
        CsvHelper::Clear();
        CsvHelper::onConvertFieldValue = nullptr;
        CsvTable::Init(CsvTable::DEFAULT_SEPARATOR);
        resetWithEngine = false;
    });
}

bool Filtered(const CsvField& field, const std::vector<std::string>& filter) {
    return std::find(filter.begin(), filter.end(), field.Name()) != filter.end();
}

// A value holding the separator, a quote or a line break is quoted with its quotes doubled, so
// that every exported text reads back as the same cell.
void AppendValue(std::string& line, std::string_view value, std::string_view separator) {
    const bool quote = (!separator.empty() && value.find(separator) != std::string_view::npos) ||
                       value.find_first_of("\"\r\n") != std::string_view::npos;
    if (!quote) return void(line += value);
    line += '"';
    for (char c : value) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

}  // namespace

void CsvHelper::Init(char separator) {
    CsvTable::Init(separator);
    _stringBuilder.reserve(static_cast<size_t>(CsvTable::DEFAULT_ROW_COUNT) * CsvTable::DEFAULT_COLUMN_COUNT);
    HookEngineShutdown();
}

std::shared_ptr<CsvTable> CsvHelper::Create(const std::string& name, std::string_view text,
                                            bool resolveColumnName, bool firstColumnIsID) {
    HookEngineShutdown();
    auto table = std::make_shared<CsvTable>(name, text, resolveColumnName, firstColumnIsID);
    tableDict[name] = table;
    return table;
}

bool CsvHelper::Contains(std::string_view name) { return tableDict.find(name) != tableDict.end(); }

std::shared_ptr<CsvTable> CsvHelper::Get(std::string_view name) {
    auto it = tableDict.find(name);
    return it == tableDict.end() ? nullptr : it->second;
}

void CsvHelper::Clear() { tableDict.clear(); }

bool CsvHelper::Convert(const CsvField& field, void* record, std::string_view text, std::string& failure,
                        std::string_view where) {
    switch (ConvertCell(field, record, text, failure, where)) {
        case CellConversion::Converted:
            return true;
        case CellConversion::Failed:
            return false;
        case CellConversion::Unhandled:
            break;
    }
    // A kind the conversion does not know stays as it is unless a caller converts it.
    if (onConvertFieldValue) onConvertFieldValue(field.info, record, text);
    return true;
}

void CsvHelper::FillRow(const std::vector<CsvField>& fields, void* record, const CsvTable& table, int row) {
    for (const CsvField& field : fields) {
        const std::string cell = table.Read(row, field.Name());
        if (cell.empty()) continue;
        std::string failure;
        const std::string where = fmt::format("{}, row:{}, column:{}", table.Name(), row, field.Name());
        if (Convert(field, record, cell, failure, where)) continue;
        const std::string message = fmt::format("Csv padding data error! column {}: {} At {}, row:{}",
                                                field.Name(), failure, table.Name(), row);
        engine::Log::Error("{}", message);
        engine::Problems::Report(message);
    }
}

void CsvHelper::FillFromKeyValue(const std::vector<CsvField>& fields, void* record, const CsvTable& table) {
    for (const CsvField& field : fields) {
        const std::string cell = table.Read(field.Name(), "value");
        if (cell.empty()) continue;
        std::string failure;
        const std::string where = fmt::format("{}, row:{}, column:value", table.Name(), field.Name());
        if (Convert(field, record, cell, failure, where)) continue;
        engine::Log::Error("Filed Error:{} param:{}", field.Name(), cell);
        const std::string message = fmt::format("Csv padding data error! {} (table {}, row {}, column value)",
                                                failure, table.Name(), field.Name());
        engine::Log::Error("{}", message);
        engine::Problems::Report(message);
    }
}

void CsvHelper::ReportRepeatedId(const CsvTable& table, int row) {
    engine::Problems::Report(fmt::format("CSV table {} repeats the id \"{}\" in row {}; the first row stays",
                                         table.Name(), table.Read(row, 0), row));
}

std::string CsvHelper::LineFields(const std::vector<CsvField>& fields, const void* record,
                                  std::string_view separator, const std::vector<std::string>& filter) {
    std::string names;
    std::string types;
    bool first = true;
    std::string value;
    for (const CsvField& field : fields) {
        if (Filtered(field, filter) || !CellText(field, record, value)) continue;
        if (!first) {
            names += separator;
            types += separator;
        }
        first = false;
        names += field.Name();
        types += CsvTypeName(field.kind);
    }
    return names + "\r\n" + types;
}

// Every named field gets a cell, so the values stay under their names: a field of a kind the
// conversion does not know is written empty.
std::string CsvHelper::LineValue(const std::vector<CsvField>& fields, const void* record,
                                 std::string_view separator, const std::vector<std::string>& filter) {
    std::string line;
    bool first = true;
    std::string value;
    for (const CsvField& field : fields) {
        if (Filtered(field, filter) || !CellText(field, record, value)) continue;
        if (!first) line += separator;
        first = false;
        if (field.kind != CsvFieldKind::Other) AppendValue(line, value, separator);
    }
    return line;
}

std::string CsvHelper::JoinLines(const std::vector<std::string>& lines) {
    _stringBuilder.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) _stringBuilder += "\r\n";
        _stringBuilder += lines[i];
    }
    std::string text = _stringBuilder;
    _stringBuilder.clear();
    return text;
}

bool CsvHelper::IsCsvStringValid(const std::vector<CsvField>& fields, std::string_view text,
                                 std::string& reason) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t cr = text.find('\r', start);
        parts.push_back(text.substr(start, cr == std::string_view::npos ? cr : cr - start));
        if (cr == std::string_view::npos) break;
        start = cr + 1;
    }
    if (parts.size() < 3) {
        reason = "数据数量不够";
        return false;
    }
    for (const CsvField& field : fields) {
        if (!IsExportKind(field.kind) || parts[0].find(field.Name()) != std::string_view::npos) continue;
        reason = "缺少字段" + field.Name();
        return false;
    }
    reason.clear();
    return true;
}

}  // namespace KluvUtils::EasyCSV
