#pragma once
// The praise of the level overlay for a big group: one of `maxNum` texts ("combo_0" and on), the
// last for the biggest groups.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"

class ComboTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ComboTip";
    /// Smaller groups get no praise.
    static constexpr int kFirstPraised = 7;

    engine::Ref<engine::Node> trsTip;
    /// Not used.
    std::string atlas;
    engine::Ref<engine::TextLabel> comboText;
    std::string atlasNameTemplate = "*";
    /// How many praise texts there are; at least 4.
    int maxNum = 2;
    int mIndex = 0;

    static void Describe(engine::TypeInfo<ComboTip>& type);

    void Show(int comboIndex);
    void RefreshFrame();
    void Hide();
    /// The praise a group of this size gets, or -1 for none.
    int PraiseIndexFor(int comboIndex) const;
};
