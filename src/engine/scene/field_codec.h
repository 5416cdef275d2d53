#pragma once
// How one field's value is read from JSON, written to it and copied into a clone.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class Object;

/// Where a read happens: the file and the path inside it, for error messages, and the work
/// that must wait until every node of the file exists (references between nodes).
class LoadContext {
public:
    LoadContext(std::string file = {}) : file_(std::move(file)) {}
    virtual ~LoadContext() = default;

    std::string Where() const;
    void Push(std::string_view key) { path_.emplace_back(key); }
    void Pop() { path_.pop_back(); }
    /// Reports a bad value with the file and the place in it. Loading goes on with defaults.
    void Error(std::string_view message);
    /// The same for a place remembered earlier (a reference resolved after the file is built).
    void ErrorAt(std::string_view where, std::string_view message);
    int ErrorCount() const { return errors_; }

    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void RunDeferred();

    /// The node a reference path names: relative to `owner` (the node whose field it is), then to
    /// `scope` (the node a template built), then to the file's root; the first that resolves wins.
    /// A path may begin with the name of the node it is relative to.
    virtual Node* FindNode(std::string_view path, Node* scope = nullptr, Node* owner = nullptr);
    /// The node whose component is being read: its own subtree is searched first.
    void SetOwner(Node* node) { owner_ = node; }
    Node* Owner() const { return owner_; }
    /// Template roots being built, innermost last: references written in a template resolve there.
    void PushScope(Node* node) { scopes_.push_back(node); }
    void PopScope() { scopes_.pop_back(); }
    Node* Scope() const { return scopes_.empty() ? nullptr : scopes_.back(); }
    void SetRoot(Node* root) { root_ = root; }

private:
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::function<void()>> deferred_;
    Node* root_ = nullptr;
    std::vector<Node*> scopes_;
    Node* owner_ = nullptr;
    int errors_ = 0;
};

/// Writing: references become paths relative to `root`.
struct SaveContext {
    Node* root = nullptr;
    std::string PathOf(const Node* node) const;
};

/// Cloning: every original object mapped to its copy, so references inside the copy are remapped.
struct CloneContext {
    std::unordered_map<const Object*, Object*> map;
    Object* Map(const Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? nullptr : it->second;
    }
};

/// Writes a float in its own shortest form (0.35, not 0.3499999940395355).
double ShortestDouble(float value);

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
std::string DescribedName() {
    if constexpr (requires { T::kTypeName; })
        return std::string(T::kTypeName);
    else
        return typeid(T).name();
}

// Plain values: numbers, bools, text.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
    static void Read(const nlohmann::ordered_json& json, T& value, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (json.is_boolean()) return void(value = json.get<bool>());
            if (json.is_number_integer()) return void(value = json.get<int64_t>() != 0);
            ctx.Error("expected true or false");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (json.is_number()) return void(value = json.get<T>());
            ctx.Error("expected a number");
        } else {
            if (json.is_string()) return void(value = json.get<std::string>());
            if (json.is_number() || json.is_boolean()) return void(value = json.dump());
            ctx.Error("expected a text");
        }
    }
    static void Write(nlohmann::ordered_json& json, const T& value, SaveContext&) {
        if constexpr (std::is_same_v<T, float>)
            json = ShortestDouble(value);
        else
            json = value;
    }
    static void Copy(const T& from, T& to, CloneContext&) { to = from; }
};

// Enumerations are stored as their numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::ordered_json& json, T& value, LoadContext& ctx) {
        if (json.is_number_integer())
            value = static_cast<T>(json.get<int64_t>());
        else
            ctx.Error("expected a whole number");
    }
    static void Write(nlohmann::ordered_json& json, const T& value, SaveContext&) {
        json = static_cast<int64_t>(value);
    }
    static void Copy(const T& from, T& to, CloneContext&) { to = from; }
};

// Vectors and colours are arrays; a colour may also be "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view text, glm::vec4& out);

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const nlohmann::ordered_json& json, V& value, LoadContext& ctx) {
        if constexpr (N == 4) {
            if (json.is_string()) {
                if (!ParseHexColor(json.get<std::string>(), value))
                    ctx.Error("expected a colour like #FFAA00");
                return;
            }
        }
        if (!json.is_array() || json.size() < 1 || json.size() > N)
            return ctx.Error("expected an array of numbers");
        for (size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) return ctx.Error("expected an array of numbers");
            value[static_cast<glm::length_t>(i)] = json[i].get<float>();
        }
    }
    static void Write(nlohmann::ordered_json& json, const V& value, SaveContext&) {
        json = nlohmann::ordered_json::array();
        for (glm::length_t i = 0; i < N; ++i) json.push_back(ShortestDouble(value[i]));
    }
    static void Copy(const V& from, V& to, CloneContext&) { to = from; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::ordered_json& json, std::vector<T>& value, LoadContext& ctx) {
        if (!json.is_array()) return ctx.Error("expected an array");
        value.clear();
        value.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            ctx.Push(std::to_string(i));
            FieldCodec<T>::Read(json[i], value[i], ctx);
            ctx.Pop();
        }
    }
    static void Write(nlohmann::ordered_json& json, const std::vector<T>& value, SaveContext& ctx) {
        json = nlohmann::ordered_json::array();
        for (const T& item : value) {
            nlohmann::ordered_json element;
            FieldCodec<T>::Write(element, item, ctx);
            json.push_back(std::move(element));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CloneContext& ctx) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], ctx);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const nlohmann::ordered_json& json, std::optional<T>& value, LoadContext& ctx) {
        if (json.is_null()) return void(value.reset());
        value.emplace();
        FieldCodec<T>::Read(json, *value, ctx);
    }
    static void Write(nlohmann::ordered_json& json, const std::optional<T>& value, SaveContext& ctx) {
        if (!value) return void(json = nullptr);
        FieldCodec<T>::Write(json, *value, ctx);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, CloneContext& ctx) {
        if (!from) return void(to.reset());
        to.emplace();
        FieldCodec<T>::Copy(*from, *to, ctx);
    }
};

template <class K, class V>
struct FieldCodec<std::map<K, V>> {
    static void Read(const nlohmann::ordered_json& json, std::map<K, V>& value, LoadContext& ctx) {
        if (!json.is_object()) return ctx.Error("expected an object");
        value.clear();
        for (auto& [key, item] : json.items()) {
            K k{};
            if constexpr (std::is_same_v<K, std::string>)
                k = key;
            else
                k = static_cast<K>(std::stoll(key));
            ctx.Push(key);
            FieldCodec<V>::Read(item, value[k], ctx);
            ctx.Pop();
        }
    }
    static void Write(nlohmann::ordered_json& json, const std::map<K, V>& value, SaveContext& ctx) {
        json = nlohmann::ordered_json::object();
        for (auto& [key, item] : value) {
            std::string k;
            if constexpr (std::is_same_v<K, std::string>)
                k = key;
            else
                k = std::to_string(key);
            FieldCodec<V>::Write(json[k], item, ctx);
        }
    }
    static void Copy(const std::map<K, V>& from, std::map<K, V>& to, CloneContext& ctx) {
        to.clear();
        for (auto& [key, item] : from) FieldCodec<V>::Copy(item, to[key], ctx);
    }
};

}  // namespace engine
