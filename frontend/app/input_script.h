// The scripted input of test runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Input;
class RenderDevice;

constexpr float kScriptedFrameMs = 1000.0f / 60.0f;

// A test run's scripted input (ZELKO_INPUT_SCRIPT names the file). One command a line, "FRAME COMMAND ARGS":
//   10 move 640 400    the mouse moves to back-buffer pixel (640, 400)
//   11 press           the left button goes down (12 release: up)
//   13 rpress          the right button goes down (14 rrelease: up)
//   15 keydown ESCAPE  the key goes down (16 keyup ESCAPE: up): a scan code of the key state, decimal or 0x
//                      hex (1..255), or a key name ("A", "LEFT_SHIFT", "PAGEDOWN": '_' for a space)
//   20 shot out.png    the frame's picture is saved as a PNG before it is presented
//   30 quit            the loop ends as if the window were closed
// Lines that are empty or start with '#' are skipped. While a script runs, the real mouse and keyboard are
// ignored, and every frame counts as a sixtieth of a second whatever it took: the hold timers, slides and
// pauses then act on the same frames on a fast machine and on a loaded one.
class InputScript {
public:
    bool Load(const std::string& path);  // false when the file cannot be read or a line is not understood

    // Applies the commands of frame `frame` (counted from 1). Returns false when the script ends the run.
    bool Apply(long frame, Input& input, RenderDevice& renderDevice);

private:
    enum class Kind { Move, Press, Release, RightPress, RightRelease, KeyDown, KeyUp, Shot, Quit };
    struct Command {
        long frame;
        Kind kind;
        int x = 0;
        int y = 0;
        uint8_t key = 0;
        std::string path;
    };

    std::vector<Command> commands_;
    size_t next_ = 0;
    int mouseX_ = 0;
    int mouseY_ = 0;
    bool leftDown_ = false;
    bool rightDown_ = false;
    uint8_t keys_[256] = {};
};
