/*
 * Checks the field of view computed for several screen shapes against a portrait reference, by
 * comparing the visible width before and after the fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/CameraAspectFit.h"

namespace vx {
namespace {

float HalfWidthAtDepthOne(float fieldOfView, float aspect) { return std::tan(glm::radians(fieldOfView) * 0.5f) * aspect; }

TEST(CameraAspectFit, NarrowerScreensKeepTheReferenceWidthWiderOnesTheFieldOfView) {
  const float reference = 9.0f / 16.0f;
  struct Case {
    float aspect;
    bool widened;
  };
  for (const Case c : {Case{9.0f / 16.0f, false}, Case{9.0f / 20.0f, true}, Case{9.0f / 19.5f, true},
                       Case{3.0f / 4.0f, false}, Case{16.0f / 9.0f, false}}) {
    SCOPED_TRACE(c.aspect);
    // For 9:20 the reference half width is tan(25°) * 0.5625 = 0.262; dividing by 0.45 gives a
    // half angle of about 30.2°, so the field of view grows to about 60.5°.
    const float fov = CameraAspectFit::FieldOfViewFor(50.0f, reference, c.aspect);
    if (c.widened) {
      EXPECT_GT(fov, 50.0f);
      EXPECT_NEAR(HalfWidthAtDepthOne(fov, c.aspect), HalfWidthAtDepthOne(50.0f, reference), 1e-5f);
    } else {
      EXPECT_FLOAT_EQ(fov, 50.0f);
    }
  }
}

} // namespace
} // namespace vx
