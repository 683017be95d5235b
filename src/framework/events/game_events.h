#pragma once

namespace game {

/// Fired when the enemy fighter dies.
struct GameWonEvent {};
/// Fired when the player's fighter dies.
struct GameLostEvent {};

}  // namespace game
