#pragma once

// Why a run ended, as the game-over panel tells it in one line.
enum class DeathCause { Spikes, Saw, SawOverhead, Lava, Wall, Ceiling, Fell };

// The line the panel shows for a cause (the table in DeathCause.cpp).
const char* deathCauseText(DeathCause cause);

// Hands the cause to the HUD, which shows it when its game-over panel opens.
// Without a HUD nothing happens.
void reportDeathCause(DeathCause cause);
