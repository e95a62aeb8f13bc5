#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Reuses the storage of one type of state, so that changing state allocates nothing. A state goes
/// back by itself once no slot, running call or other holder has it, and so never twice or early.
template <class T>
class NPCStatePool {
public:
    /// It grows to twice that size; states rented beyond it are not kept.
    explicit NPCStatePool(size_t initialSize = 4) : _initialSize(initialSize) {
        while (_pool.size() < initialSize) _pool.push_back(std::make_shared<Storage>());
    }

    /// Constructed afresh from `arguments`.
    template <class... Args>
    std::shared_ptr<T> Rent(Args&&... arguments) {
        const std::shared_ptr<Storage> storage = FreeStorage();
        return {storage, &storage->emplace(std::forward<Args>(arguments)...)};
    }

private:
    using Storage = std::optional<T>;

    std::shared_ptr<Storage> FreeStorage() {
        for (const std::shared_ptr<Storage>& storage : _pool) {
            if (storage.use_count() == 1) return storage;
        }
        auto extra = std::make_shared<Storage>();
        if (_pool.size() < 2 * _initialSize) _pool.push_back(extra);
        return extra;
    }

    std::vector<std::shared_ptr<Storage>> _pool;
    size_t _initialSize;
};

/// One brain's pools, each made on first use.
class NPCStatePools {
public:
    template <class T>
    NPCStatePool<T>& Of() {
        std::shared_ptr<void>& pool = pools[typeid(T)];
        if (!pool) pool = std::make_shared<NPCStatePool<T>>();
        return *static_cast<NPCStatePool<T>*>(pool.get());
    }

    /// An `NPCState` made from `arguments` and linked to `brain`, which must be of its kind.
    template <class T, class Brain, class... Args>
    std::shared_ptr<T> Rent(Brain& brain, Args&&... arguments) {
        std::shared_ptr<T> state = Of<T>().Rent(std::forward<Args>(arguments)...);
        state->SetBrain(dynamic_cast<typename T::BrainType&>(brain));
        return state;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> pools;
};
