/*
 * Binds the names used in scene data to the UI's drawing components and hands the asset loaders to
 * the resource library.
 */
#include "engine/ui/ui_components.h"

#include "engine/render/render_registration.h"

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

// The names are string literals, separate from the C++ classes, so renaming a class does not touch
// existing data, while changing a string here does.
void RegisterUiDrawingComponents() {
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Graphic>("Graphic");
    // The one entry whose name differs from its class: data says Image, the code says UiImage.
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
    // Without a current library only the types are registered and the loaders are skipped; a
    // library made later needs its own call to RegisterUiAssetLoaders.
    if (Resources* resources = Resources::Current()) RegisterUiAssetLoaders(*resources);
}

// The UI names its pictures in data; the renderer's loaders read them.
void RegisterUiAssetLoaders(Resources& resources) { RegisterRenderLoaders(resources); }

}  // namespace engine
