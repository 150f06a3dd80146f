#pragma once
// GlyphAtlas: the glyphs of one TrueType font in a single-channel texture of signed distances (0.5 on the
// outline, more inside), so that one bake draws sharp text at every size. Covers Latin (with its accented
// letters), Greek, Cyrillic, common punctuation and a few symbols; code points the font lacks draw as its
// '?'. A glyph is baked the first time a text needs it, not at start: a start that baked every glyph of
// every alphabet would spend most of the window's first frame on letters no text shows. Their metrics
// (advances, kerning) are there from the start.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextMetrics.h"

namespace voltrix::app {

struct OutlineStep;

struct Glyph {
  glm::vec2 offset{0.0f}; // from the pen position on the baseline to the quad's top-left corner, em units
  glm::vec2 size{0.0f};   // of the quad, em units (0 for a space)
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  float advance = 0.0f; // em units
};

// Also the font's metrics for fitting labels (vx::TextMetrics).
class GlyphAtlas final : public vx::TextMetrics {
public:
  // Signed distances are baked this many pixels to the em, with this much margin around each glyph.
  static constexpr float kBakePixelsPerEm = 40.0f;
  static constexpr int kPadding = 5;               // pixels
  static constexpr float kDistancePerPixel = 0.1f; // distance units per pixel of the bake

  // `font` is the whole TrueType file (copied). Throws std::runtime_error when it is not a usable font.
  explicit GlyphAtlas(std::span<const std::uint8_t> font);
  ~GlyphAtlas() override;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of a code point, or the fallback glyph; baked into the atlas now if it was not yet.
  const Glyph& Find(char32_t codePoint) const;
  // The advance adjustment between two letters, em units (0 outside ASCII).
  float Kerning(char32_t left, char32_t right) const;

  float LineWidth(std::string_view line) const override;
  float Ascent() const override { return _ascent; }   // em units above the baseline
  float Descent() const override { return _descent; } // em units below it (positive)
  float LineHeight() const override { return _lineHeight; }

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // The code points the font has of the coverage: each can be baked.
  std::size_t GlyphCount() const { return _glyphs.size(); }
  std::size_t BakedCount() const { return _baked; }
  // The atlas rows changed since the last call, [first, end): the texture's copy wants them again. Empty
  // (first == end) when none did.
  glm::ivec2 TakeChangedRows() const;

private:
  static constexpr char32_t kAsciiKerned = 128;

  struct Entry {
    Glyph glyph;
    int index = 0; // the font's glyph index
    bool baked = false;
  };
  struct Font; // the font library's state, and the packer's

  void Bake(Entry& entry) const;
  std::vector<OutlineStep> Outline(int index) const; // the font's, for the distance field
  float Advance(char32_t codePoint) const;

  // The atlas's baked state is filled in as texts need glyphs: a cache, hence mutable behind a const face.
  std::unique_ptr<Font> _font;
  mutable std::unordered_map<char32_t, Entry> _glyphs;
  Entry* _fallback = nullptr;
  std::vector<float> _asciiKerning; // kAsciiKerned x kAsciiKerned, em units
  float _ascent = 0.0f;
  float _descent = 0.0f;
  float _lineHeight = 0.0f;
  int _width = 0;
  int _height = 0;
  mutable std::vector<std::uint8_t> _pixels;
  mutable std::size_t _baked = 0;
  mutable glm::ivec2 _changedRows{0}; // [first, end)
};

} // namespace voltrix::app
