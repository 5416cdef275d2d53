#pragma once
// Registers the drawing half of the UI with the type registry (the names scenes use) and its
// asset loaders with the resource library.
namespace engine {

class Resources;

/// Canvas, CanvasScaler, CanvasGroup, Image, RawImage, TextLabel, Mask, RectMask2D, the layout
/// groups, LayoutElement, ContentSizeFitter and AspectRatioFitter. Also registers the asset
/// loaders on the current resource library, when there is one.
void RegisterUiDrawingComponents();

/// Loaders for sprites by their full name "atlas/frame" (read from atlases/<atlas>.json and its
/// picture), for the atlases themselves ("atlases/<atlas>"), and for textures by path (".png",
/// ".jpg"). Call it on a library made after RegisterUiDrawingComponents.
void RegisterUiAssetLoaders(Resources& resources);

}  // namespace engine
