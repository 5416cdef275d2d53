/*
 * Looks up described types by name or C++ type and runs their field lists to read, write or copy
 * an object passed as void*. That pointer must address the described type itself, because the
 * field functions cast it straight back.
 */
#include "engine/scene/type_info.h"

#include "engine/scene/component.h"

namespace engine {

const FieldInfo* TypeInfoBase::FindField(std::string_view name) const {
    for (auto& field : fields_)
        if (field.name == name) return &field;
    return nullptr;
}

// Searches from the back because Base() puts inherited methods first: with "Show" in both base and
// derived type, the derived one is found.
const MethodInfo* TypeInfoBase::FindMethod(std::string_view name) const {
    for (auto it = methods_.rbegin(); it != methods_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void TypeInfoBase::ReadFields(const nlohmann::ordered_json& json, void* object, LoadContext& ctx) const {
    for (auto& [key, value] : json.items()) {
        ctx.Push(key);
        if (const FieldInfo* field = FindField(key))
            field->read(value, object, ctx);
        else
            ctx.Error("unknown field of " + name_);
        ctx.Pop();
    }
}

void TypeInfoBase::WriteFields(nlohmann::ordered_json& json, const void* object, SaveContext& ctx) const {
    for (auto& field : fields_) field.write(json[field.name], object, ctx);
}

void TypeInfoBase::CopyFields(const void* from, void* to, CloneContext& ctx) const {
    for (auto& field : fields_) field.copy(from, to, ctx);
}

// Owns the descriptions, while ByName only points at them. Being a function-local static, it is
// ready even for registrations that run during static initialisation.
std::unordered_map<std::type_index, std::unique_ptr<TypeInfoBase>>& TypeRegistry::ByType() {
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfoBase>> types;
    return types;
}

std::map<std::string, const TypeInfoBase*, std::less<>>& TypeRegistry::ByName() {
    static std::map<std::string, const TypeInfoBase*, std::less<>> names;
    return names;
}

const TypeInfoBase* TypeRegistry::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second.get();
}

const TypeInfoBase* TypeRegistry::Find(std::string_view name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second;
}

}  // namespace engine
