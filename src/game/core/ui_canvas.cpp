/*
 * Puts a screen on the UIManager's back key list at setup and takes it off on closing. A delayed
 * close ends in the virtual CloseDirectly, so a screen that overrides it is still respected.
 */
#include "game/core/ui_canvas.h"

#include "game/core/ui_manager.h"

void UICanvas::Setup() {
    UIManager::Ins().AddBackUI(*this);
    UIManager::Ins().PushBackAction(*this, [this] { BackKey(); });
}

void UICanvas::CloseDirectly() {
    UIManager::Ins().RemoveBackUI(*this);
    GetObject().SetActive(false);
    if (IsDestroyOnClose) GetObject().Destroy();
}

void UICanvas::Close(float delayTime) {
    After(delayTime, [this] { CloseDirectly(); });
}

void UICanvas::BringToFront() {
    if (const Object* parent = GetObject().Parent()) {
        GetObject().SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
    }
}
