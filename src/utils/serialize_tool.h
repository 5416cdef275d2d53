#pragma once
// Copying same-named fields between described objects, and 2D arrays as delimited text.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The type list makes components too, so it needs the whole Component type.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "utils/string_extensions.h"
#include "utils/type_name.h"

namespace KluvUtils {

class SerializeTool {
public:
    /// A new TOut whose fields take the values of the input's fields of the same names; the others
    /// keep their defaults.
    template <class TIn, class TOut>
    static TOut CloneObject(const TIn& input) {
        TOut output{};
        CopyObjectFields(&input, &output);
        return output;
    }

    /// Every field of the output whose name the input also describes takes the input's value.
    /// Nothing happens when either is null. A value the output's field cannot hold (another type)
    /// leaves that field and is reported.
    template <class TIn, class TOut>
    static void CopyObjectFields(const TIn* input, TOut* output) {
        if (!input || !output) return;
        CopyFields(engine::TypeRegistry::Get<TIn>(), input, engine::TypeRegistry::Get<TOut>(), output,
                   "copy of " + ReadableName<TIn>() + " into " + ReadableName<TOut>());
    }

    /// The elements' texts (the converter's, or their own text form) joined by `inner` within a
    /// row and the rows by `outer`.
    template <class T>
    static std::string Save2DToString(const std::vector<std::vector<T>>& rows,
                                      const std::function<std::string(const T&)>& converter,
                                      std::string_view inner, std::string_view outer) {
        std::string text;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r > 0) text += outer;
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (c > 0) text += inner;
                text += converter ? converter(rows[r][c]) : OwnText(rows[r][c]);
            }
        }
        return text;
    }

    /// Reads back what Save2DToString writes with the same separators: each cell through the
    /// converter, or the element's empty value without one.
    template <class T>
    static std::vector<std::vector<T>> Load2DFromString(std::string_view text,
                                                        const std::function<T(const std::string&)>& converter,
                                                        std::string_view inner, std::string_view outer) {
        std::vector<std::vector<T>> rows;
        for (const std::vector<std::string>& cells : StringExtensions::Split2DArray(text, inner, outer)) {
            std::vector<T>& row = rows.emplace_back();
            row.reserve(cells.size());
            for (const std::string& cell : cells) row.push_back(converter ? converter(cell) : T{});
        }
        return rows;
    }

private:
    // A record described but never registered by name carries its compiler name.
    template <class T>
    static std::string ReadableName() {
        const std::string& name = engine::TypeRegistry::Get<T>().Name();
        return name == typeid(T).name() ? PlainTypeName(typeid(T)) : name;
    }
    static void CopyFields(const engine::TypeInfoBase& inType, const void* input,
                           const engine::TypeInfoBase& outType, void* output, std::string what);

    template <class T>
    static std::string OwnText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else
            return fmt::format("{}", value);
    }
};

}  // namespace KluvUtils
