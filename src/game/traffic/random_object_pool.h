#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace sidestreet::Patterns {

struct RandomPooledObject {
    float probability = 0; // a weight: only its share of the sum matters
    Template prefab;
    // The draws that choose it; written by the pool.
    float BottomLine = 0;
    float UpperLine = 0;
};

/// Reusable objects, each made from a template drawn by weight. One is free while its node is inactive.
template <class T>
class RandomObjectPool : public Component {
public:
    void OnCreate() override {
        CalculateRandomValues();
        InstInitialObjects();
    }

    /// Switched on; null when all are in use and the pool may not grow.
    T* GetPooledObject() {
        const auto free =
            std::ranges::find_if(instPooledObjects, [](const auto& po) { return po && !po->node().active(); });
        if (free == instPooledObjects.end() && !willGrow) return nullptr;
        T& po = free == instPooledObjects.end() ? InstPooledObject() : **free;
        po.node().SetActive(true);
        return &po;
    }

    /// False, and nothing changes, for an object that this pool did not make.
    bool ReturnToPool(T& po) {
        if (std::ranges::find(instPooledObjects, Handle<T>(po)) == instPooledObjects.end()) return false;
        po.node().SetActive(false);
        po.node().SetParent(pooledObjectsParentTransform.get());
        return true;
    }

    T& InstPooledObject() {
        const Template& prefab = GetRandomPooledObject();
        const auto switched_off = [&](Node& root) {
            root.SetActive(false);
            prefab(root);
        };
        Node& made = World::Instantiate(Template(switched_off), {}, pooledObjectsParentTransform.get());
        return *instPooledObjects.emplace_back(made.Require<T>());
    }

    const Template& GetRandomPooledObject() const {
        const float draw = Random::Range(0.0f, summChance);
        for (const RandomPooledObject& entry : pooledObjects) {
            if (entry.BottomLine <= draw && draw <= entry.UpperLine) return entry.prefab;
        }
        throw std::logic_error("Error in calculating the odds of objects!");
    }

    void CalculateRandomValues() {
        CalculateSummChance();
        CalculateObjectChanceBorders();
    }

    void DestroyPool() {
        if (pooledObjectsParentTransform) pooledObjectsParentTransform->Destroy();
        for (const Handle<T>& po : instPooledObjects) {
            if (po) po->node().Destroy();
        }
    }

    int amount = 0; // made at the start
    std::vector<RandomPooledObject> pooledObjects;
    bool willGrow = false;

private:
    void CalculateSummChance() {
        summChance = 0;
        for (const RandomPooledObject& entry : pooledObjects) summChance += entry.probability;
    }

    void CalculateObjectChanceBorders() {
        float sum = 0;
        for (RandomPooledObject& entry : pooledObjects) {
            entry.BottomLine = sum;
            entry.UpperLine = sum += entry.probability;
        }
    }

    void InstInitialObjects() {
        pooledObjectsParentTransform = World::Create("PoolParentOf_RandomObjects");
        for (int i = 0; i < amount; ++i) InstPooledObject();
    }

    std::vector<Handle<T>> instPooledObjects;
    Handle<Node> pooledObjectsParentTransform;
    float summChance = 0;
};

} // namespace sidestreet::Patterns
