// A file dialog over the program's window (offscreen SDL): the window is full screen again afterwards and
// nothing that was queued before or during the dialog reaches the program.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/file_dialog.h"
#include "platform/window.h"
#include "tests/game_files/temporary_tree.h"

TEST(ModalFileDialog, LeavesTheWindowAsItWasWithoutStaleInput)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_TRUE(platform::InitializeVideo());
    for (bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen ? "full screen" : "windowed");
        platform::Window window;
        ASSERT_TRUE(window.Create("dialog test", 320, 200, fullscreen));
        const Uint32 before = SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(before != 0, fullscreen);

        TemporaryTree tree;
        const std::string script = tree.Folder() + "dialogs.txt";
        WriteText(script, "open /a/one.png\n");
        platform::FileDialog dialog("script:" + script, &window);
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        ASSERT_EQ(SDL_PushEvent(&click), 1);

        EXPECT_TRUE(dialog.OpenOne(platform::kImageFilter).Chosen());
        EXPECT_EQ(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, before);
        SDL_Event event;
        EXPECT_EQ(SDL_PollEvent(&event), 0);
    }
    platform::ShutdownVideo();
}
