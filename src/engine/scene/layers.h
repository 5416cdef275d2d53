#pragma once
// Names for node layers, so scenes and code can say "Wall" instead of 8. The engine names layer 0
// "Default" and layer 5 "UI"; a game names its own at registration.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    /// Names a layer (0 to 31), replacing an earlier name of it; a name held by another layer moves
    /// here. False, and nothing changes, for a layer out of range or an empty name.
    static bool Define(int layer, std::string name);
    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or empty when it has none.
    static std::string LayerToName(int layer);
    /// A mask with the bit of every named layer; unknown names add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    /// Back to the engine's own two names (tests that define layers start clean).
    static void Reset();

private:
    static std::array<std::string, kCount>& Table();
};

}  // namespace engine
