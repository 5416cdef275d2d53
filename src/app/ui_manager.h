#pragma once
// The scene's window manager: windows are asked for by component type, found among the layers'
// children or made once from a layer's template, and brought to the front. It also owns the
// full-screen touch blocker and relays the buttons of a window to its root.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui_layer_collect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/type_name.h"

class UIManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIManager";
    static constexpr float kClickIgnoreSeconds = 0.1f;
    static constexpr int kBlockerSortingOrder = 29999;

    /// The layers in search order.
    std::vector<engine::Ref<UILayerCollect>> layerList;
    engine::Ref<engine::Node> mBlocker;
    std::map<std::string, float, std::less<>> clickDelay;
    std::vector<std::string> allClickKeys;
    int dialogNums = 0;

    static void Describe(engine::TypeInfo<UIManager>& type);

    /// The current scene's manager, or null while no scene holds one.
    static UIManager* Instance() { return s_instance.Get(); }

    struct TemplateChoice {
        std::string path;
        engine::Node* parent = nullptr;
    };

    /// The window `T`: found in the active layers or made from a template, shown or hidden as
    /// asked, and made the last child of its parent. Null (reported) when no active layer holds
    /// one and no template provides one.
    template <class T>
    T* GetWindow(bool autoActive = true) {
        T* result = nullptr;
        ForActiveLayers([&](UILayerCollect& layer) {
            for (engine::Node* child : layer.GetNode()->Children()) {
                T* window = child->GetComponent<T>();
                if (!window) continue;
                child->SetParent(layer.windowParent(), false);
                child->SetActive(autoActive);
                result = window;
                break;
            }
        });
        if (!result) {
            auto choice = GetFromTemplate<T>();
            if (!choice) {
                ReportMissingWindow(KluvUtils::TypeNameOf<T>());
                return nullptr;
            }
            engine::Node* made = UILayerCollect::PlaceTemplate(choice->path, choice->parent, autoActive);
            result = made ? made->GetComponent<T>() : nullptr;
            if (!result) return nullptr;
        }
        result->GetNode()->SetAsLastSibling();
        return result;
    }
    template <class T>
    T* OpenWindow(bool autoActive = true) {
        return GetWindow<T>(autoActive);
    }

    /// Whether an active window carrying `T` lies anywhere below an active layer.
    template <class T>
    bool IsWindowOpen() {
        bool open = false;
        ForActiveLayers([&](UILayerCollect& layer) {
            if (!open && layer.GetNode()->GetComponentInChildren<T>(false)) open = true;
        });
        return open;
    }

    /// The first template carrying `T` among the active layers, with that layer's window parent.
    template <class T>
    std::optional<TemplateChoice> GetFromTemplate() {
        return FindTemplate(KluvUtils::TypeNameOf<T>());
    }
    std::optional<TemplateChoice> FindTemplate(std::string_view typeName);

    /// Shows (or hides) the blocker above everything.
    void LockUserTouch(bool lock);
    /// Shows the blocker and hides it after `seconds`. Locks do not count: any unlock frees.
    void LockUserTouch(float seconds);
    void UnlockUserTouch();

    engine::Node* GetWindowByName(std::string_view name) const;

    /// After 0.1 s every button under the root (inactive ones too) sends "OnBtnClick" with itself
    /// to the root on each click, then ignores its clicks for 0.1 s. Only a destroyed root or
    /// button ends the relay.
    void AddBtnListener(engine::Node* root);
    /// Every toggle under the root sends "OnToggle" with itself to the root on each change.
    void AddToggleListener(engine::Node* root);

    /// Whether the pointer is over a UI element now.
    bool IsTouchedUI() const;

    bool IsClickDelay(std::string_view key) const;
    void ResetClickDelay(const std::string& key, float seconds);
    void RefreshClickDelay();
    void RefreshDialogNums();

private:
    void Wake() override;
    void OnDestroy() override;
    void CreateBlocker();
    void ReportMissingWindow(const std::string& typeName) const;

    template <class F>
    void ForActiveLayers(F&& visit) {
        for (const engine::Ref<UILayerCollect>& ref : layerList) {
            UILayerCollect* layer = ref.Get();
            if (layer && layer->GetNode()->ActiveInHierarchy()) visit(*layer);
        }
    }

    static inline engine::Ref<UIManager> s_instance;
};
