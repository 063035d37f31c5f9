#pragma once

namespace bs {
class Behaviour;
}
class Hud;

// Calls one operation of the HUD (the Hud of the object tagged
// "CanavasM"). Without such an object nothing happens. A fault inside the
// operation (a missing panel, a score label that is no number) stops that
// operation only: the caller's own steps go on.
void callHud(const bs::Behaviour& caller, const char* what, void (Hud::*op)());
