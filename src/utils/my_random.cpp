/*
 * Turns one shared Mersenne Twister into ranges, weighted picks, splits, points and codes. Every
 * draw passes through NextDouble, which consumes two engine outputs, and the static methods reach
 * the generator through the singleton. Seeding replaces that generator, so it affects every later
 * caller. Changing how many draws a method makes shifts all results after it for a given seed.
 */
#include "utils/my_random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace KluvUtils {

int MyRandom::Generator::Next(int min, int max) { return static_cast<int>(NextLong(min, max)); }

int64_t MyRandom::Generator::NextLong(int64_t min, int64_t max) {
    // The draw is made even for an empty range, so callers consume the same draws either way.
    const double u = NextDouble();
    if (max <= min) return min;
    const auto span = static_cast<double>(max - min);
    const auto offset = static_cast<int64_t>(u * span);
    // With bounds 0 and 3, u = 0.9 gives offset 2. The cap keeps the result below max even if a
    // very wide span is rounded on its way to double.
    return min + std::min(offset, max - min - 1);
}

double MyRandom::Generator::NextDouble() {
    // 53 random bits: every double of the form k / 2^53 in [0, 1) is equally likely.
    const uint64_t high = engine_() >> 5;
    // The shifts keep 27 and 26 bits of two 32-bit outputs, which join into the 53-bit number k.
    const uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

uint32_t MyRandom::ClockSeed() {
    // This takes a value from the engine's generator, so each reseed also moves that generator on.
    if (engine::Engine::Exists())
        return static_cast<uint32_t>(engine::Engine::Current().Random().Generator()());
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

MyRandom::MyRandom() : random(ClockSeed()) {}

// The same seed restarts the same sequence. Negative seeds wrap around: -1 becomes 4294967295.
void MyRandom::SetSeed(int seed) { I().random = Generator(static_cast<uint32_t>(seed)); }

void MyRandom::ResetSeed() { I().random = Generator(ClockSeed()); }

int MyRandom::Range(int min, int max) { return Source().Next(min, max); }

float MyRandom::Range(float min, float max) {
    // Drawn before the bounds are checked, so a non-finite bound uses up the same draw.
    const double u = Source().NextDouble();
    if (!std::isfinite(min) || !std::isfinite(max)) return 0.f;
    return static_cast<float>(u * (static_cast<double>(max) - static_cast<double>(min)) +
                              static_cast<double>(min));
}

bool MyRandom::Bool() { return Range(0.f, 1.f) > 0.5f; }

int MyRandom::WeightIndex(const std::vector<int>& weights, int limitCount) {
    const size_t used = limitCount <= 0 || static_cast<size_t>(limitCount) >= weights.size()
                            ? weights.size()
                            : static_cast<size_t>(limitCount);
    // Summed in 64 bits, since a few large int weights would overflow an int.
    int64_t sum = 0;
    for (size_t i = 0; i < used; ++i) sum += std::max(weights[i], 0);
    // Weights {2, 0, 3} give a draw of 1 to 5: 1 and 2 pick index 0, 3 to 5 pick index 2. Starting
    // at 1 keeps a leading zero weight from being picked. A sum of 0 draws 1, which no total
    // reaches.
    const int64_t draw = Source().NextLong(1, sum + 1);
    int64_t total = 0;
    for (size_t i = 0; i < used; ++i) {
        total += std::max(weights[i], 0);
        if (total >= draw) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> MyRandom::GetNoRepeatIdList(int size, int min, int max) {
    // Never ask for more values than the range holds, or the search would not end.
    const int64_t width = max > min ? int64_t(max) - min : 1;
    // Zero is never accepted below, so it must not count as available: [-2, 3) has five values but
    // yields at most four.
    const bool holdsZero = max > min ? (min <= 0 && 0 < max) : min == 0;
    const int64_t available = width - (holdsZero ? 1 : 0);
    const auto wanted = static_cast<size_t>(std::clamp<int64_t>(size, 0, available));
    std::vector<int> found;
    found.reserve(wanted);
    // Zeros and repeats are thrown away and drawn again, so the number of draws varies and grows
    // as the wanted count nears the available one.
    while (found.size() < wanted) {
        const int value = Range(min, max);
        if (value != 0 && std::find(found.begin(), found.end(), value) == found.end()) found.push_back(value);
    }
    return found;
}

std::vector<int> MyRandom::SplitInt(int sum, int piece) {
    std::vector<int> parts;
    if (piece <= 1) return {sum};
    int left = sum;
    int64_t total = 0;
    for (int i = 0; i < piece - 1; ++i) {
        // Each part takes at most half of what is left. Splitting 10 in three with draws of 0.5
        // gives ceil(2.5) = 3, then ceil(1.5) = 2, and the rest is 5: {5, 2, 3}.
        const int b = static_cast<int>(std::ceil(Range(0.f, 1.f) * static_cast<float>(left / 2)));
        parts.insert(parts.begin(), b);
        left -= b;
        total += b;
    }
    parts.insert(parts.begin(), static_cast<int>(sum - total));
    return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
    if (piece <= 1) return {sum};
    if (!std::isfinite(sum)) return std::vector<float>(static_cast<size_t>(piece), 0.f);
    std::vector<float> parts;
    parts.reserve(static_cast<size_t>(piece));
    float total = 0;
    for (int i = 0; i < piece; ++i) {
        const float draw = Range(0.f, 1.f);
        parts.insert(parts.begin(), draw);
        total += draw;
    }
    // Every draw 0 leaves nothing to scale by: fall back to equal parts.
    if (!(total > 0)) {
        for (float& part : parts) part = sum / static_cast<float>(piece);
        return parts;
    }
    // Scaling by the total keeps the proportions: draws 0.2 and 0.6 with sum 4 become 1 and 3,
    // stored as {3, 1}. The parts meet the sum only within float rounding.
    for (float& part : parts) part = part * sum / total;
    return parts;
}

glm::vec2 MyRandom::Circle2D(float rMin, float rMax) {
    // The radius itself is drawn evenly, so with rMin 0 points lie denser near the centre than an
    // even spread over the area.
    const float r = Range(rMin, rMax);
    const float a = Range(0.f, 6.2831855f);
    return {r * std::cos(a), r * std::sin(a)};
}

glm::vec2 MyRandom::RectCenter2D(float width, float height) {
    const float x = Range(-width / 2, width / 2);
    const float y = Range(-height / 2, height / 2);
    return {x, y};
}

glm::vec3 MyRandom::Circle3D(float rMin, float rMax, glm::vec3 direction) {
    const glm::vec2 point = Circle2D(rMin, rMax);
    // The comparison is exact, so a slightly tilted or longer vector such as (0, 2, 0) gets the
    // x-y plane.
    if (direction == glm::vec3(0, 1, 0) || direction == glm::vec3(0, -1, 0)) return {point.x, 0.f, point.y};
    return {point.x, point.y, 0.f};
}

void MyRandom::Test() {
    // The shared generator stays on this seed afterwards, until it is seeded or reset again.
    SetSeed(1000);
    std::string line;
    for (int i = 0; i < 10; ++i) line += std::to_string(Range(1, 100)) + ",";
    engine::Log::Info("{}", line);
}

std::string MyRandom::String(int codeLength) {
    if (codeLength <= 0) return {};
    std::vector<char> alphabet;
    // Commas only separate the characters and must not end up in a code.
    for (const char c : std::string_view(kCodeAlphabet))
        if (c != ',') alphabet.push_back(c);
    std::string code;
    code.reserve(static_cast<size_t>(codeLength));
    for (int i = 0; i < codeLength; ++i) code += List(alphabet);
    return code;
}

}  // namespace KluvUtils
