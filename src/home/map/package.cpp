/*
 * Numbers a page's level nodes from its page index and has each one redraw itself; RefreshSelf
 * repeats this with the index kept from the last Refresh.
 */
#include "home/map/package.h"

#include "home/map/lv_item.h"

void Package::Describe(engine::TypeInfo<Package>& type) {
    type.Field("trsLvRoot", &Package::trsLvRoot)
        .Field("mPackageIndex", &Package::mPackageIndex)
        .Method("RefreshSelf", &Package::RefreshSelf);
}

void Package::Refresh(int pageIndex) {
    mPackageIndex = pageIndex;
    RefreshSelf();
}

void Package::RefreshSelf() {
    engine::Node* root = trsLvRoot.Get();
    if (!root) return;
    // With 10 children on page 2, the last child shows level 20 and the first shows level 29.
    const auto children = root->Children();
    const int count = static_cast<int>(children.size());
    // The bottom node is the page's first level.
    for (int i = 0; i < count; ++i)
        if (auto* item = children[static_cast<size_t>(count - 1 - i)]->GetComponent<LvItem>())
            item->Refresh(i + count * mPackageIndex);
}
