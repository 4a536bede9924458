/*
 * Runs one physics step in a fixed order: hinges and bodies are prepared, the solver runs, moved
 * bodies are settled and swept, hinges are tested, and callbacks come last.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/fitting.h"
#include "engine/physics/detail/sweep.h"

namespace sidestreet::physics {

void Simulation::Settle() {
    for (Fitting* fitting : unsettled_fittings) fitting->Settle();
    unsettled_fittings.clear();
    for (Body* body : unsettled_bodies) body->Settle();
    unsettled_bodies.clear();
    index.Balance();
}

void Simulation::Step() {
    for (Joint* joint : joints) joint->ChooseMode();
    // Comes before `Connect`, which passes over a hinge whose bodies are not in the solver.
    Settle();
    for (Joint* joint : joints) joint->Connect();
    for (Body* body : bodies) body->BeforeSolve();

    solver.Solve(touches_);
    contacts.Collect(touches_);

    for (Body* body : bodies) body->AfterSolve();
    Settle();
    for (Body* body : bodies) {
        if (body->owner.swept) SweepBack(*body, *this);
    }
    // Backwards, since a broken hinge takes itself off the list.
    for (size_t i = joints.size(); i-- > 0;) {
        if (!joints[i]->Endure()) joints[i]->owner.Destroy();
    }
    triggers.Collect(index, layers);

    // Both kinds of report are complete before the first callback can change the world.
    contacts.Deliver();
    triggers.Deliver();
}

} // namespace sidestreet::physics
