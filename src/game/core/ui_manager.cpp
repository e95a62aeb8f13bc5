/*
 * Finds, creates and tracks screens by type name, and sends the back key to the one listed last. A
 * request for a screen that does not exist goes through Create to FindTemplate, which remembers
 * its answer, so the search through the templates happens once for each type.
 */
#include "game/core/ui_manager.h"

#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

// Null for a type never made and also for one whose screen has been destroyed, so GetUI makes it
// again in both cases.
UICanvas* UIManager::Loaded(std::string_view type) const {
    const auto found = uiCanvas.find(type);
    return found == uiCanvas.end() ? nullptr : found->second.Get();
}

void UIManager::Create(std::string_view type, TypeTest fits) {
    const Template& source = FindTemplate(type, fits);
    if (!CanvasParentTF) CanvasParentTF = Scene::Create("Screens").Add<ScreenCanvas>().GetObject();

    // Listed before its hooks run, which may well ask for it.
    Object& screen = source.InstantiateInactive(CanvasParentTF);
    uiCanvas[type] = screen.Find<UICanvas>();
    // Switching it on runs the creation hooks; it is then hidden until it is opened.
    screen.SetActive(true);
    screen.SetActive(false);
}

const Template& UIManager::FindTemplate(std::string_view type, TypeTest fits) {
    if (const auto known = uiCanvasPrefab.find(type); known != uiCanvasPrefab.end()) {
        return *known->second;
    }
    // The templates are listed and loaded at the first search, and kept for later ones.
    if (uiResources.empty()) {
        for (const std::string& name : Files::ListAssets("templates/UI", ".yaml")) {
            uiResources.push_back(Assets::Load<Template>("UI/" + name));
        }
    }
    for (const Asset<Template> candidate : uiResources) {
        for (const std::string_view component : candidate->RootComponentTypes()) {
            // A throwaway component is built just to test its type, so a root component derived
            // from the wanted type fits too. The first fit in the list wins.
            if (fits(*ComponentTypes::Find(component)()))
                return *(uiCanvasPrefab[type] = candidate);
        }
    }
    throw LoadError(fmt::format("templates/UI: no template has a {}", type));
}

void UIManager::CloseAll() {
    for (const auto& [type, screen] : uiCanvas) {
        if (screen && screen->GetObject().IsActive()) screen->CloseDirectly();
    }
}

void UIManager::PushBackAction(UICanvas& canvas, std::function<void()> action) {
    BackActionEvents.try_emplace(canvas, std::move(action));
}

void UIManager::AddBackUI(UICanvas& canvas) {
    // A screen that is already listed keeps its place in the order.
    if (std::count(backCanvas.begin(), backCanvas.end(), &canvas) == 0)
        backCanvas.emplace_back(canvas);
}

void UIManager::RemoveBackUI(UICanvas& canvas) {
    std::erase(backCanvas, &canvas);
}

void UIManager::OnAfterFrame() {
    if (!Input::IsHeld(Key::Escape)) return;
    // Destroyed screens leave null entries, which must go before the last one is read.
    std::erase(backCanvas, nullptr);
    if (backCanvas.empty()) return;
    const auto action = BackActionEvents.find(backCanvas.back());
    if (action != BackActionEvents.end()) action->second();
}
