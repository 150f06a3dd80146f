// voltrix_image_check: checks that a screenshot was drawn, and drawn as expected, for the window tests.
//
//   voltrix_image_check FILE [--size W H] [--varied SHARE] [--tolerance D]
//                            [--region X0 Y0 X1 Y1 (--has | --lacks) #RRGGBB SHARE] ...
//                            [--like OTHER SHARE]
//
// --size        the picture is W x H pixels
// --varied      no single colour covers more than 1 - SHARE of the picture (not blank, not one flat fill)
// --tolerance   how far (RGB distance, 0..441) a pixel may be from a colour to count as it; default 48;
//               applies to the region checks after it
// --region ...  in the rectangle X0..X1, Y0..Y1 (fractions of the picture, y downwards): --has: at least
//               SHARE of its pixels are near the colour; --lacks: at most SHARE of them are
// --like        the picture is OTHER's size, and at most SHARE of its pixels are farther than the tolerance
//               from OTHER's pixel at the same place (the same frame drawn another way)
// A failed check prints the region's most common colours, which is what to look at next.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  Rgb At(int x, int y) const {
    const std::size_t pixel =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    const unsigned char* p = &rgb[pixel * 3];
    return {p[0], p[1], p[2]};
  }
};

struct Region {
  int x0, y0, x1, y1; // pixels, end exclusive
};

bool ParseColor(const std::string& text, Rgb& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  out = {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)};
  return true;
}

double Distance(Rgb a, Rgb b) {
  const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

double ShareNear(const Image& image, const Region& region, Rgb color, double tolerance) {
  long near = 0, all = 0;
  for (int y = region.y0; y < region.y1; ++y)
    for (int x = region.x0; x < region.x1; ++x, ++all)
      near += Distance(image.At(x, y), color) <= tolerance ? 1 : 0;
  return all > 0 ? static_cast<double>(near) / static_cast<double>(all) : 0.0;
}

// The region's colours in bins of 16 levels a channel, most common first, as (share, bin centre).
std::vector<std::pair<double, Rgb>> CommonColors(const Image& image, const Region& region) {
  std::map<int, long> bins;
  long all = 0;
  for (int y = region.y0; y < region.y1; ++y)
    for (int x = region.x0; x < region.x1; ++x, ++all) {
      const Rgb c = image.At(x, y);
      ++bins[(c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16)];
    }
  std::vector<std::pair<double, Rgb>> out;
  for (const auto& [bin, count] : bins)
    out.push_back({static_cast<double>(count) / static_cast<double>(std::max(all, 1L)),
                   {((bin >> 8) & 15) * 16 + 8, ((bin >> 4) & 15) * 16 + 8, (bin & 15) * 16 + 8}});
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (out.size() > 5) out.resize(5);
  return out;
}

// Where two pictures differ: per cell of a 6 x 8 grid (y downwards), the share of its pixels farther apart
// than `tolerance`, in percent.
void PrintDifferenceMap(const Image& a, const Image& b, double tolerance) {
  constexpr int kColumns = 6, kRows = 8;
  std::printf("    differing pixels per cell, %%:\n");
  for (int row = 0; row < kRows; ++row) {
    std::printf("     ");
    for (int column = 0; column < kColumns; ++column) {
      long far = 0, all = 0;
      for (int y = row * a.height / kRows; y < (row + 1) * a.height / kRows; ++y)
        for (int x = column * a.width / kColumns; x < (column + 1) * a.width / kColumns; ++x, ++all)
          far += Distance(a.At(x, y), b.At(x, y)) > tolerance ? 1 : 0;
      std::printf(" %6.2f", 100.0 * static_cast<double>(far) / static_cast<double>(std::max(all, 1L)));
    }
    std::printf("\n");
  }
}

void PrintCommonColors(const Image& image, const Region& region) {
  std::printf("    most common there:");
  for (const auto& [share, c] : CommonColors(image, region))
    std::printf(" #%02X%02X%02X %.0f%%", c.r, c.g, c.b, share * 100.0);
  std::printf("\n");
}

bool Load(const std::string& file, Image& image) {
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
  if (pixels == nullptr) {
    std::printf("%s: cannot read the picture (%s)\n", file.c_str(), stbi_failure_reason());
    return false;
  }
  image.rgb.assign(pixels, pixels + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  stbi_image_free(pixels);
  return true;
}

// The share of pixels farther than `tolerance` from the other picture's, and the largest distance.
std::pair<double, double> Difference(const Image& a, const Image& b, double tolerance) {
  long far = 0;
  double largest = 0.0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const double d = Distance(a.At(x, y), b.At(x, y));
      far += d > tolerance ? 1 : 0;
      largest = std::max(largest, d);
    }
  return {static_cast<double>(far) / static_cast<double>(std::max(1L, static_cast<long>(a.width) * a.height)), largest};
}

int Usage() {
  std::fputs("usage: voltrix_image_check FILE [--size W H] [--varied SHARE] [--tolerance D]\n"
             "                          [--region X0 Y0 X1 Y1 (--has|--lacks) #RRGGBB SHARE] ...\n"
             "                          [--like OTHER SHARE]\n",
             stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string file = argv[1];
  Image image;
  if (!Load(file, image)) return 1;

  const Region whole{0, 0, image.width, image.height};
  double tolerance = 48.0;
  int failures = 0;
  auto number = [&](int& i) {
    if (++i >= argc) std::exit(Usage());
    return std::atof(argv[i]);
  };
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--size") {
      const int w = static_cast<int>(number(i)), h = static_cast<int>(number(i));
      if (image.width != w || image.height != h) {
        std::printf("FAIL size: %d x %d, expected %d x %d\n", image.width, image.height, w, h);
        ++failures;
      }
    } else if (flag == "--varied") {
      const double share = number(i);
      const auto common = CommonColors(image, whole);
      const double top = common.empty() ? 1.0 : common.front().first;
      if (1.0 - top < share) {
        std::printf("FAIL varied: one colour covers %.1f%% of the picture\n", top * 100.0);
        PrintCommonColors(image, whole);
        ++failures;
      }
    } else if (flag == "--tolerance") {
      tolerance = number(i);
    } else if (flag == "--region") {
      const double x0 = number(i), y0 = number(i), x1 = number(i), y1 = number(i);
      if (i + 3 >= argc) return Usage();
      const std::string mode = argv[++i];
      Rgb color;
      if ((mode != "--has" && mode != "--lacks") || !ParseColor(argv[++i], color)) return Usage();
      const double share = number(i);
      const Region region{static_cast<int>(x0 * image.width), static_cast<int>(y0 * image.height),
                          static_cast<int>(x1 * image.width), static_cast<int>(y1 * image.height)};
      const double near = ShareNear(image, region, color, tolerance);
      const bool ok = mode == "--has" ? near >= share : near <= share;
      std::printf("%s region %.2f %.2f %.2f %.2f %s %s: %.1f%% near it (%s %.1f%%)\n", ok ? "ok  " : "FAIL", x0, y0, x1,
                  y1, mode.c_str() + 2, argv[i - 1], near * 100.0, mode == "--has" ? "at least" : "at most",
                  share * 100.0);
      if (!ok) {
        PrintCommonColors(image, region);
        ++failures;
      }
    } else if (flag == "--like") {
      if (i + 2 >= argc) return Usage();
      const std::string otherFile = argv[++i];
      const double share = number(i);
      Image other;
      if (!Load(otherFile, other)) return 1;
      if (other.width != image.width || other.height != image.height) {
        std::printf("FAIL like %s: %d x %d against %d x %d\n", otherFile.c_str(), image.width, image.height,
                    other.width, other.height);
        ++failures;
        continue;
      }
      const auto [farShare, largest] = Difference(image, other, tolerance);
      const bool ok = farShare <= share;
      std::printf("%s like %s: %.3f%% of the pixels differ by more than %.0f (at most %.3f%%), largest %.0f\n",
                  ok ? "ok  " : "FAIL", otherFile.c_str(), farShare * 100.0, tolerance, share * 100.0, largest);
      if (!ok) {
        PrintDifferenceMap(image, other, tolerance);
        ++failures;
      }
    } else {
      return Usage();
    }
  }
  if (failures > 0) std::printf("%s: %d check(s) failed\n", file.c_str(), failures);
  return failures > 0 ? 1 : 0;
}
