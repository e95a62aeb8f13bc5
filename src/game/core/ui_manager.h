#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton.h"
#include "game/core/ui_canvas.h"

/// Makes each type of screen once, from its template under `UI/`, and then shows and hides it.
class UIManager final : public Singleton<UIManager> {
public:
    void Describe(Fields& fields) override { fields.Add("CanvasParentTF", CanvasParentTF); }

    /// A new one has had its creation hooks, and is hidden. Throws LoadError if it has no template.
    template <std::derived_from<UICanvas> T>
    T& GetUI() {
        const auto fits = [](Component& component) {
            return dynamic_cast<T*>(&component) != nullptr;
        };
        if (!IsLoaded<T>()) Create(TypeName<T>(), fits);
        return static_cast<T&>(*Loaded(TypeName<T>()));
    }
    template <class T>
    T& OpenUI() {
        UICanvas& screen = GetUI<T>();
        screen.Setup();
        screen.Open();
        return static_cast<T&>(screen);
    }
    template <class T>
    T& PreloadUI() {
        UICanvas& screen = GetUI<T>();
        screen.Setup();
        screen.Preload();
        return static_cast<T&>(screen);
    }
    template <class T>
    void CloseUI() {
        if (IsOpened<T>()) Loaded(TypeName<T>())->CloseDirectly();
    }
    template <class T>
    void CloseUI(float delayTime) {
        if (IsOpened<T>()) Loaded(TypeName<T>())->Close(delayTime);
    }
    // These two need only a declaration of `T`.
    template <class T>
    bool IsLoaded() const {
        return Loaded(TypeName<T>()) != nullptr;
    }
    template <class T>
    bool IsOpened() const {
        return IsLoaded<T>() && Loaded(TypeName<T>())->GetObject().IsActive();
    }
    void CloseAll();

    /// A screen keeps the first action that it is given.
    void PushBackAction(UICanvas& canvas, std::function<void()> action);
    void AddBackUI(UICanvas& canvas);
    void RemoveBackUI(UICanvas& canvas);
    void ClearBackKey() { backCanvas.clear(); }

    /// Without one, the manager makes a canvas of its own.
    Ref<Object> CanvasParentTF;

private:
    using TypeTest = bool (*)(Component&);

    void OnAfterFrame() override;
    UICanvas* Loaded(std::string_view type) const;
    void Create(std::string_view type, TypeTest fits);
    const Template& FindTemplate(std::string_view type, TypeTest fits);

    std::vector<Asset<Template>> uiResources;
    std::map<std::string_view, Asset<Template>> uiCanvasPrefab;
    std::map<std::string_view, Ref<UICanvas>> uiCanvas;
    std::map<Ref<UICanvas>, std::function<void()>> BackActionEvents;
    std::vector<Ref<UICanvas>> backCanvas;
};
