/*
 * Adds the page's layer to UIManager's shared layerList while the component is enabled, and takes
 * it out again on disable.
 */
#include "game/gallery/ad_test_page.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "engine/scene/type_info.h"

namespace game {

void AdTestPage::Describe(engine::TypeInfo<AdTestPage>& type) { type.Field("layer", &AdTestPage::layer); }

void AdTestPage::OnEnable() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !layer) return;
    auto& layers = ui->layerList;
    // The search keeps a layer that is already listed from being added twice.
    if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

void AdTestPage::OnDisable() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto& layers = ui->layerList;
    layers.erase(std::remove(layers.begin(), layers.end(), layer), layers.end());
}

}  // namespace game
