// Step 6 of the machine's frame: the meters, each as eight digits, asked from the core afresh every frame.
#include "frontend/game/game_state.h"
#include "frontend/game/tech_class.h"
#include "frontend/render/machine_steps.h"

bool RenderMeters(MachineFrame& frame, GameState& state, const TechClass& tech)
{
    if (!frame.drawMeter) return true;
    const LayoutRecords& records = state.records;
    const ViewTransform& view = records.view;
    for (int m = 0; m < kMeterCount; ++m) {
        const MeterRecord& meter = records.meters[m];
        if (meter.enabled == 0 || meter.shown == 0) continue;
        // Unlit meters show at the lowest tint.
        const float level = meter.litByLamp != 0 ? records.lamps[meter.lampNumber].brightness : 0.0f;
        const uint32_t value = tech.GetMeterCounter(static_cast<uint8_t>(m));
        // A meter that fails to draw stops neither the frame nor the other meters.
        frame.drawMeter(frame.context, value, view.ToScreenX(meter.x), view.ToScreenY(meter.y),
                        view.ToScreenSize(meter.w), view.ToScreenSize(meter.h), level);
    }
    return true;
}
