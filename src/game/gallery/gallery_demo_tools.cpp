// The gallery's tools menu: a scrolling list of developer pages, each opened full screen from its
// template and destroyed again by its own close button.
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "game/gallery_demo.h"

namespace game {
namespace {
constexpr std::string_view kEntries = "window/list/viewport/content/";
constexpr std::string_view kPageClose = "window/close";
}  // namespace

void GalleryDemo::BindTools() {
    if (engine::Button* button = tools.Get())
        button->onClick.AddListener([this] {
            KluvUI::UIPopAnimate* menu = toolsMenu.Get();
            if (!menu) return;
            menu->GetNode()->SetActive(true);
            menu->GetNode()->SetAsLastSibling();
            menu->PopStart();
        });
    engine::Node* menu = toolsMenu ? toolsMenu->GetNode() : nullptr;
    if (!menu) return;
    if (engine::Node* close = menu->Find(kPageClose))
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.AddListener([this] {
                if (KluvUI::UIPopAnimate* shown = toolsMenu.Get()) shown->PopEnd();
            });
    for (std::string_view id : kToolPages) {
        engine::Node* entry = menu->Find(std::string(kEntries) + std::string(id));
        auto* button = entry ? entry->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Problems::Report("The gallery's tools menu has no entry " + std::string(id));
            continue;
        }
        button->onClick.AddListener([this, id] { OpenToolPage(id); });
    }
}

engine::Node* GalleryDemo::OpenToolPage(std::string_view id) {
    if (KluvUI::UIPopAnimate* menu = toolsMenu.Get(); menu && menu->GetNode()->ActiveSelf()) menu->PopEnd();
    engine::Node* parent = pageRoot ? pageRoot.Get() : GetNode()->Parent();
    if (!parent) return nullptr;
    // A missing or broken template is reported by the loader; the gallery stays as it is.
    engine::Node* page = engine::Instantiate("gallery/pages/" + std::string(id), parent);
    if (!page) return nullptr;
    engine::Node* close = page->Find(kPageClose);
    auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        // Without its close button the page would cover the gallery for good.
        engine::Problems::Report("Gallery page " + std::string(id) + " has no button at window/close");
        engine::Destroy(page);
        return nullptr;
    }
    engine::Ref<engine::Node> shown(page);
    button->onClick.AddListener([shown] {
        if (engine::Node* node = shown.Get()) engine::Destroy(node);
    });
    page->SetAsLastSibling();
    return page;
}

}  // namespace game
