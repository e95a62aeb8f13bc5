#pragma once

#include "engine/scene/component.h"
#include "services/remote_config.h"

/// Fetches the remote values once, shortly after the start, and hands them to the ads manager.
/// After any failure the manager keeps its own for the run.
class ConfigFireBaseRemote final : public Component {
private:
    void OnFirstFrame() override;
    void FetchDataAsync();
    void FetchComplete(IRemoteConfig::TaskEnd fetchTask);
    static void Apply(IRemoteConfig::TaskEnd activation);
};
