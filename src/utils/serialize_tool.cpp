#include "utils/serialize_tool.h"

namespace KluvUtils {

void SerializeTool::CopyFields(const engine::TypeInfoBase& inType, const void* input,
                               const engine::TypeInfoBase& outType, void* output, std::string what) {
    // Through each field's own JSON form: a value goes wherever its text means the same.
    engine::SaveContext save;
    engine::LoadContext load(std::move(what));
    for (const engine::FieldInfo& target : outType.Fields()) {
        const engine::FieldInfo* source = inType.FindField(target.name);
        if (!source) continue;
        nlohmann::ordered_json value;
        source->write(value, input, save);
        load.Push(target.name);
        target.read(value, output, load);
        load.Pop();
    }
    load.RunDeferred();
}

}  // namespace KluvUtils
