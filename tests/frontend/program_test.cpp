#include <gtest/gtest.h>

#include <fstream>

#include "program_runner.h"

namespace {

std::string WriteScript(const std::string& folder, const std::string& text) {
  const std::string path = folder + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

TEST(Program, OpensItsWindowRendersFramesAndEndsByItself) {
  const std::string folder = MakeTemporaryFolder();
  const std::string shot = folder + "/frame.png";
  const std::string script = WriteScript(folder, "8 shot " + shot + "\n");
  const ProgramResult result =
      RunZelko({"ZELKO_EXIT_AFTER_FRAMES=12", "ZELKO_INPUT_SCRIPT=" + script});
  EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
  EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
  int width = 0, height = 0;
  ImageSize(shot, width, height);  // the back buffer has the SCREENSIZE of the shipped Config.txt
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 800);
}

TEST(Program, ScriptedQuitEndsTheLoopCleanly) {
  const std::string folder = MakeTemporaryFolder();
  const ProgramResult result = RunZelko({"ZELKO_INPUT_SCRIPT=" + WriteScript(folder, "3 quit\n")});
  EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
  EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
}

}  // namespace
