#pragma once
// What development tools may read of a component: each module says what its components show
// (a label's text, an image's sprite), and a tool asks for all of it at once.
#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Inspector {
public:
    using Describer = std::function<void(const Component&, nlohmann::ordered_json&)>;

    /// Adds what components of type T (or derived from it) show.
    template <class T>
    static void Add(std::function<void(const T&, nlohmann::ordered_json&)> describe) {
        Describers().push_back([describe](const Component& component, nlohmann::ordered_json& out) {
            if (auto* typed = dynamic_cast<const T*>(&component)) describe(*typed, out);
        });
    }
    /// Lets every describer add to `out` for this component.
    static void Describe(const Component& component, nlohmann::ordered_json& out) {
        for (auto& describer : Describers()) describer(component, out);
    }

private:
    static std::vector<Describer>& Describers() {
        static std::vector<Describer> describers;
        return describers;
    }
};

}  // namespace engine
