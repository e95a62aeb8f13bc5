/*
 * Boils the state of the running game down to a text of 16 hexadecimal digits, by which two runs
 * can be compared. It takes in the poses of the active objects, then the quest progress, then the
 * claimed quests. Each byte works on the result of those before it, so the order counts as much as
 * the values.
 */
#include "game/core/data_manager.h"
#include "game/quests/quest_manager.h"
#include "playtest/playtest.h"

namespace {

/// FNV-1a, which is the same on every machine.
class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            hash = (hash ^ static_cast<uint64_t>(byte)) * 0x100000001b3;
        }
    }
    void AddPoses(std::span<Object* const> objects) {
        for (const Object* object : objects) {
            // Leaves out everything below an inactive object as well.
            if (!object->IsActive()) continue;
            Add(object->LocalPosition());
            Add(object->LocalRotation());
            AddPoses(object->Children());
        }
    }
    std::string Text() const { return fmt::format("{:016x}", hash); }

private:
    uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

std::string WorldHash() {
    Hasher hasher;
    hasher.AddPoses(Scene::Roots());
    const QuestManager& quests = QuestManager::Ins();
    hasher.Add(quests.GetCurrentQuestIndex());
    hasher.Add(quests.IsInCooldown());
    if (const QuestStepSO* step = quests.CurrentStep()) {
        for (const char letter : step->Path()) hasher.Add(letter);
    }
    if (const QuestInstance* running = quests.CurrentQuest()) {
        hasher.Add(running->currentProgress);
        hasher.Add(running->IsCompleted());
        hasher.Add(running->isEpilogueTransition);
        hasher.Add(static_cast<uint64_t>(running->stepHistory.size()));
    }
    // What was claimed, and so which sockets stand in the park.
    for (const std::string& id : DataManager::Ins().LoadClaimedQuests()) {
        for (const char letter : id) hasher.Add(letter);
        // Ends each id, so that `ab`, `c` and `a`, `bc` do not give the same bytes.
        hasher.Add('\0');
    }
    return hasher.Text();
}
