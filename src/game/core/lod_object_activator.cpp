/*
 * Switches registered objects on and off by their distance from the main camera. The first frame
 * looks the camera up once and starts a loop that, after each updateInterval, hands the camera's
 * position to Pass. Pass checks a limited slice of lodObjects and leaves currentIndex where the
 * next slice begins, so a long list is covered over several passes.
 */
#include "game/core/lod_object_activator.h"

#include "engine/render/camera.h"

void LODObjectActivator::Describe(Fields& fields) {
    fields.Add("updateInterval", updateInterval);
    fields.Add("maxUpdatePerFrame", maxUpdatePerFrame);
    fields.Add("defaultMaxDistance", defaultMaxDistance);
}

bool LODObjectActivator::IsRegistered(const Object* obj) const {
    return std::ranges::any_of(lodObjects,
                               [obj](const LODObject& entry) { return entry.gameObject == obj; });
}

void LODObjectActivator::Register(Object* obj, float maxDistance) {
    if (!obj || IsRegistered(obj)) return;
    lodObjects.push_back({obj, maxDistance > 0 ? maxDistance : defaultMaxDistance});
}

void LODObjectActivator::Unregister(Object* obj) {
    if (!obj || !IsRegistered(obj)) return;
    // The entry goes before the object is activated, so hooks run by SetActive already find it
    // unregistered.
    std::erase_if(lodObjects, [obj](const LODObject& entry) { return entry.gameObject == obj; });
    obj->SetActive(true);
}

int LODObjectActivator::GetActiveCount() const {
    return static_cast<int>(std::ranges::count_if(lodObjects, [](const LODObject& entry) {
        return entry.gameObject && entry.gameObject->IsActiveSelf();
    }));
}

void LODObjectActivator::OnFirstFrame() {
    if (const Camera* camera = Camera::Main()) cameraTransform = camera->GetObject();
    StartTask(Loop());
}

Routine LODObjectActivator::Loop() {
    while (true) {
        co_await Seconds{updateInterval};
        if (cameraTransform) Pass(cameraTransform->Position());
    }
}

void LODObjectActivator::Pass(Vec3 cameraPosition) {
    std::erase_if(lodObjects, [](const LODObject& entry) { return !entry.gameObject; });
    // The size is read afresh each time: an object's hooks may register or unregister.
    for (size_t i = 0; i < std::min<size_t>(lodObjects.size(), maxUpdatePerFrame); ++i) {
        // Copied, since SetActive may run hooks that grow or shrink the vector and would leave a
        // reference dangling.
        const LODObject entry = lodObjects[(currentIndex + i) % lodObjects.size()];
        entry.gameObject->SetActive(Distance(entry.gameObject->Position(), cameraPosition) <=
                                    entry.maxDistance);
    }
    // With 25 entries and 10 a pass, the start runs 0, 10, 20, then 5, as 30 wraps round.
    currentIndex = lodObjects.empty() ? 0 : (currentIndex + maxUpdatePerFrame) % lodObjects.size();
}

void LODObjectActivator::OnDestroy() {
    // Emptying the list first keeps hooks from changing the vector being walked.
    for (const LODObject& entry : std::exchange(lodObjects, {})) {
        if (entry.gameObject) entry.gameObject->SetActive(true);
    }
}
