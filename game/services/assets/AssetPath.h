#pragma once
// Paths of the object templates the factories copy into the scene (assets/<path>.json), and of the sound
// clip folder.

namespace voltrix::AssetPath {

inline constexpr const char* Hero = "Hero/Prefabs/Hero";
inline constexpr const char* Hud = "UI/Hud/Prefab/Hud";
inline constexpr const char* RoadGenerator = "Road/RoadGenerator/RoadGenerator";
inline constexpr const char* ItemMoveTemplate = "Road/Items/Prefabs/ItemMoveTemplate";
inline constexpr const char* RobotMenu = "UI/Lobby/robot_menu";
inline constexpr const char* AudioHolder = "Audio/AudioHolder";
inline constexpr const char* UIRoot = "UI/UIRoot";

namespace SFX {
inline constexpr const char* RootSFX = "Audio/SFX";
} // namespace SFX

} // namespace voltrix::AssetPath
