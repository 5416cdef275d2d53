#pragma once
// The props lying on the board: taken from their pools, registered, and given back. Bombs are also
// kept in a list of their own for the end phase. One instance outlives the game scene.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/e_prop_type.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"

class PropItem;

class PropCtrl {
public:
    static PropCtrl& I();

    std::vector<engine::Ref<engine::Node>> mPropList;
    std::vector<engine::Ref<engine::Node>> mBombList;
    bool isEnableSynthesisBigBomb = true;
    int propNum = 0;
    int mBoxLeftNum = 2;
    std::map<int, int> propDropInfo;
    bool IsInfiniteProp = false;

    const std::vector<engine::Ref<engine::Node>>& propList() const { return mPropList; }
    const std::vector<engine::Ref<engine::Node>>& bombList() const { return mBombList; }

    /// The pool of a board prop kind, or null for kinds that stay on their buttons.
    static const char* PoolOf(E_PropType propType);
    static bool IsBombType(E_PropType propType);

    void Init();
    void Reset();
    /// A prop of the kind from its pool, registered; null for a kind without a pool.
    engine::Node* GeneratePropByType(E_PropType propType);
    /// As above, placed under the fruit container at `pos`, with its synthesis sparkle for line and
    /// cross bombs and rainbow beans.
    engine::Node* GeneratePropByType(E_PropType propType, glm::vec3 pos);
    /// Unregisters the prop and gives it back to its pool. A prop no longer registered is left
    /// alone, so a second recycle of the same take does nothing.
    void RecycleProp(PropItem* propItem);
    void RecycleAll();
    /// The refill's draw: one time in a hundred a prop box drops at the spawn area, while the
    /// level's allowance lasts.
    void CheckGeneratePropBox();
    bool CanGeneratePropBox() const;
    /// A box from its pool at the spawn area, counted against the allowance; null when none is left.
    engine::Node* GeneratePropBoxAtSpawn();
    /// Flies a basic prop from `posBegin` to its button, where it is added and used.
    void GeneratePropByBox(E_PropType type, glm::vec3 posBegin, std::string_view spriteAtlasProp);
    /// Hangs a sparkle from a flying copy.
    void BindParticle(engine::Node* copy, int index, int count);
    /// Reads a bottle drop table ("301_5,402_10": fruit and percent), kept by fruit family. A
    /// malformed text is reported and stops the reading.
    bool GeneratePropDropData(std::string_view text);
    /// Rolls each entry of the bottle drop table and drops a bottle where it hits.
    void CheckGeneratePropDropItem();
    bool IsOnBoard(const engine::Node* node) const;

    // Area queries over the registered bombs (bomb kinds only; dead props are never inside).
    std::vector<engine::Node*> GetAllBombItemWithinRectangle(glm::vec2 pos, glm::vec2 rect) const;
    std::vector<engine::Node*> GetAllBombItemWithinRectangle(const engine::Rect2& rect) const;
    std::vector<engine::Node*> GetAllPropWithinCircle(glm::vec3 pos, float radius) const;
    std::vector<glm::vec3> GetPropPosList() const;

private:
    template <class Inside>
    std::vector<engine::Node*> Within(Inside inside) const;
};
