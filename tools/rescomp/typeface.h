// One-bit glyphs from a font file, through FreeType.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tarnwick::rescomp {

struct Glyph {
  struct Dot {
    int x;  // 0 to advance - 1
    int y;  // downwards; 0 is the first row below the baseline
  };

  // Widened where the ink would overhang, as the programs draw nothing outside it.
  int advance = 0;
  std::vector<Dot> ink;
};

// Every failure throws std::runtime_error.
class Typeface {
 public:
  // A `pixel_size` of 0 takes the one size of a bitmap font.
  Typeface(const std::string& path, int pixel_size);

  Glyph Render(char32_t code_point) const;

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  // goes with the library
};

}  // namespace tarnwick::rescomp
