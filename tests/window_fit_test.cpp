#include "platform/screen/window_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zoret::platform {
namespace {

struct FitCase {
  int outputWidth;
  int outputHeight;
  ScreenFit expected;
  friend void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.outputWidth << "x" << c.outputHeight;
  }
};

class WindowFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, FitsTheScreenAtFourByThreeBetweenBars) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitScreen(c.outputWidth, c.outputHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OutputSizes, WindowFitTest,
    testing::Values(
        // The smallest window: 640 wide needs no enlargement, 480 high needs 350 doubled.
        FitCase{640, 480, {1, 2, {0, 0, 640, 480}}},
        // Twice that: exact in width, 960 lines from 1050.
        FitCase{1280, 960, {2, 3, {0, 0, 1280, 960}}},
        // A wide desktop: bars left and right.
        FitCase{1920, 1080, {3, 4, {240, 0, 1440, 1080}}},
        FitCase{3840, 2160, {5, 7, {480, 0, 2880, 2160}}},
        // A tall window: bars above and below.
        FitCase{800, 1000, {2, 2, {0, 200, 800, 600}}},
        // Sizes that do not divide by 3 or 4 round to the nearest pixel and stay centred.
        FitCase{1001, 700, {2, 2, {34, 0, 933, 700}}},
        FitCase{1001, 1000, {2, 3, {0, 124, 1001, 751}}},
        // Nothing to draw on still gives a usable, if tiny, picture.
        FitCase{0, 0, {1, 1, {0, 0, 1, 1}}}),
    [](const testing::TestParamInfo<FitCase>& param) {
      return std::to_string(param.param.outputWidth) + "x" +
             std::to_string(param.param.outputHeight);
    });

TEST(WindowFit, EnlargementStaysWithinTheLargestTexture) {
  const ScreenFit fit = fitScreen(3840, 2160, 2048, 2048);
  EXPECT_EQ(fit.preScaleX, 3);
  EXPECT_EQ(fit.preScaleY, 5);
  EXPECT_EQ(fit.picture, (ScreenRect{480, 0, 2880, 2160}));
  EXPECT_EQ(fitScreen(640, 480, 512, 256).preScaleX, 1);
}

TEST(WindowFit, OpensAtTheLargestMultipleThatFitsTheDesktop) {
  EXPECT_EQ(startWindowScale(1280, 1024), 2);
  EXPECT_EQ(startWindowScale(1280, 960), 1);  // no room left for the title bar
  EXPECT_EQ(startWindowScale(3840, 2160), 4);
  EXPECT_EQ(startWindowScale(800, 600), 1);
  EXPECT_EQ(startWindowScale(320, 200), 1);
}

struct SquareCase {
  int outputWidth;
  int outputHeight;
  ScreenFit expected;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
  *os << c.outputWidth << "x" << c.outputHeight;
}

class SquarePixelFit : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquarePixelFit, IsTheLargestWholeEnlargementCentred) {
  const SquareCase& c = GetParam();
  EXPECT_EQ(fitScreen(c.outputWidth, c.outputHeight, 0, 0, PictureShape::SquarePixels), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SquarePixelFit,
                         ::testing::Values(SquareCase{640, 350, {1, 1, {0, 0, 640, 350}}},
                                           SquareCase{640, 480, {1, 1, {0, 65, 640, 350}}},
                                           SquareCase{1280, 960, {2, 2, {0, 130, 1280, 700}}},
                                           SquareCase{1920, 1080, {3, 3, {0, 15, 1920, 1050}}},
                                           SquareCase{1919, 1080, {2, 2, {319, 190, 1280, 700}}},
                                           SquareCase{3840, 2160, {6, 6, {0, 30, 3840, 2100}}}));

TEST(WindowFit, SquarePixelsKeepWithinTheLargestTexture) {
  EXPECT_EQ(fitScreen(3840, 2160, 2048, 2048, PictureShape::SquarePixels).preScaleX, 3);
}

TEST(WindowFit, StartScaleAndPictureSizeFollowTheShape) {
  EXPECT_EQ(pictureWidth(PictureShape::Sharp4By3, 2), 1280);
  EXPECT_EQ(pictureHeight(PictureShape::Sharp4By3, 2), 960);
  EXPECT_EQ(pictureHeight(PictureShape::SquarePixels, 2), 700);
  EXPECT_EQ(startWindowScale(1920, 1040, PictureShape::SquarePixels), 2);
  EXPECT_EQ(startWindowScale(1920, 1100, PictureShape::SquarePixels), 3);
}

TEST(ScreenPointAt, TakesAPointOfThePictureToTheScreenPixelItShows) {
  // A 1280x960 picture between bars 240 wide, as in a 1760x960 window.
  const ScreenRect picture{240, 0, 1280, 960};
  EXPECT_EQ(screenPointAt(picture, 240, 0), (ScreenPoint{0, 0}));
  EXPECT_EQ(screenPointAt(picture, 240 + 2 * 100 + 1, 960.0 * 200 / 350 + 1),
            (ScreenPoint{100, 200}));
  EXPECT_EQ(screenPointAt(picture, 240 + 1279.5, 959.5), (ScreenPoint{639, 349}));
  // The bars and anything beyond the picture show no screen pixel.
  EXPECT_FALSE(screenPointAt(picture, 239.5, 100).has_value());
  EXPECT_FALSE(screenPointAt(picture, 1520, 100).has_value());
  EXPECT_FALSE(screenPointAt(picture, 300, 960).has_value());
  EXPECT_FALSE(screenPointAt(picture, 300, -1).has_value());
  EXPECT_FALSE(screenPointAt(ScreenRect{}, 0, 0).has_value());
}

}  // namespace
}  // namespace zoret::platform
