#pragma once

#include "engine/scene/component.h"

/// Base of every screen. It sits on the root of a template under `UI/`, and the UIManager makes,
/// opens and closes it by its type.
class UICanvas : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("IsDestroyOnClose", IsDestroyOnClose); }

    /// Before each `Open` or `Preload`: puts it on the list for the back key.
    virtual void Setup();
    /// In every frame in which the back key is held while it is last on that list.
    virtual void BackKey() {}
    virtual void Open() { GetObject().SetActive(true); }
    virtual void Preload() { GetObject().SetActive(false); }
    virtual void CloseDirectly();
    /// In game time.
    virtual void Close(float delayTime);

    bool IsDestroyOnClose = false;

protected:
    void BringToFront();
};
