#pragma once
#include <cstdint>
#include <vector>

#include "core/Handle.h"
#include "core/Routine.h"

namespace bs {

class Behaviour;
class Engine;

// Runs timed routines. A routine is dropped (its frame destroyed) when its
// owner is destroyed or hidden; frames are only ever destroyed here, outside
// their own resume.
class RoutineScheduler {
public:
    // Takes the routine and runs its first step now.
    void start(Engine& e, Behaviour& owner, Routine r);
    // Drops every routine of this owner (deferred while one of them runs).
    void cancelOwner(const Behaviour* owner);
    // The routine step of a frame: resumes every routine whose wait has ended.
    void resumeDue(Engine& e);
    size_t count() const;

    static constexpr double kWaitTolerance = 1e-6;  // seconds

    RoutineScheduler() { m_entries.reserve(256); }  // a level's routines without growing
    ~RoutineScheduler();

private:
    struct Entry {
        Routine::Handle h;
        Behaviour* owner;
        Handle ownerObject;
        bool cancelled = false;
    };
    bool step(Engine& e, size_t i);  // resume entry i; false when it is over
    void sweep();

    std::vector<Entry> m_entries;
    int m_depth = 0;  // resumes in progress
};

}  // namespace bs
