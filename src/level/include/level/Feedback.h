#pragma once

namespace bs {
class Behaviour;
}

// The sound of the behaviour's own object (when it has a sound source) and a
// vibration of `vibrationMs` (none for 0), each only when its setting is on.
void playFeedback(const bs::Behaviour& from, int vibrationMs);
