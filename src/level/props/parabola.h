#pragma once
// A ballistic flight: up from a start with a sideways and an upward speed, over the apex, and down
// to `h_offset` below the apex's height above the start. `ParabolaBomb` moves its node along it
// and goes back to the flying-bomb pool at the end. The game throws its circle bomb with a tween
// instead; this flight is kept for bombs that want a real arc.
#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class Parabola : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Parabola";

    glm::vec3 dir_begin{0.f};

    static void Describe(engine::TypeInfo<Parabola>& type);

    void init(glm::vec3 pos_begin, float v_x, float v_y, float g, float h_offset, std::function<void()> call);

    bool IsFlying() const { return mIsParabola; }
    float TotalTime() const { return mT_total; }
    /// The point of the flight at `x`.
    glm::vec3 PointAtX(float x) const { return {x, mY_top + mA * (mX_top - x) * (mX_top - x), 0.f}; }

protected:
    virtual void InitSelf() {}

    bool mIsParabola = false;
    glm::vec3 mPosBegin{0.f};
    float mV_x = 0, mV_y = 0;
    float mA = 0;
    float mY_top = 0, mX_top = 0;
    float mH_max = 0;
    float mT_total = 0, mT_cur = 0;
    float mG = 0;
    float mT_up = 0, mT_down = 0;
    std::function<void()> mCall;
};

class ParabolaBomb : public Parabola {
public:
    static constexpr std::string_view kTypeName = "ParabolaBomb";

    static void Describe(engine::TypeInfo<ParabolaBomb>& type);

    void Update() override;
};
