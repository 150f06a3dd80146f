#pragma once
// UiPass: the UI model over the world. Walks the canvases in drawing order (engine/ui/UITree.h), turns
// every enabled image and text label into quads in viewport pixels, with the opacity of the canvas groups
// above it, and draws the batch in its order, a draw for each run of quads of one kind (shapes, letters,
// radial shapes, icons), each kind with a program of its own. Other layers above the UI (the video overlay) add their
// quads to the same batch before it is drawn.

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <optional>

#include "app/render/DrawCalls.h"
#include "app/render/GlObject.h"
#include "app/render/ShaderProgram.h"
#include "app/render/UiBatch.h"
#include "engine/ui/TextLabel.h"

namespace vx {
class Engine;
class Image;
class VectorIcon;
} // namespace vx

namespace voltrix::app {

inline constexpr std::size_t kUiQuadKinds = 4; // the modes of UiVertex

class GlyphAtlas;
struct RenderLook;

class UiPass {
public:
  // `atlas` and `draws` (the renderer's counter) outlive the pass.
  UiPass(const GlyphAtlas& atlas, DrawCalls& draws);

  UiBatch& Batch() { return _batch; }
  const GlyphAtlas& Atlas() const { return _atlas; }

  // Starts a frame's batch with the engine's UI.
  void Collect(vx::Engine& engine);
  // The colour of an opaque image that covers the whole viewport (a loading curtain, say), under every
  // quad of the batch: what was collected before it is dropped, since it hides that and the world alike,
  // and it is shown as a clear of the viewport rather than a quad. None when nothing covers the viewport.
  const std::optional<glm::vec4>& Cover() const { return _cover; }
  // Text in the batch, in viewport pixels (for layers drawn above the UI model).
  void AddText(std::string_view text, const vx::PixelRect& rect, float size, vx::TextAlignment alignment,
               const glm::vec4& color);
  // The quads behind the world, into the bound framebuffer holding the world's depth (of any resolution:
  // the GL viewport maps `viewportPixels` onto it); they show where nothing of the world was drawn.
  void DrawBehindWorld(const RenderLook& look, glm::vec2 viewportPixels);
  // The rest, over whatever the bound framebuffer holds; no depth buffer needed.
  void Draw(const RenderLook& look, glm::vec2 viewportPixels);

private:
  // The program of one kind of quad, with its uniforms and the preparation they were last set for.
  struct Program {
    Program(const char* name, const char* main);
    ShaderProgram program;
    GLint viewport, atlas, outlineColor, outlineWidth, weight;
    unsigned prepared = 0;
  };

  // The look and the viewport for the programs, and the glyph atlas with the letters baked since the last
  // frame.
  void Prepare(const RenderLook& look, glm::vec2 viewportPixels);
  // Makes `program` current, with the uniforms of the last Prepare.
  void Use(Program& program);
  void Issue(const std::vector<UiVertex>& vertices);
  void AddImage(const vx::Image& image, const vx::PixelRect& rect, float alpha, float scale);
  // `grown`: the element's scale (a punch), which the letters follow.
  void AddLabel(const vx::TextLabel& label, const vx::PixelRect& rect, float alpha, float scale, float grown);
  void AddIcon(const vx::VectorIcon& icon, const vx::PixelRect& rect, float alpha);

  const GlyphAtlas& _atlas;
  DrawCalls& _draws;
  std::array<Program, kUiQuadKinds> _programs; // by UiVertex::Mode
  GlTexture _texture;
  GlVertexArray _vertexArray;
  GlBuffer _vertices;
  GlBuffer _indices;
  UiBatch _batch;
  std::optional<glm::vec4> _cover;
  glm::vec2 _screen{0.0f}; // the viewport's pixels, for the cover
  const RenderLook* _look = nullptr; // of the last Prepare
  glm::vec2 _viewportPixels{0.0f};   // likewise
  unsigned _prepared = 0;            // Prepares so far
};

} // namespace voltrix::app
