#pragma once
// Keeps a panel clear of the notch on screens known to have one, with fixed insets rather than the
// device's reported safe area.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace KluvUI {

class UISafeArea : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISafeArea";

    /// The insets in UI units; the top one is negative, pulling the upper edge down.
    struct EdgeRect {
        bool Vertical = true;  // kept for scene data; not read
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        static void Describe(engine::TypeInfo<EdgeRect>& type);
    };

    EdgeRect edgeRect;
    bool matchAllMode = true;  // kept for scene data; not read
    /// The node's rect, taken when the component wakes.
    engine::RectTransform* rect = nullptr;

    static void Describe(engine::TypeInfo<UISafeArea>& type);

    /// Zero insets, or 52 off the top and 34 off the bottom on a notched screen; then the rect's
    /// lower-left offset becomes (left, bottom) and its upper-right (right, top).
    void UpdateContent();
    /// Notched: at least twice as tall as wide, or one of the known notched models.
    static bool IsIPhoneX();
    /// width / height of the screen.
    static float GetScreenRatioVertical();

    void Wake() override;
};

}  // namespace KluvUI
