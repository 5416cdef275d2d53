#pragma once
// A dictionary that lives inside a saved record as two parallel lists, "keys" and "values".
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/type_info.h"

namespace KluvUtils {

/// The entries are the live state and keep the order they were added in; the two lists are only
/// the mirror the record is written from and read into. Reading pairs the lists up to the shorter
/// one, and of a key stored twice the first holds.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> entries) {
        for (auto& entry : entries) Add(entry.first, entry.second);
    }

    /// Adds a new key; false (and nothing changes) when the key is present.
    bool Add(const K& key, V value) {
        if (index_.count(key)) return false;
        index_[key] = entries_.size();
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    /// The value of a key, made with its default when the key is new.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        Add(key, V{});
        return entries_.back().second;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    bool TryGetValue(const K& key, V& out) const {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        out = entries_[it->second].second;
        return true;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    size_t Count() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    /// Before the record is written: the lists become the entries, in order.
    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        keys.reserve(entries_.size());
        values.reserve(entries_.size());
        for (auto& [key, value] : entries_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    /// After the record is read: the entries become the pairs of the lists.
    void OnAfterDeserialize() {
        Clear();
        const size_t count = std::min(keys.size(), values.size());
        for (size_t i = 0; i < count; ++i) Add(keys[i], values[i]);
    }
    /// The pairs of the lists as last written or read, not the live entries.
    std::unordered_map<K, V> ToDictionary() const {
        std::unordered_map<K, V> pairs;
        const size_t count = std::min(keys.size(), values.size());
        for (size_t i = 0; i < count; ++i) pairs.emplace(keys[i], values[i]);
        return pairs;
    }

    mutable std::vector<K> keys;
    mutable std::vector<V> values;

private:
    void Reindex() {
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    }
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace KluvUtils

namespace engine {

template <class K, class V>
struct FieldCodec<KluvUtils::SerializableDictionary<K, V>> {
    using Dict = KluvUtils::SerializableDictionary<K, V>;
    static void Read(const nlohmann::ordered_json& json, Dict& value, LoadContext& ctx) {
        if (!json.is_object()) return ctx.Error("expected an object with keys and values");
        value.keys.clear();
        value.values.clear();
        if (json.contains("keys")) {
            ctx.Push("keys");
            FieldCodec<std::vector<K>>::Read(json["keys"], value.keys, ctx);
            ctx.Pop();
        }
        if (json.contains("values")) {
            ctx.Push("values");
            FieldCodec<std::vector<V>>::Read(json["values"], value.values, ctx);
            ctx.Pop();
        }
        value.OnAfterDeserialize();
    }
    static void Write(nlohmann::ordered_json& json, const Dict& value, SaveContext& ctx) {
        value.OnBeforeSerialize();
        json = nlohmann::ordered_json::object();
        FieldCodec<std::vector<K>>::Write(json["keys"], value.keys, ctx);
        FieldCodec<std::vector<V>>::Write(json["values"], value.values, ctx);
    }
    static void Copy(const Dict& from, Dict& to, CloneContext&) { to = from; }
};

}  // namespace engine
