#pragma once
#include "core/Ref.h"
#include "core/Routine.h"

namespace bs {
class Behaviour;
}

// What the three death triggers share. Each trigger runs its own guards and
// sets the controller's flags, then strikes and starts its death sequence.

// The character as a hazard sees it (the trigger's own fields).
struct Victim {
    bs::ObjectRef Personnage;         // the character: body, transform, sprite
    bs::ObjectRef personnagecd;       // its hit box: collider and sprite
    bs::ObjectRef ParticleSytemedie;  // the death burst: body and particles
};

// Where the death burst goes: the character's transform or its body.
enum class BurstAt { Transform, Body };

// The death sound, the knock-back to the left, every clone block stopped
// (and `alsoStopped` first, when given), the vibration, the dimmed character
// and hit box with its collider off, and the burst moved onto the character.
void strike(const bs::Behaviour& hazard, const Victim& v, const bs::ObjectRef* alsoStopped, BurstAt at);

// A death that fire mode does not prevent: the controller dies (a fire mode
// ends at its next tick), stacking stops, then the strike. The caller starts
// its death sequence.
void killCharacter(const bs::Behaviour& hazard, const Victim& v, BurstAt at);

// About a second after the strike: the burst plays, the character stops, the
// game-over panel opens and then the game freezes (time scale 0).
bs::Routine deathSequence(const bs::Behaviour* hazard, bs::ObjectRef Personnage, bs::ObjectRef ParticleSytemedie);
