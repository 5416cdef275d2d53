#pragma once
// Shows the first `count` children in a row along a direction, the row's pivot on the node, and
// switches the others off.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class BhvLineLayout : public engine::Component {
public:
    float gridSize = 1;
    glm::vec3 direction{1.f, 0.f, 0.f};
    /// 0 puts the first child on the node, 1 the end of the row, 0.5 its middle.
    float pivot = 0.5f;

    int count() const { return _count; }
    /// Kept between none and every child; lays the row out again.
    void SetCount(int value);
    void UpdateLayout();

    static void Describe(engine::TypeInfo<BhvLineLayout>& type);

private:
    int _count = 0;
};

}  // namespace KluvBehaviour
