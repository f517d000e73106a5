#pragma once

/// The scenes that start-up loads by name. The UI scenes are `UILoadingController`'s, the maps' are in their configs.
namespace Halvex::SceneNames {

inline constexpr char Loading[] = "LoadingScreen";
inline constexpr char Main[] = "MainScene";
inline constexpr char Audio[] = "AudioScene";
inline constexpr char AvatarGenerator[] = "AvatarGenerator";
inline constexpr char PinataStage[] = "PinataEnviromentScene";
inline constexpr char EquipmentStage[] = "EquipmentRTScene";
inline constexpr char Restart[] = "RestartScene";

}  // namespace Halvex::SceneNames
