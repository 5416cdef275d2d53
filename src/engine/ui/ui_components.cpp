#include "engine/ui/ui_components.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_grid_group.h"
#include "engine/ui/layout_linear_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text_label.h"

namespace engine {

void RegisterUiDrawingComponents() {
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Graphic>("Graphic");
    TypeRegistry::Register<UiImage>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<TextLabel>("TextLabel");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    TypeRegistry::Register<LayoutGroup>("LayoutGroup");
    TypeRegistry::Register<LinearLayoutGroup>("LinearLayoutGroup");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<AspectRatioFitter>("AspectRatioFitter");
    if (Resources* resources = Resources::Current()) RegisterUiAssetLoaders(*resources);
}

// Nobody else loads sprites or textures through the resource library, so the UI, which names its
// pictures in data, registers these loaders. A module that later offers better ones (several
// atlas pages, say) should register after this and take over: the library keeps the last loader
// of each type.
void RegisterUiAssetLoaders(Resources& resources) {
    resources.RegisterLoader<SpriteAtlas>([](Resources& r, std::string_view path, std::string* error) {
        auto file = r.Resolve(path, {".json"});
        if (!file) {
            if (error) *error = "no file " + std::string(path) + ".json";
            return std::shared_ptr<SpriteAtlas>();
        }
        return SpriteAtlas::Load(file->string(), error);
    });
    resources.RegisterLoader<Sprite>([](Resources& r, std::string_view path, std::string* error) {
        size_t slash = path.rfind('/');
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
            if (error) *error = "a sprite is named atlas/frame";
            return std::shared_ptr<Sprite>();
        }
        std::string atlasName(path.substr(0, slash));
        auto atlas = r.Load<SpriteAtlas>("atlases/" + atlasName);
        if (!atlas) {
            if (error) *error = "atlas " + atlasName + " cannot be loaded";
            return std::shared_ptr<Sprite>();
        }
        const Sprite* frame = atlas->Find(path.substr(slash + 1));
        if (!frame) {
            if (error) *error = "atlas " + atlasName + " has no frame " + std::string(path.substr(slash + 1));
            return std::shared_ptr<Sprite>();
        }
        // The sprite shares the atlas's life; callers treat it as read-only.
        return std::shared_ptr<Sprite>(atlas, const_cast<Sprite*>(frame));
    });
    resources.RegisterLoader<Texture>([](Resources& r, std::string_view path, std::string* error) {
        auto file = r.Resolve(path, {".png", ".jpg", ".jpeg", ""});
        if (!file) {
            if (error) *error = "no picture " + std::string(path);
            return std::shared_ptr<Texture>();
        }
        auto texture = Texture::Load(file->string(), {}, error);
        if (texture) texture->SetName(std::string(path));
        return texture;
    });
}

}  // namespace engine
