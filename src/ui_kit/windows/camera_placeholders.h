#pragma once
// Names kept for scenes and later screens: a camera shake, a speech bubble and a camera follower.
// None of them does anything yet.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "utils/singleton.h"

class CameraShake : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CameraShake";
    static void Describe(engine::TypeInfo<CameraShake>&) {}
};

class Speak : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Speak";
    static void Describe(engine::TypeInfo<Speak>&) {}
};

class CameraFollow : public KluvUtils::Singleton<CameraFollow> {};
