#pragma once
// The program's one shared random source. Every caller draws from the same generator, so the order
// of draws matters: seeding it, making one draw and resetting it makes that one draw repeatable.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "utils/singleton.h"

namespace KluvUtils {

class MyRandom : public Singleton<MyRandom> {
public:
    /// A seedable generator with the three primitives every draw below is built from.
    class Generator {
    public:
        explicit Generator(uint32_t seed) : engine_(seed) {}
        /// A whole number in [min, max); min when max <= min. Always one draw.
        int Next(int min, int max);
        /// The same over 64-bit bounds, for sums of weights that do not fit an int.
        int64_t NextLong(int64_t min, int64_t max);
        /// A number in [0, 1).
        double NextDouble();

    private:
        std::mt19937 engine_;
    };

    /// Seeded from the clock (through the engine's generator when an engine runs, so that a run
    /// started with a fixed seed repeats as a whole).
    MyRandom();

    Generator random;

    // Seeding.
    static void SetSeed(int seed);
    static void ResetSeed();

    // Ranges.
    /// [min, max); min when max <= min (a reversed range is the caller's mistake, answered with min).
    static int Range(int min, int max);
    /// u * (max - min) + min with u in [0, 1), in double precision; 0 for a non-finite bound.
    static float Range(float min, float max);
    static bool Bool();

    // Picks. An empty input gives T's empty value; a single element is given without a draw.
    template <class T>
    static T Array(std::span<const T> array);
    template <class T>
    static T List(const std::vector<T>& list);
    /// Up to `count` distinct elements, in draw order.
    template <class T>
    static std::vector<T> ListMult(const std::vector<T>& list, int count);
    /// The index whose running total of weights first reaches a draw in [1, sum]; -1 when none
    /// does. Uses the first `limitCount` weights (all when limitCount <= 0 or not below the count).
    /// Negative weights count as 0. Always one draw.
    static int WeightIndex(const std::vector<int>& weights, int limitCount);
    template <class T>
    static T ListWeight(const std::vector<T>& list, const std::vector<int>& weights);
    /// Elements of weight exactly 100 first, then weighted draws without replacement; never more
    /// than `count` elements.
    template <class T>
    static std::vector<T> ListMultWeight(const std::vector<T>& list, const std::vector<int>& weights,
                                         int count);
    /// `size` distinct non-zero values of [min, max), in the order found; fewer when the range
    /// holds fewer.
    static std::vector<int> GetNoRepeatIdList(int size, int min, int max);
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list);
    template <class T>
    static void ShuffleSelf(std::vector<T>& list);

    // Splits.
    /// Parts that add up to `sum`: the rest first, then the drawn parts in reverse order.
    static std::vector<int> SplitInt(int sum, int piece);
    static std::vector<float> SplitFloat(float sum, int piece);

    // Points.
    static glm::vec2 Circle2D(float rMin, float rMax);
    static glm::vec2 Circle2D(float radius) { return Circle2D(0.f, radius); }
    static glm::vec2 RectCenter2D(float width, float height);
    /// In the x-z plane for a direction of exactly up or down, else in the x-y plane.
    static glm::vec3 Circle3D(float rMin, float rMax, glm::vec3 direction);

    // Other.
    /// Seeds with 1000 and logs ten draws of [1, 100).
    static void Test();
    /// A code of `codeLength` characters from the alphabet below; empty for 0 or less.
    static std::string String(int codeLength);
    static constexpr const char* kCodeAlphabet =
        "0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,g,h,i,j,k,l,m,n,p,q,r,s,t,u,v,w,x,y,z,A,B,C,D,E,F,G,H,I,J,K,L,M,"
        "N,P,P,Q,R,S,T,U,V,W,X,Y,Z";

private:
    static Generator& Source() { return I().random; }
    static uint32_t ClockSeed();
};

template <class T>
T MyRandom::Array(std::span<const T> array) {
    if (array.empty()) return T{};
    if (array.size() == 1) return array[0];
    return array[static_cast<size_t>(Range(0, static_cast<int>(array.size())))];
}

template <class T>
T MyRandom::List(const std::vector<T>& list) {
    return Array(std::span<const T>(list));
}

template <class T>
std::vector<T> MyRandom::ListMult(const std::vector<T>& list, int count) {
    if (list.size() < 2) return list;
    std::vector<T> remaining = list;
    std::vector<T> result;
    if (count <= 0) return result;
    const size_t wanted = std::min(static_cast<size_t>(count), list.size());
    result.reserve(wanted);
    while (result.size() < wanted) {
        const size_t index = static_cast<size_t>(Range(0, static_cast<int>(remaining.size())));
        result.push_back(std::move(remaining[index]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

template <class T>
T MyRandom::ListWeight(const std::vector<T>& list, const std::vector<int>& weights) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list[0];
    const int index = WeightIndex(weights, static_cast<int>(list.size()));
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return list.back();
    return list[static_cast<size_t>(index)];
}

template <class T>
std::vector<T> MyRandom::ListMultWeight(const std::vector<T>& list, const std::vector<int>& weights,
                                        int count) {
    if (list.size() < 2) return list;
    std::vector<T> items = list;
    // A missing weight counts as 0, so the two working lists always line up.
    std::vector<int> chances(list.size(), 0);
    for (size_t i = 0; i < list.size() && i < weights.size(); ++i) chances[i] = weights[i];
    std::vector<T> result;
    int left = std::min(count, static_cast<int>(list.size()));
    // Certain picks first. Unlike a forward pass that skips the element moving into a removed
    // slot, every one of them is taken, up to the count asked for.
    for (size_t i = 0; i < items.size() && left > 0;) {
        if (chances[i] == 100) {
            result.push_back(std::move(items[i]));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            chances.erase(chances.begin() + static_cast<std::ptrdiff_t>(i));
            --left;
        } else {
            ++i;
        }
    }
    for (; left > 0 && !items.empty(); --left) {
        int index = WeightIndex(chances, 0);
        // No index (all remaining weights 0) or one past the end both mean the last element.
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            index = static_cast<int>(items.size()) - 1;
        result.push_back(std::move(items[static_cast<size_t>(index)]));
        items.erase(items.begin() + index);
        chances.erase(chances.begin() + index);
    }
    return result;
}

template <class T>
std::vector<T> MyRandom::Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    ShuffleSelf(copy);
    return copy;
}

template <class T>
void MyRandom::ShuffleSelf(std::vector<T>& list) {
    // Every remaining element can be drawn, the last one included.
    std::vector<T> remaining = std::move(list);
    list.clear();
    list.reserve(remaining.size());
    while (!remaining.empty()) {
        const size_t index = static_cast<size_t>(Range(0, static_cast<int>(remaining.size())));
        list.push_back(std::move(remaining[index]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace KluvUtils
