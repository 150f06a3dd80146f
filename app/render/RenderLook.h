#pragma once
// RenderLook: the scene-wide look the renderer gives every scene: the letterbox bars, the sky behind the
// world, the sun and ambient light, fog towards the horizon and the text outline. Content, read from
// assets/Render/Look.json:
//   { "letterbox": colour, "launch": colour (the window's first frame, shown before the renderer is ready:
//     the loading curtain's background, which the game's first frames show anyway),
//     "sky": { "top": colour, "horizon": colour, "ground": colour },
//     "light": { "direction": [x, y, z] (the way the light travels), "color", "skyAmbient", "groundAmbient",
//                "specular": 0..1, "rim": 0..1 },
//     "fog": { "color": colour, "start": distance, "end": distance },
//     "text": { "outline": colour, "outlineWidth": 0..0.1 em, "weight": -0.2..0.2 },
//     "skyline": { "far": colour, "near": colour, "windows": colour },
//     "levels": [ { "sky": { "top", "horizon", "ground" }, "fog": colour, "windows": colour }, ... ],
//     "antialiasing": { "gpu": samples, "software": samples } (0..16; 0: none) }
// The levels are the looks the world takes as the game raises the render model's look level (1, 2, ...);
// each field left out keeps the base look's. "antialiasing" gives the multisampling of the scene target on
// a GPU and on a software rasteriser (Antialiasing.h).
// Colours are [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)". Every field is optional; unknown fields and bad
// values are content errors naming the file and field.

#include <array>
#include <filesystem>
#include <glm/glm.hpp>

namespace voltrix::app {

// The part of the look that changes with the look level.
struct Mood {
  glm::vec3 skyTop{0.06f, 0.07f, 0.22f};
  glm::vec3 skyHorizon{0.55f, 0.30f, 0.62f};
  glm::vec3 skyGround{0.10f, 0.08f, 0.18f};
  glm::vec3 fogColor{0.55f, 0.30f, 0.62f};
  glm::vec3 windows{1.0f, 0.75f, 0.45f}; // the skyline's lit windows

  static Mood Blend(const Mood& from, const Mood& to, float t);
  bool operator==(const Mood&) const = default;
};

// The world on its way from one mood to another: it shows Mood::Blend(from, to, progress).
struct MoodEase {
  Mood from;
  Mood to;
  float progress = 1.0f; // 0..1
};

struct RenderLook {
  static constexpr int kLevels = 4; // the base look and three more

  glm::vec4 letterbox{0.02f, 0.02f, 0.04f, 1.0f};
  glm::vec4 launch{0.04f, 0.06f, 0.15f, 1.0f};
  Mood mood;                          // the base look's sky, fog colour and skyline windows
  std::array<Mood, kLevels> levels{}; // levels[0] is `mood`; the rest as loaded
  glm::vec3 skylineFar{0.22f, 0.12f, 0.34f};
  glm::vec3 skylineNear{0.10f, 0.06f, 0.18f};

  glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f}; // normalised after loading
  glm::vec3 lightColor{1.0f, 0.96f, 0.90f};
  glm::vec3 skyAmbient{0.45f, 0.50f, 0.75f};
  glm::vec3 groundAmbient{0.22f, 0.16f, 0.28f};
  float specular = 0.25f;
  float rim = 0.30f;

  float fogStart = 30.0f; // world units from the camera
  float fogEnd = 120.0f;

  struct Antialiasing {
    int gpu = 4;      // samples per pixel
    int software = 0; // likewise, on a rasteriser that runs on the CPU
  };
  Antialiasing antialiasing;

  glm::vec4 textOutline{0.03f, 0.04f, 0.10f, 0.65f};
  float textOutlineWidth = 0.08f; // em
  float textWeight = 0.0f;        // moves the outline of the letters out (bolder) or in

  // Throws vx::ContentError("<file>: /<field>: <reason>"). A missing file gives the defaults above.
  static RenderLook Load(const std::filesystem::path& file);
  // assets/Render/Look.json of an assets folder.
  static RenderLook LoadFrom(const std::filesystem::path& assetsDirectory) {
    return Load(assetsDirectory / "Render/Look.json");
  }
};

} // namespace voltrix::app
