#pragma once
// Everything of the tween library in one include.
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/effect_tweens.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/target_tweens.h"
#include "engine/tween/targets.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
