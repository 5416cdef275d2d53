/*
 * Solves a throw once in init, then moves the node from elapsed time: constant sideways speed
 * gives x, and the parabola through start and apex gives y.
 */
#include "level/props/parabola.h"

#include <cmath>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "engine/scene/engine.h"

void Parabola::Describe(engine::TypeInfo<Parabola>& type) { type.Field("dir_begin", &Parabola::dir_begin); }

void Parabola::init(glm::vec3 pos_begin, float v_x, float v_y, float g, float h_offset,
                    std::function<void()> call) {
    mIsParabola = false;
    mPosBegin = pos_begin;
    mCall = std::move(call);
    // g, v_x and v_y must be non-zero, since they feed the divisors below. With v_x 2, v_y 10, g
    // 10 and no offset, the rise takes 1 and climbs 5, mA is -5 / 4, and the total time is 2.
    mT_up = v_y / g;
    mY_top = pos_begin.y + mT_up * (g * 0.5f * mT_up);
    mX_top = pos_begin.x + mT_up * v_x;
    const float dx = pos_begin.x - mX_top;
    mA = (pos_begin.y - mY_top) / (dx * dx);
    mH_max = mY_top + h_offset - pos_begin.y;
    mT_down = std::sqrt(2 * mH_max / g);
    mT_total = mT_up + mT_down;
    mT_cur = 0;
    mV_x = v_x;
    mV_y = v_y;
    mG = g;
    mIsParabola = true;
    InitSelf();
}

void ParabolaBomb::Describe(engine::TypeInfo<ParabolaBomb>& type) { type.Base<Parabola>(); }

void ParabolaBomb::Update() {
    if (!mIsParabola) return;
    mT_cur += float(engine::Engine::Current().GetTime().deltaTime);
    GetNode()->SetPosition(PointAtX(mPosBegin.x + mT_cur * mV_x));
    if (mT_cur < mT_total) return;
    mIsParabola = false;
    // Copied out first, so the call no longer depends on this component once the pool has its
    // node.
    std::function<void()> call = mCall;
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropItemBombCircle, GetNode());
    if (call) call();
}
