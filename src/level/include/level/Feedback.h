#pragma once

namespace bs {
class Behaviour;
}

// A sound (`clip` when given, else the clip of the object's own sound source,
// if it has one) and a vibration of `vibrationMs` (none for 0), each only
// when its setting is on.
void playFeedback(const bs::Behaviour& from, int vibrationMs, const char* clip = nullptr);
