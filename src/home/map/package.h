#pragma once
// One page of the level map: a fixed set of level nodes, numbered from the page's index. The
// nodes are listed from the top of the page down, so the levels rise from the last child upward.
#include <string_view>

#include "engine/scene/component.h"

class Package : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Package";

    engine::Ref<engine::Node> trsLvRoot;
    /// Page p with n nodes shows the levels n * p to n * p + n - 1.
    int mPackageIndex = 0;

    static void Describe(engine::TypeInfo<Package>& type);

    void Refresh(int pageIndex);
    void RefreshSelf();
};
