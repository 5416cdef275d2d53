/*
 * Sends the star's number to its ancestors as a std::any holding an int, so the receiver must
 * unpack exactly that type.
 */
#include "rewards/star_rate.h"

#include <any>

#include "engine/scene/node.h"

void StarRate::Describe(engine::TypeInfo<StarRate>& type) {
    type.Field("index", &StarRate::index).Method("OnButtonClick", &StarRate::OnButtonClick);
}

void StarRate::OnButtonClick() { GetNode()->SendMessageUpwards("RateUs", std::any(index)); }
