#pragma once
// One star of the rate-us window: its button tells the window above how many stars it gives.
#include <string_view>

#include "engine/scene/component.h"

class StarRate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StarRate";

    /// Stars this button gives, 1 for the first star to 5 for the last.
    int index = 1;

    /// Bound to the star's button: sends "RateUs" with `index` up through its ancestors.
    void OnButtonClick();

    static void Describe(engine::TypeInfo<StarRate>& type);
};
