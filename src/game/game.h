#pragma once

inline constexpr const char* kGameVersion = "1.0.0";
/// What the store knows the game by.
inline constexpr const char* kApplicationId = "org.quilo.game";

/// The scene that the program starts in, and the one that it loads.
inline constexpr const char* kFirstScene = "LoadingScene";
inline constexpr const char* kGameScene = "GameScene";

/// Gives a new Runtime the game's components, data assets and services.
void RegisterGame();
