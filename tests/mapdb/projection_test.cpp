/*
 * Checks the Lambert projection against reference coordinates in both directions, along with the
 * packed decimal format for numbers. The projection values are encoded into a new map, and the
 * projection is then attached to that map, so the main test covers storing and reading them as
 * well as the formulas. The other tests cover rejected values and the limits of the number format.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mapdb/map_database.h"
#include "mapdb/projection/map_projection.h"
#include "scratch_store.h"
#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

constexpr double GRS80_AXIS = 6378137;
constexpr double GRS80_ECCENTRICITY = 0.0818191910428158;
// About the length of a degree at the equator. Away from it a degree of longitude is shorter, so
// the error computed below is never too small on that account.
constexpr double METRES_PER_DEGREE = 111320;

constexpr ProjectionValues LAMBERT_93 = {
    GRS80_AXIS, GRS80_ECCENTRICITY, 700000, 6600000, 3, 46.5, 49, 44, {-5.5, 41, 10, 51.5}};
// Parallels south of the equator give the cone constant the opposite sign.
constexpr ProjectionValues SOUTHERN_CONE = {
    GRS80_AXIS, GRS80_ECCENTRICITY, 2500000, 2500000, 145, -37, -36, -38, {140.5, -39.5, 150, -34}};

// From cs2cs +proj=longlat +ellps=GRS80 +to +proj=lcc, with the parameters above.
const struct {
  const ProjectionValues& values;
  GeoPoint degrees;
  PlanePoint metres;
} REFERENCES[] = {
    {LAMBERT_93, {3, 46.5}, {700000.000, 6600000.000}},
    {LAMBERT_93, {2.3522, 48.8566}, {652469.023, 6862035.259}},
    {LAMBERT_93, {-4.7712, 48.3301}, {124966.872, 6831628.335}},
    {LAMBERT_93, {9.45, 41.39}, {1240442.663, 6054103.427}},
    {LAMBERT_93, {7.75, 51.05}, {1033634.136, 7116077.366}},
    {SOUTHERN_CONE, {145, -37}, {2500000.000, 2500000.000}},
    {SOUTHERN_CONE, {144.9631, -37.8136}, {2496750.963, 2409712.430}},
    {SOUTHERN_CONE, {141.02, -34.1}, {2132439.118, 2814159.891}},
    {SOUTHERN_CONE, {149.9, -37.5}, {2933044.018, 2433369.584}},
    {SOUTHERN_CONE, {146.4, -39.1}, {2621164.966, 2265997.579}},
};

TEST(MapProjection, AgreesWithCs2csBothWays) {
  for (const auto& reference : REFERENCES) {
    SCOPED_TRACE(reference.degrees.longitude);
    ScratchStore store;
    CMapDatabase map;
    map.Create(store.Get(), *ProjectionParams::Encode(reference.values), false);
    CMapProjection projection;
    projection.Attach(map);
    const Point origin = map.GetLayerDirectory().OpenQuadLayer(POI_LAYER).Origin();
    // The conversions below run with the map closed, so the projection must keep what it needs
    // from Attach.
    map.Close();

    const auto [longitude, latitude] = reference.degrees;
    // Map points are relative to the layer's origin, in tenths of a metre with y growing
    // southwards: easting 652469.023 and northing 6862035.259 become about 6524690 and -68620353
    // once the origin is added.
    const Point plane = projection.DegreesToMap(longitude, latitude) + origin;
    EXPECT_NEAR(plane.x * 0.1, reference.metres.easting, 0.11);
    EXPECT_NEAR(plane.y * -0.1, reference.metres.northing, 0.11);

    const Point exact = {RoundToInt(reference.metres.easting * 10),
                         RoundToInt(reference.metres.northing * -10)};
    const GeoPoint back = projection.MapToDegrees(exact - origin);
    EXPECT_LT(std::hypot(back.longitude - longitude, back.latitude - latitude) * METRES_PER_DEGREE,
              0.2);
    EXPECT_TRUE(projection.GetBounds().Contains(longitude, latitude));
    EXPECT_FALSE(projection.GetBounds().Contains(longitude, -latitude));
  }
}

TEST(LambertProjection, RefusesValuesThatDefineNoCone) {
  ProjectionValues flat = LAMBERT_93;
  // With equal parallels, the usual formula for the cone constant from two parallels would divide
  // zero by zero.
  flat.second_parallel = flat.first_parallel;
  EXPECT_FALSE(CLambertProjection::Accepts(flat));
  EXPECT_FATAL(CLambertProjection().SetParameters(ProjectionParams().Decode()), FATAL_DATA_CORRUPT);

  CLambertProjection lambert;
  lambert.SetParameters(LAMBERT_93);
  EXPECT_TRUE(std::isnan(lambert.Inverse(NAN, 0).latitude));
}

TEST(PackedDecimal, StoresOneCharacterPerNibble) {
  using Bytes = std::array<uint8_t, PackedDecimal::STORED_SIZE>;
  Bytes bytes;
  ASSERT_TRUE(PackedDecimal::Encode(-12.5, bytes));
  // A is the minus sign, B the decimal point and C the end, so -12.5 becomes A 1 2 B 5 C. Encode
  // must also clear the remaining bytes, as the array starts uninitialised.
  EXPECT_EQ(bytes, (Bytes{0xA1, 0x2B, 0x5C}));
  EXPECT_EQ(PackedDecimal::Decode(Bytes{0x0C, 0xFF}), 0);
  EXPECT_FATAL(PackedDecimal::Decode(Bytes{0x1D}), FATAL_DATA_CORRUPT);

  for (const double value : {0.0, 6378137.0, GRS80_ECCENTRICITY, -1.0 / 3e20, 1e31}) {
    ASSERT_TRUE(PackedDecimal::Encode(value, bytes));
    // The absolute part of the tolerance matters for the tiny value, whose digits run out before
    // its relative precision is reached.
    EXPECT_NEAR(PackedDecimal::Decode(bytes), value, std::abs(value) * 1e-14 + 1e-29);
  }
  EXPECT_FALSE(PackedDecimal::Encode(1e33, bytes));
  EXPECT_FALSE(PackedDecimal::Encode(INFINITY, bytes));
}

}  // namespace
}  // namespace tarnwick
