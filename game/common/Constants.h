#pragma once
// Names shared by the whole game: scenes, tags, settings-store keys and physics layers.

namespace voltrix::Constants {

namespace SceneNames {
inline constexpr const char* Initial = "00_Initial";
inline constexpr const char* Lobby = "01_Lobby";
inline constexpr const char* Main = "02_Main";
} // namespace SceneNames

namespace Tags {
inline constexpr const char* HeroInitialPoint = "InitialPoint";
inline constexpr const char* AudioHolder = "AudioHolder";
inline constexpr const char* InputField = "InputField";
} // namespace Tags

namespace PrefsKeys {
inline constexpr const char* ProgressKey = "Progress";
inline constexpr const char* SettingsKey = "Settings";
} // namespace PrefsKeys

namespace Layers {
inline constexpr const char* Hero = "Hero";
inline constexpr const char* Floor = "Floor";
} // namespace Layers

} // namespace voltrix::Constants
