/*
 * Paints the same random shapes into the occupancy raster and onto a plain canvas and demands that
 * both agree pixel by pixel, inside the bounds and around them, then checks where a mirrored bit
 * picture lands.
 */
#include "display/drawing/occupancy_raster.h"

#include "display/drawing/bit_rows.h"
#include "display/drawing_fixture.h"

namespace tarnwick {
namespace {

TEST(OccupancyRaster, AgreesWithACanvasOnWhichTheSameIsPainted) {
  const Rect bounds = Rect::FromSize(-7, 12, 97, 40);
  std::mt19937 random(3);
  const auto anywhere = [&] {
    return Point{static_cast<int>(random() % 140) - 30, static_cast<int>(random() % 70)};
  };
  COccupancyRaster raster;
  for (int round = 0; round < 60; ++round) {
    // The bounds stay the same, yet Resize must drop the marks of the round before, as the model
    // starts afresh.
    raster.Resize(bounds);
    CCanvas model(bounds.Width(), bounds.Height());
    model.SetOrigin(-bounds.x0, -bounds.y0);
    const Point a = anywhere(), b = anywhere();
    // A pen of radius 1 paints a plus but reserves its corners too, so a rectangle takes its turn.
    if (const int radius = round % 5; radius == 1) {
      raster.MarkRect(RectAround(a, b));
      model.FillRect(RectAround(a, b), RGB565_WHITE);
    } else {
      raster.MarkSegment(a, b, radius);
      model.DrawLine(a.x, a.y, b.x, b.y, PEN_FULL, radius, RGB565_WHITE);
    }

    const Rect probe = RectAround(anywhere(), anywhere());
    // The probe's corners come from the range scanned here, so the loops meet each of its pixels.
    bool probe_is_free = true;
    for (int y = 0; y < 70; ++y) {
      for (int x = -30; x < 110; ++x) {
        const bool is_free = model.GetPixel(x, y) == RGB565_BLACK;
        ASSERT_EQ(raster.IsFree({x, y}), is_free) << round << ": " << x << ", " << y;
        probe_is_free &= is_free || !PointInRect({x, y}, probe);
      }
    }
    EXPECT_EQ(raster.IsRectFree(probe), probe_is_free) << round;
  }
}

TEST(BitRows, MirrorsWithinThePicture) {
  const uint16_t rows[] = {0x8000, 0, 0};
  // Flag 1 mirrors the rows, y = 1 + 2, and flag 2 the columns, x = 2 + 4, within the 5 columns
  // given rather than the 16 bits of a row.
  const Point expected[] = {{2, 1}, {2, 3}, {6, 1}, {6, 3}};
  for (int flags = 0; flags < 4; ++flags) {
    CCanvas canvas(10, 10);
    DrawBitRows(canvas, rows, {2, 1}, 5, flags, RGB565_WHITE);
    EXPECT_EQ(BoundsOf(canvas, RGB565_WHITE), RectAround(expected[flags], expected[flags]));
  }
}

}  // namespace
}  // namespace tarnwick
