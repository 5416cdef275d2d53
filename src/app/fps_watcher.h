#pragma once
// Measures the frame rate over short windows of real time and shows it in a small label at the
// top-left corner, coloured by how healthy it is.
#include <glm/vec4.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class FPSWatcher : public engine::Component {
public:
    static constexpr const char* kTypeName = "FPSWatcher";

    /// The last measured rate, frames a second.
    static inline float f_Fps = 0.f;
    /// Real seconds between two measures.
    float f_UpdateInterval = 0.5f;
    /// Real time of the last measure, and the frames counted since.
    double f_LastInterval = 0;
    int i_Frames = 0;
    /// When set, the engine's target frame rate becomes `targetFrameRate` on waking.
    bool SetTargetFrameRate = false;
    int targetFrameRate = 60;
    bool showFPS = true;

    /// The label's text for a rate: "FPS:" and two decimals.
    static std::string RateText(float fps);
    /// Green above 50, yellow above 40, red otherwise.
    static glm::vec4 RateColour(float fps);
    /// The overlay label, made when the watcher wakes.
    engine::TextLabel* Label() const { return label_.Get(); }

    static void Describe(engine::TypeInfo<FPSWatcher>& type);

private:
    void Wake() override;
    void Update() override;
    void MakeLabel();
    void ShowRate();

    engine::Ref<engine::TextLabel> label_;
};
