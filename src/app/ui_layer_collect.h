#pragma once
// One UI layer of a scene: its windows are its direct children, made on first request from the
// layer's templates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/type_name.h"

class UILayerCollect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UILayerCollect";

    /// When set, the layer shows only the children of `mEnterList` when it wakes.
    bool hideOnStart = false;
    /// Window templates of this layer, as paths under templates/ ("windows/ui_game").
    std::vector<std::string> mTemplateList;
    std::vector<engine::Ref<engine::Node>> mEnterList;
    engine::Ref<engine::Node> trsRoot;

    static void Describe(engine::TypeInfo<UILayerCollect>& type);

    /// Where this layer's windows are put: `trsRoot`, or the layer's own node.
    engine::Node* windowParent() const;

    engine::Node* GetWindowByName(std::string_view name) const;
    int GetActiveNum() const;

    /// The first template whose root carries a `T` (or a type derived from it).
    template <class T>
    std::optional<std::string> GetFromTemplate() const {
        return FindTemplate(KluvUtils::TypeNameOf<T>());
    }
    /// The node of the first active `T` in the layer, the layer's node included.
    template <class T>
    engine::Node* GetTargetNode() const {
        T* found = GetNode()->GetComponentInChildren<T>(false);
        return found ? found->GetNode() : nullptr;
    }
    /// The first direct child carrying `T`, shown or hidden; else a copy of its template under the
    /// layer's own node (not brought to the front); null when there is no template.
    template <class T>
    T* GetWindow(bool autoActive) {
        for (engine::Node* child : GetNode()->Children()) {
            if (T* window = child->GetComponent<T>()) {
                child->SetActive(autoActive);
                return window;
            }
        }
        auto path = GetFromTemplate<T>();
        if (!path) return nullptr;
        engine::Node* made = PlaceTemplate(*path, GetNode(), autoActive);
        return made ? made->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* OpenWindow() {
        return GetWindow<T>(true);
    }

    std::optional<std::string> FindTemplate(std::string_view typeName) const;
    /// Whether the root of the template at templates/<path> carries the named type or one derived
    /// from it. An unreadable template is reported by the loader and carries nothing.
    static bool TemplateCarries(const std::string& path, std::string_view typeName);
    /// Builds the template under `parent`, reset to its parent's origin and, when it has a rect,
    /// stretched exactly over its anchors; then shown or hidden.
    static engine::Node* PlaceTemplate(const std::string& path, engine::Node* parent, bool active);

private:
    void Wake() override;
};
