// The position record: camera position and the last frame's duration, handed to every screen.
#pragma once

struct Position {
    float x = 0, y = 0, z = 0;
    float unused0[3] = {};
    float frameTime = 0;  // milliseconds
    float unused1[10] = {};
};
static_assert(sizeof(Position) == 17 * sizeof(float));
