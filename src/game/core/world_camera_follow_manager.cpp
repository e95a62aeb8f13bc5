/*
 * Turns registered objects to the camera in rounds, at most one round in each updateInterval, and
 * switches off the visuals of those beyond their own distance. Each round starts further along the
 * list than the last, so the work is shared out. Whatever was switched off is switched on again
 * when an object is unregistered or the manager is destroyed.
 */
#include "game/core/world_camera_follow_manager.h"

#include "engine/physics/collider.h"
#include "engine/ui/widget.h"

void WorldCameraFollowManager::Describe(Fields& fields) {
    fields.Add("updateInterval", updateInterval);
    fields.Add("cullingDistance", cullingDistance);
    fields.Add("maxUpdatePerFrame", maxUpdatePerFrame);
    fields.Add("mainCamera", mainCamera);
}

auto WorldCameraFollowManager::FindConfig(const Object* tf) -> std::vector<FollowConfig>::iterator {
    return std::ranges::find_if(
        followConfigs, [tf](const FollowConfig& config) { return config.transform == tf; });
}

void WorldCameraFollowManager::Register(Object* tf, bool canDisableWhenFar, float maxDistance) {
    // Registering an object again changes nothing, not even its distance; SetCanDisableWhenFar
    // does that.
    if (!tf || FindConfig(tf) != followConfigs.end()) return;
    followConfigs.push_back({tf, maxDistance});
    followConfigs.back().SetCanDisable(canDisableWhenFar);
}

void WorldCameraFollowManager::Unregister(const Object* tf) {
    const auto config = FindConfig(tf);
    if (config == followConfigs.end()) return;
    // This must come before the erase, as the entry holds the only list of what was switched off.
    config->SetVisible(true);
    followConfigs.erase(config);
}

void WorldCameraFollowManager::SetCanDisableWhenFar(const Object* tf, bool canDisable,
                                                    float maxDistance) {
    const auto config = FindConfig(tf);
    // A null tf would match an entry whose object is gone, and SetCanDisable would then search
    // under a null transform.
    if (!tf || config == followConfigs.end()) return;
    config->maxDistance = maxDistance;
    config->SetCanDisable(canDisable);
}

int WorldCameraFollowManager::GetVisibleCount() const {
    return static_cast<int>(
        std::ranges::count(followConfigs, true, &FollowConfig::isCurrentlyVisible));
}

void WorldCameraFollowManager::OnAfterFrame() {
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    if (!camera || followConfigs.empty() || Time::Now() - lastUpdateTime < updateInterval) return;
    lastUpdateTime = Time::Now();

    const size_t count = followConfigs.size();
    int turned = 0;
    // Only objects that were turned count towards the limit, so skipped ones do not use it up, and
    // a round may look at the whole list but at no entry twice.
    for (size_t i = 0; i < count && turned < maxUpdatePerFrame; ++i) {
        turned += Follow(followConfigs[(currentUpdateIndex + i) % count], camera->Position());
    }
    // With 40 entries and a limit of 15, rounds start at 0, 15, 30 and then 5. The index may be
    // past the end after an Unregister, which the modulo in the loop takes care of.
    currentUpdateIndex = (currentUpdateIndex + maxUpdatePerFrame) % count;
}

bool WorldCameraFollowManager::Follow(FollowConfig& config, Vec3 cameraPosition) const {
    constexpr float kNearestSquared = 0.001f;
    if (!config.transform) return false;
    const Vec3 away = config.transform->Position() - cameraPosition;
    // This comes before the early return, so that a hidden object can come back once the camera is
    // near. One that may not be disabled always stays visible here, and only cullingDistance stops
    // its turning.
    config.SetVisible(Length(away) <= config.maxDistance);
    if (!config.isCurrentlyVisible || Length(away) > cullingDistance) return false;

    // Forward points away from the camera. Closer than about 0.03 units there is no dependable
    // direction, so the old rotation stays.
    if (LengthSquared(away) > kNearestSquared) config.transform->SetRotation(LookRotation(away));
    return true;
}

void WorldCameraFollowManager::OnDestroy() {
    for (FollowConfig& config : followConfigs) config.SetVisible(true);
    followConfigs.clear();
}

void WorldCameraFollowManager::FollowConfig::SetCanDisable(bool canDisable) {
    // The order matters: SetVisible does nothing once canDisableWhenFar is false, and hidden
    // visuals would stay off.
    if (!canDisable) SetVisible(true);
    canDisableWhenFar = canDisable;
    if (!canDisable) return;

    // The list is taken at this moment; children added later are not switched until this is called
    // again.
    visuals = transform->FindAllInChildren<Component>(Inactive::Include);
    std::erase_if(visuals, [](Component* component) {
        return !dynamic_cast<Renderer*>(component) && !dynamic_cast<Collider*>(component) &&
               !dynamic_cast<Graphic*>(component);
    });
}

void WorldCameraFollowManager::FollowConfig::SetVisible(bool visible) {
    // Only a change of state gets past this, so the components are not touched in every round.
    if (!canDisableWhenFar || std::exchange(isCurrentlyVisible, visible) == visible) return;
    for (Component* visual : visuals) {
        if (visual) visual->SetEnabled(visible);
    }
}
