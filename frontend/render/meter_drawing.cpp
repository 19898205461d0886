// Step 6 of the machine's frame: the meters, each as eight digits of the counter the polling read.
#include "frontend/game/game_state.h"
#include "frontend/render/machine_steps.h"

bool RenderMeters(MachineFrame& frame, const GameState& state)
{
    if (!frame.drawMeter) return true;
    const LayoutRecords& records = state.records;
    const ViewTransform& view = records.view;
    for (const MeterRecord& meter : records.meters) {
        if (meter.enabled == 0 || meter.shown == 0) continue;
        // Unlit meters show at the lowest tint.
        const float level = meter.litByLamp != 0 ? records.lamps[meter.lampNumber].brightness : 0.0f;
        // A meter that fails to draw stops neither the frame nor the other meters.
        frame.drawMeter(frame.context, meter.counter, view.ToScreenX(meter.x), view.ToScreenY(meter.y),
                        view.ToScreenSize(meter.w), view.ToScreenSize(meter.h), level);
    }
    return true;
}
