// The screen manager's state numbers.
#pragma once

#include <cstdint>

// 0 Credits, 1 Intro, 2 Main Menu, 3 Offline Menu, 254 Offline Game, 255 none (the start). Other values are
// accepted and have no screen (the main menu's middle buttons choose 4 to 7).
namespace screen_state {
constexpr uint8_t kCredits = 0;
constexpr uint8_t kIntro = 1;
constexpr uint8_t kMainMenu = 2;
constexpr uint8_t kOfflineMenu = 3;
constexpr uint8_t kFirstEmpty = 4;  // the first of the states the main menu's middle buttons choose
constexpr uint8_t kOfflineGame = 254;
constexpr uint8_t kNone = 255;
}  // namespace screen_state
