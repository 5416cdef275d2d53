#pragma once
// The developers' widget gallery: counts taps on its button, fills its list, shows the slider's
// value and keeps a few coins bouncing in their tray.
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace game {

class GalleryDemo : public engine::Component {
public:
    engine::Ref<engine::Button> counter;
    engine::Ref<engine::TextLabel> counterLabel;
    engine::Ref<engine::RecyclingList> list;
    engine::Ref<engine::Slider> volume;
    engine::Ref<engine::TextLabel> volumeLabel;
    engine::Ref<engine::Node> coins;
    engine::Ref<engine::ParticleSystem> sparkles;

    static void Describe(engine::TypeInfo<GalleryDemo>& type);

    int Taps() const { return taps_; }

private:
    void Start() override;
    void OnCounted();
    engine::Routine KeepBouncing();

    int taps_ = 0;
};

}  // namespace game
