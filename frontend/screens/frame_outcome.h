// How one turn of the main loop ended.
#pragma once

// GoOn: the next frame follows. Ended: the user ended the program (exit status 0). Failed: a step of the frame
// failed and the program ends with a failure status.
enum class FrameOutcome { GoOn, Ended, Failed };
