#pragma once
// Clips everything below it to its rect, the view of a scroll list for one.
#include "engine/ui/mask.h"

namespace engine {

class RectMask2D : public ClipMask {
public:
    static void Describe(TypeInfo<RectMask2D>&) {}

private:
    void Wake() override { GetNode()->EnsureRect(); }
};

}  // namespace engine
