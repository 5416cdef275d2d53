/*
 * Maps 32 layer numbers to names and back through one static table shared by all callers. An empty
 * string marks a layer without a name, and a name belongs to one layer at most.
 */
#include "engine/scene/layers.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::Table() {
    static std::array<std::string, kCount> table = [] {
        std::array<std::string, kCount> names;
        names[kDefault] = "Default";
        names[kUI] = "UI";
        return names;
    }();
    return table;
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    auto& table = Table();
    // One name, one layer: otherwise NameToLayer would depend on table order.
    for (std::string& other : table)
        if (other == name) other.clear();
    table[size_t(layer)] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < kCount; ++i)
        if (table[size_t(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[size_t(layer)];
}

// "Default" and "UI" give bits 0 and 5, a mask of 33. The shifted 1 is unsigned so that layer 31
// fits.
uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << unsigned(layer);
    return mask;
}

void Layers::Reset() {
    auto& table = Table();
    for (std::string& name : table) name.clear();
    table[kDefault] = "Default";
    table[kUI] = "UI";
}

}  // namespace engine
