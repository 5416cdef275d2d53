#pragma once
// Everything a game needs to put physics into scenes, and the registration that lets scene
// files name the components ("Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "EdgeCollider2D").
#include "engine/physics/colliders2d.h"
#include "engine/physics/contact2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
