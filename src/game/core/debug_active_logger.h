#pragma once

#include "engine/scene/component.h"

/// Put it on an object to learn who switches that object on and off.
class DebugActiveLogger final : public Component {
private:
    void OnEnable() override { Report("ENABLED"); }
    void OnDisable() override { Report("DISABLED"); }
    void Report(std::string_view change) const {
        Log::Info("[DebugActiveLogger] {} {} at frame {}.\n{}", GetObject().Name(), change,
                  Time::Frame(), Log::CallStack());
    }
};
