// The intro and credits hand-overs, with their pictures made here and a screen manager that only records.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frontend/engine/input.h"
#include "frontend/screens/credits.h"
#include "frontend/screens/gfx_management.h"
#include "gl_fixture.h"

namespace {

class RecordingGfx : public GfxManagement {
 public:
  bool SetState(uint8_t newState) override {
    states.push_back(newState);
    return true;
  }
  std::vector<uint8_t> states;
};

class HandOver : public GlTest {
 protected:
  static void SetUpTestSuite() {
    GlTest::SetUpTestSuite();
    std::filesystem::create_directories(root + "/data");
    for (const char* name : {"DemoButton.dds", "Zelkoname.dds", "logo.dds", "zelkoHEXAGONS.dds", "Credits.dds"})
      WriteImage(root + "/data/" + name, 4, 5, [](int, int) { return Rgba{90, 90, 90, 255}; });
  }
  void SetUp() override {
    GlTest::SetUp();
    context.gfx = &gfx;
  }
  Input input;
  RecordingGfx gfx;
  ScreenContext context = MakeContext(&input);
};

TEST_F(HandOver, IntroGivesWayToTheMainMenuAfter900Frames) {
  IntroClass intro(context);
  ASSERT_TRUE(intro.Initialize(window, kWidth, kHeight));
  for (int frame = 1; frame < 900; ++frame) {
    ASSERT_EQ(intro.Frame(16.7f), 1);
    if (frame == 150) {
      EXPECT_EQ(intro.SlidePosition(), -284);  // sliding starts at frame 150
    }
  }
  EXPECT_GE(intro.SlidePosition(), 0.40875f * kHeight);  // and stops where the name stands
  EXPECT_LT(intro.SlidePosition(), 0.40875f * kHeight + 8);
  EXPECT_TRUE(gfx.states.empty());
  ASSERT_TRUE(intro.Render(device->GetDeviceContext()));
  EXPECT_EQ(intro.Frame(16.7f), 1);
  EXPECT_EQ(gfx.states, std::vector<uint8_t>{2});
  intro.Shutdown();
}

TEST_F(HandOver, CreditsGiveWayToTheIntroAfter2500Milliseconds) {
  CreditsClass credits(context);
  ASSERT_TRUE(credits.Initialize(window, kWidth, kHeight));
  ASSERT_TRUE(credits.Render(device->GetDeviceContext()));
  credits.Frame(1000);
  credits.Frame(1499.5f);
  EXPECT_TRUE(gfx.states.empty());
  credits.Frame(0.5f);
  EXPECT_EQ(gfx.states, std::vector<uint8_t>{1});
  credits.Shutdown();
}

}  // namespace
