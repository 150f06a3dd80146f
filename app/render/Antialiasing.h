#pragma once
// Antialiasing: how many samples a pixel of the scene target takes, chosen once when the renderer is made.
// A GPU (a phone's tile-based one too) resolves 4x multisampling nearly for free; a software rasteriser
// shades and stores every sample and pays for it with most of its frame, so there the frame is drawn
// without. The counts are content (RenderLook::Antialiasing, "antialiasing" in assets/Render/Look.json);
// the command line may force one.

#include <optional>
#include <string>
#include <string_view>

namespace voltrix::app {

struct AntialiasingChoice {
  int samples = 0;    // 0: not multisampled
  std::string reason; // for the log: what the choice was made from
};

// Whether the GL_RENDERER string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// `onGpu`, `onSoftware`: the wanted samples on either kind of rasteriser; `forced`: the command line's,
// which wins. The count never exceeds `maxSamples` (the driver's GL_MAX_SAMPLES).
AntialiasingChoice ChooseAntialiasing(std::string_view glRenderer, int onGpu, int onSoftware, std::optional<int> forced,
                                      int maxSamples);

} // namespace voltrix::app
