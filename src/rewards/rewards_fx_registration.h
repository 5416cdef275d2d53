#pragma once
// The reward flights and the congratulations window, by the names scene and template files use.
void RegisterRewardsFxComponents();
