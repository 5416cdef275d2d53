#pragma once
// A type describes itself once; the field list drives scene loading, cloning and JSON.
#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

class Component;

/// The argument of a message as the method wants it: numbers convert between kinds; anything
/// else that does not match gives the type's default value.
template <class Arg>
Arg AnyTo(const std::any& arg) {
    if (const Arg* value = std::any_cast<Arg>(&arg)) return *value;
    if constexpr (std::is_arithmetic_v<Arg>) {
        if (auto* i = std::any_cast<int>(&arg)) return static_cast<Arg>(*i);
        if (auto* f = std::any_cast<float>(&arg)) return static_cast<Arg>(*f);
        if (auto* d = std::any_cast<double>(&arg)) return static_cast<Arg>(*d);
        if (auto* b = std::any_cast<bool>(&arg)) return static_cast<Arg>(*b);
    }
    if constexpr (std::is_default_constructible_v<Arg>) return Arg{};
}

/// One described field: how to read, write and copy it on an object of the described type.
struct FieldInfo {
    std::string name;
    std::function<void(const nlohmann::ordered_json&, void*, LoadContext&)> read;
    std::function<void(nlohmann::ordered_json&, const void*, SaveContext&)> write;
    std::function<void(const void*, void*, CloneContext&)> copy;
};

/// A method callable by name, with no argument or one argument passed as std::any.
struct MethodInfo {
    std::string name;
    std::function<void(void*, const std::any&)> call;
    bool takesArgument = false;
};

class TypeInfoBase {
public:
    virtual ~TypeInfoBase() = default;
    const std::string& Name() const { return name_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    std::vector<const MethodInfo*> AllMethods() const {
        std::vector<const MethodInfo*> all;
        for (auto& method : methods_) all.push_back(&method);
        return all;
    }
    const TypeInfoBase* Base() const { return base_; }
    /// Creates a component of this type (null for records).
    virtual std::unique_ptr<Component> CreateComponent() const { return nullptr; }
    bool IsComponent() const { return isComponent_; }

    /// Reads the described fields present in `object`; unknown keys are reported with their path.
    void ReadFields(const nlohmann::ordered_json& json, void* object, LoadContext& ctx) const;
    void WriteFields(nlohmann::ordered_json& json, const void* object, SaveContext& ctx) const;
    void CopyFields(const void* from, void* to, CloneContext& ctx) const;

protected:
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    const TypeInfoBase* base_ = nullptr;
    bool isComponent_ = false;
    bool autoNamed_ = false;
    friend class TypeRegistry;
};

template <class T>
class TypeInfo : public TypeInfoBase {
public:
    explicit TypeInfo(std::string name) { name_ = std::move(name); }

    template <class M>
    TypeInfo& Field(std::string name, M T::* member) {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](const nlohmann::ordered_json& json, void* object, LoadContext& ctx) {
            FieldCodec<M>::Read(json, static_cast<T*>(object)->*member, ctx);
        };
        field.write = [member](nlohmann::ordered_json& json, const void* object, SaveContext& ctx) {
            FieldCodec<M>::Write(json, static_cast<const T*>(object)->*member, ctx);
        };
        field.copy = [member](const void* from, void* to, CloneContext& ctx) {
            FieldCodec<M>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
        };
        fields_.push_back(std::move(field));
        return *this;
    }

    TypeInfo& Method(std::string name, void (T::*method)()) {
        methods_.push_back({std::move(name),
                            [method](void* object, const std::any&) { (static_cast<T*>(object)->*method)(); },
                            false});
        return *this;
    }
    template <class A>
    TypeInfo& Method(std::string name, void (T::*method)(A)) {
        using Arg = std::decay_t<A>;
        methods_.push_back({std::move(name),
                            [method](void* object, const std::any& arg) {
                                (static_cast<T*>(object)->*method)(AnyTo<Arg>(arg));
                            },
                            true});
        return *this;
    }

    /// Inherits the fields and methods of a described base type.
    template <class B>
    TypeInfo& Base();

    void MarkComponent(std::function<std::unique_ptr<Component>()> factory) {
        isComponent_ = true;
        factory_ = std::move(factory);
    }
    std::unique_ptr<Component> CreateComponent() const override { return factory_ ? factory_() : nullptr; }

private:
    std::function<std::unique_ptr<Component>()> factory_;
};

/// Every described type, by name and by C++ type.
class TypeRegistry {
public:
    template <class T>
    static const TypeInfoBase& Register(std::string name);

    template <class T>
    static const TypeInfoBase* Find() {
        auto it = ByType().find(std::type_index(typeid(T)));
        return it == ByType().end() ? nullptr : it->second.get();
    }
    static const TypeInfoBase* Find(std::type_index type);
    static const TypeInfoBase* Find(std::string_view name);

    /// For records described with Describe() but never registered by name.
    template <class T>
    static const TypeInfoBase& Get();

private:
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfoBase>>& ByType();
    static std::map<std::string, const TypeInfoBase*, std::less<>>& ByName();
};

template <class T>
const TypeInfoBase& TypeRegistry::Get() {
    if (const TypeInfoBase* found = Find<T>()) return *found;
    const TypeInfoBase& made = Register<T>(DescribedName<T>());
    const_cast<TypeInfoBase&>(made).autoNamed_ = true;
    return made;
}

template <class T>
const TypeInfoBase& TypeRegistry::Register(std::string name) {
    if (const TypeInfoBase* found = Find<T>()) {
        // A type first met by use got a stand-in name; registering it by name gives the real one.
        if (found->autoNamed_ && found->name_ != name) {
            auto* named = const_cast<TypeInfoBase*>(found);
            ByName().erase(named->name_);
            named->name_ = name;
            named->autoNamed_ = false;
            ByName()[name] = named;
        } else if (found->name_ != name) {
            ByName()[name] = found;  // a second name for the same type
        }
        return *found;
    }
    auto info = std::make_unique<TypeInfo<T>>(name);
    TypeInfo<T>* raw = info.get();
    ByType()[std::type_index(typeid(T))] = std::move(info);
    ByName()[name] = raw;
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
        raw->MarkComponent([] { return std::unique_ptr<Component>(new T()); });
    }
    if constexpr (requires(TypeInfo<T>& t) { T::Describe(t); }) T::Describe(*raw);
    return *raw;
}

template <class T>
template <class B>
TypeInfo<T>& TypeInfo<T>::Base() {
    const TypeInfoBase& base = TypeRegistry::Get<B>();
    base_ = &base;
    // The base's fields come first, as a reader of the data would expect.
    std::vector<FieldInfo> fields = base.Fields();
    for (auto& field : fields) {
        auto read = field.read;
        auto write = field.write;
        auto copy = field.copy;
        field.read = [read](const nlohmann::ordered_json& j, void* o, LoadContext& c) {
            read(j, static_cast<B*>(static_cast<T*>(o)), c);
        };
        field.write = [write](nlohmann::ordered_json& j, const void* o, SaveContext& c) {
            write(j, static_cast<const B*>(static_cast<const T*>(o)), c);
        };
        field.copy = [copy](const void* f, void* t, CloneContext& c) {
            copy(static_cast<const B*>(static_cast<const T*>(f)), static_cast<B*>(static_cast<T*>(t)), c);
        };
    }
    fields.insert(fields.end(), fields_.begin(), fields_.end());
    fields_ = std::move(fields);
    std::vector<MethodInfo> inherited;
    for (const MethodInfo* method : base.AllMethods()) {
        MethodInfo copy = *method;
        auto call = copy.call;
        copy.call = [call](void* o, const std::any& a) { call(static_cast<B*>(static_cast<T*>(o)), a); };
        inherited.push_back(std::move(copy));
    }
    // Inherited methods go first, so a method of the same name declared here wins the search.
    methods_.insert(methods_.begin(), inherited.begin(), inherited.end());
    return *this;
}

}  // namespace engine

namespace engine {

// Records that describe themselves are stored as JSON objects of their fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<Described<T> && !std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::ordered_json& json, T& value, LoadContext& ctx) {
        if (!json.is_object()) return ctx.Error("expected an object");
        TypeRegistry::Get<T>().ReadFields(json, &value, ctx);
    }
    static void Write(nlohmann::ordered_json& json, const T& value, SaveContext& ctx) {
        json = nlohmann::ordered_json::object();
        TypeRegistry::Get<T>().WriteFields(json, &value, ctx);
    }
    static void Copy(const T& from, T& to, CloneContext& ctx) {
        TypeRegistry::Get<T>().CopyFields(&from, &to, ctx);
    }
};

/// The JSON of a described record, with every field.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    nlohmann::ordered_json json;
    SaveContext ctx;
    FieldCodec<T>::Write(json, value, ctx);
    return json;
}

/// Reads a described record; fields missing from the JSON keep their values. False on any error.
template <class T>
bool FromJson(const nlohmann::ordered_json& json, T& value, std::string* error = nullptr,
              std::string file = {}) {
    LoadContext ctx(std::move(file));
    FieldCodec<T>::Read(json, value, ctx);
    if (ctx.ErrorCount() && error) *error = ctx.Where();
    return ctx.ErrorCount() == 0;
}

}  // namespace engine
