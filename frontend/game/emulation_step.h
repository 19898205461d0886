// The game screen's per-frame work with the core: run one frame's cycles, then read every output into the
// layout records.
#pragma once

#include <cstdint>

#include "frontend/game/layout_records.h"

class TechClass;

// The cycles the machine owes (positive) or has run ahead (negative), carried from frame to frame.
class EmulationStep {
public:
    // Grows the budget by the core's cycles per frame, runs the core for it and subtracts what the core
    // ran; then the core updates its lamps and segments. Nothing runs or grows while Run is unbound, and
    // the budget is held to one frame's cycles either way, so a core that runs far too little or too much
    // cannot make it drift.
    void Run(TechClass& tech);
    int64_t CycleBudget() const { return cycleBudget_; }

private:
    int64_t cycleBudget_ = 0;
};

// Reads every output of the core into the records' live fields, and the status LED into `statusLed`.
// An unbound entry reads 0. `drawnSinceLastPoll`: the records were drawn since the last polling. The coin lamps
// that frame drew inside the view rectangle are lit in full from then on: the core gives coin lamps no
// brightness, and outside the view a coin lamp is a box of its brightness (black until it was once drawn inside).
void PollCoreOutputs(const TechClass& tech, LayoutRecords& records, uint8_t& statusLed,
                     bool drawnSinceLastPoll);
