#pragma once

#include "engine/scene/component.h"

/// Starts the attribution service, and logs what it has to say.
class AdjustManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("appToken", appToken); }

private:
    void OnFirstFrame() override;

    std::string appToken;
};
