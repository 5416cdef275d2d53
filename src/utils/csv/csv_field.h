#pragma once
// What a table cell becomes in a described record's field, and what the field writes back out.
// A record describes its fields once (Describe); the CSV kind of each is learnt from that list.
#include <string>
#include <string_view>
#include <vector>

// The type list makes components too, so it needs the whole Component type.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace KluvUtils::EasyCSV {

enum class CsvFieldKind {
    Int,
    Long,
    Float,
    Double,
    String,
    Bool,
    Enum,  // an enumeration declared with KLUV_NAMED_ENUM (plain enumerations read as numbers)
    IntArray,
    LongArray,
    FloatArray,
    DoubleArray,
    StringArray,
    Other,  // left to CsvHelper::onConvertFieldValue
};

struct CsvField {
    engine::FieldInfo info;
    CsvFieldKind kind = CsvFieldKind::Other;

    const std::string& Name() const { return info.name; }
};

/// int, long, float, text and their arrays: the kinds an export's value lines and its check know.
bool IsExportKind(CsvFieldKind kind);
/// The name in an export's type line: "int", "string[]"; others by their own kind ("bool").
std::string_view CsvTypeName(CsvFieldKind kind);

/// The fields of `type` with their kinds, found by reading sample values into `scratch`, a
/// default-made object of that type (only it is changed).
std::vector<CsvField> DescribeCsvFields(const engine::TypeInfoBase& type, void* scratch);

/// Learnt once per record type; the field list of a type never changes.
template <class T>
const std::vector<CsvField>& CsvFieldsOf() {
    static_assert(engine::Described<T>, "a record read from CSV describes its fields");
    static const std::vector<CsvField> fields = [] {
        T scratch{};
        return DescribeCsvFields(engine::TypeRegistry::Get<T>(), &scratch);
    }();
    return fields;
}

enum class CellConversion { Converted, Failed, Unhandled };

/// Stores the converted cell in the field. Failed leaves the field as it was and says why in
/// `failure`; `where` names the cell for the problem list. Unhandled: a field of kind Other.
CellConversion ConvertCell(const CsvField& field, void* record, std::string_view text, std::string& failure,
                           std::string_view where);

/// The field's value as export text (array elements joined by ","); false when the value is null.
bool CellText(const CsvField& field, const void* record, std::string& text);

/// Whole numbers with an optional sign and surrounding blanks, within [min, max].
bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out);

}  // namespace KluvUtils::EasyCSV
