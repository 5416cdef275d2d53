#pragma once

/// The drag ray-cast components, so that scene data can name them.
void RegisterUiKitInputComponents();
