// Reading the localisation files: the settings asset, the word table, the section file and the
// list tables. A malformed file loses only what it cannot say; nothing in one stops the game.
#include <algorithm>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "utils/csv/csv_helper.h"
#include "utils/i18n/i18n.h"

namespace KluvUtils::I18n {
namespace {

// A path from the settings; a very long one is cut in reports.
std::string Shown(std::string_view path) {
    constexpr size_t kShown = 80;
    // A path of 100 bytes is shown as its first 80 followed by three dots; one of exactly 80 is
    // shown whole.
    return path.size() <= kShown ? std::string(path) : std::string(path.substr(0, kShown)) + "...";
}

// Gives the file's text without a byte-order mark, or nothing once the failure is reported, so
// callers simply skip the file. Having no Resources at all counts as a failure too, with its own
// wording in the report.
std::optional<std::string> ReadTextAsset(std::string_view path) {
    engine::Resources* resources = engine::Resources::Current();
    std::string error;
    auto text = resources ? resources->Text(path, &error) : std::nullopt;
    if (!text) {
        // The settings named the file, so a bad entry there is mended there.
        engine::Problems::Report(
            "Localisation file " + Shown(path) + " named in " + I18nConfig::kPath +
            " cannot be read: " + (resources ? Shown(error) : std::string("no resources")));
        return std::nullopt;
    }
    // A byte-order mark is not part of the first cell.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

using EasyCSV::CsvHelper;
using EasyCSV::CsvTable;

/// The table registered under the file's name, or the text parsed and registered there.
std::shared_ptr<CsvTable> ObtainTable(std::string_view name, std::string_view text) {
    // A table already registered under the name is used as it stands, and the text passed in is
    // then not parsed.
    if (auto table = CsvHelper::Get(name)) return table;
    return CsvHelper::Create(std::string(name), text, true, true);
}

// A damaged table still gives the texts it has; the report says which file and line to mend.
void ReportDamage(std::string_view file, const CsvTable& table) {
    if (const std::string damage = table.Damage(); !damage.empty())
        engine::Problems::Report("Localisation file " + std::string(file) + " is damaged: " + damage);
}

// Rows may differ in length, so each row is measured by itself. A row outside the table counts as
// having no cells, which lets the loops over row 0 or 1 of an empty table end at once.
int CellCount(const CsvTable& table, int row) {
    if (row < 0 || row >= table.RowCount()) return 0;
    return static_cast<int>(table.RawDataList()[static_cast<size_t>(row)].size());
}

// Callers pass over blank cells first, so a column without a language is skipped quietly and only
// a wrong name is reported.
std::optional<LanguageCode> ColumnLanguage(std::string_view file, std::string_view cell) {
    auto code = ParseLanguageCode(cell);
    if (!code)
        engine::Problems::Report("Localisation file " + std::string(file) + " names \"" + std::string(cell) +
                                 "\", which is not a language code: that column is not read");
    return code;
}

}  // namespace

// Loads the settings, then the tables in a fixed order that decides which text wins for a key: the
// word table comes first, the section file replaces what it finds, and the list tables only add
// keys that are still free. Failed settings are reported and loading goes on with the file names
// already held in the members.
void I18N::LoadFiles() {
    StoreConfig(std::nullopt);
    engine::Resources* resources = engine::Resources::Current();
    if (!resources || !resources->Resolve(I18nConfig::kPath, {".json"})) {
        engine::Problems::Report(std::string("Localisation settings ") + I18nConfig::kPath +
                                 " are missing: there are no language tables");
    } else {
        std::string error;
        auto json = resources->Json(I18nConfig::kPath, &error);
        if (!json) {
            engine::Problems::Report(std::string("Localisation settings ") + I18nConfig::kPath +
                                     " cannot be read: " + error);
        } else {
            I18nConfig loaded;
            // A bad field is reported; the others still apply.
            if (!engine::FromJson(*json, loaded, &error, I18nConfig::kPath))
                engine::Problems::Report("Localisation settings: " + error);
            // These copies must come before StoreConfig, because the settings object is moved into
            // it and its strings can't be relied on afterwards.
            _keepDebugLanguage = loaded.keepDebugLanguage;
            _LangSave = loaded.langSave;
            _langWordFile = loaded.langWordFile;
            _langSectionFile = loaded.langSectionFile;
            _gameLang = loaded.defaultLang;
            StoreConfig(std::move(loaded));
        }
    }
    // Both are emptied before any file is read, so texts and languages of an earlier load don't
    // mix with the new ones.
    _availableLangs.clear();
    _langs.clear();
    if (!_langWordFile.empty()) {
        if (auto text = ReadTextAsset(_langWordFile)) ReadWordTable(AssetName(_langWordFile), *text);
    }
    if (!_langSectionFile.empty()) {
        if (auto text = ReadTextAsset(_langSectionFile)) ReadSectionFile(*text);
    }
    if (const I18nConfig* settings = config()) {
        for (const std::string& file : settings->textFiles) {
            if (file.empty()) continue;
            if (auto text = ReadTextAsset(file)) ReadListTable(AssetName(file), *text);
        }
    }
}

void I18N::ReadWordTable(std::string_view name, std::string_view text) {
    // Every language gets a table, even an empty one, whether or not the file has a column for it.
    for (LanguageCode code : kAllLanguages) _langs[code];
    auto table = ObtainTable(name, text);
    ReportDamage(name, *table);
    // Row 0 names the columns and row 1 describes them.
    if (table->RowCount() <= 2)
        engine::Problems::Report("Localisation file " + std::string(name) + " has no rows of texts");
    // One slot for each header cell, so a column number is also the index here. Slot 0 stays empty
    // because column 0 holds the keys, and a column without a valid language stays empty too and
    // is passed over below.
    std::vector<std::optional<LanguageCode>> columns(static_cast<size_t>(CellCount(*table, 0)));
    for (int column = 1; column < CellCount(*table, 0); ++column) {
        const std::string header = table->Read(0, column);
        if (header.empty()) continue;
        if (auto code = ColumnLanguage(name, header)) {
            columns[static_cast<size_t>(column)] = code;
            _availableLangs.push_back(*code);
        }
    }
    // Without a single language the game shows keys in place of every text: say which file it is.
    if (std::none_of(columns.begin(), columns.end(), [](const auto& code) { return code.has_value(); }))
        engine::Problems::Report("Localisation file " + std::string(name) +
                                 " has no language column: none of its texts can be shown");
    // Row 1 describes the columns for people and is not read.
    for (int row = 2; row < table->RowCount(); ++row) {
        const std::string key = table->Read(row, 0);
        // Bounded by both the row and the header. With 4 header cells, a row of 2 cells fills
        // column 1 only and adds no entry for the other languages, while cells past the header are
        // ignored.
        const int cells = std::min(CellCount(*table, row), static_cast<int>(columns.size()));
        for (int column = 1; column < cells; ++column) {
            // For a repeated key the first row's text stays, and later ones are dropped without a
            // warning.
            if (const auto& code = columns[static_cast<size_t>(column)])
                _langs[*code].try_emplace(key, table->Read(row, column));
        }
    }
}

// Reads blocks that start with a line beginning with '^', followed by lines of a language code, a
// tab and a text. The whole heading line, '^' included, is the key for the lines below it until
// the next heading.
void I18N::ReadSectionFile(std::string_view text) {
    std::string key;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Steps over "\r\n" as one line end and over a lone "\r" or "\n" as well. On a last line
        // without an end, start lands one past the text's size and the loop stops.
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
        if (line.empty()) continue;
        if (line.front() == '^') {
            key = std::string(line);
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view codeName = line.substr(0, tab);
        std::string_view value = line.substr(tab + 1);
        // Only the text up to a second tab counts: "EN", tab, "Hello", tab, "note" gives "Hello".
        // Without a second tab, find returns npos and the whole rest is kept.
        value = value.substr(0, value.find('\t'));
        if (codeName.empty() || value.empty()) continue;
        const auto code = ParseLanguageCode(codeName);
        if (!code) {
            engine::Problems::Report("Localisation section line of " + key + " names \"" +
                                     std::string(codeName) +
                                     "\", which is not a language code: the line is skipped");
            continue;
        }
        // Unlike the other two readers this one overwrites, so a section text replaces one from
        // the word table, and a later line replaces an earlier one with the same key and language.
        _langs[*code].insert_or_assign(key, std::string(value));
    }
}

void I18N::ReadListTable(std::string_view name, std::string_view text) {
    auto table = ObtainTable(name, text);
    ReportDamage(name, *table);
    // -1 marks a column the table doesn't have. Either one is enough to name the rows; with
    // neither, no text is stored.
    int idColumn = -1, keyColumn = -1;
    for (int column = 0; column < CellCount(*table, 0); ++column) {
        const std::string header = table->Read(0, column);
        if (header == "id") idColumn = column;
        if (header == "key") keyColumn = column;
    }
    struct Column {
        int index;
        LanguageCode code;
        std::string property;
    };
    std::vector<Column> columns;
    // A column needs both its name (row 0) and its language (row 1) to be read.
    const int named = std::min(CellCount(*table, 0), CellCount(*table, 1));
    for (int column = 0; column < named; ++column) {
        if (column == idColumn || column == keyColumn) continue;
        const std::string language = table->Read(1, column);
        if (language.empty()) continue;
        if (auto code = ColumnLanguage(name, language))
            columns.push_back({column, *code, table->Read(0, column)});
    }
    // Builds the full key from table, row and property: in a table "item", row "7" and column
    // "title" give "item.7.title". A key that is already there keeps its text, and the new one is
    // only logged.
    const auto store = [&](const std::string& rowName, const Column& column, std::string cell) {
        std::string key = std::string(name) + "." + rowName + "." + column.property;
        if (!_langs[column.code].try_emplace(key, std::move(cell)).second)
            engine::Log::Warn("{} 重复添加", key);
    };
    for (int row = 2; row < table->RowCount(); ++row) {
        const std::string id = idColumn >= 0 ? table->Read(row, idColumn) : std::string();
        const std::string rowKey = keyColumn >= 0 ? table->Read(row, keyColumn) : std::string();
        for (const Column& column : columns) {
            // A row that ends before this column adds no entry for it, where a present but blank
            // cell adds an empty text.
            if (column.index >= CellCount(*table, row)) continue;
            const std::string cell = table->Read(row, column.index);
            // A row with both an id and a key is stored twice, so its texts can be looked up by
            // either. The cell is passed by value for this reason: the first store moves only its
            // own copy.
            if (!id.empty()) store(id, column, cell);
            if (!rowKey.empty()) store(rowKey, column, cell);
        }
    }
}

}  // namespace KluvUtils::I18n
