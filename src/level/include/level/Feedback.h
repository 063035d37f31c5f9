#pragma once

namespace bs {
class Behaviour;
}

// The sound of the behaviour's own object (its sound source's clip, when it
// has one, or `clip` when given) and a vibration of `vibrationMs` (none for
// 0), each only when its setting is on.
void playFeedback(const bs::Behaviour& from, int vibrationMs, const char* clip = nullptr);
