#pragma once
// Registration of the group animations (staggered entry and exit, group fade) by name.

/// Makes UIGroupAnimate and UIGroupFade loadable from scene data by their type names.
void RegisterUiKitGroupAnimateComponents();
