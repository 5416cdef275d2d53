/*
 * Advances a looping shine by the frame time and writes it to the sprite's material.
 */
#include "level/props/prop_bubble_effect.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

void PropBubbleEffect::Describe(engine::TypeInfo<PropBubbleEffect>& type) {
    type.Field("progress", &PropBubbleEffect::progress).Field("speed", &PropBubbleEffect::speed);
}

void PropBubbleEffect::Wake() { sp = GetNode()->GetComponent<engine::SpriteRenderer>(); }

void PropBubbleEffect::Update() {
    progress = std::fmod(progress + float(engine::Engine::Current().GetTime().deltaTime) * speed, 1.f);
    // fmod keeps the sign, so a negative speed can leave -0.2 here; adding 1 makes it 0.8.
    if (progress < 0) progress += 1.f;
    if (engine::SpriteRenderer* renderer = sp.Get()) renderer->SetMaterialFloat("_ShineLocation", progress);
}
