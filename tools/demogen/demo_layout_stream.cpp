/*
 * Produces the demo layout's data stream: the records are filled from the demo placement, a
 * DemoDevices core answers the hopper queries, and WalkLayoutStream walks both while the writer
 * appends the bytes to a vector, which is then returned.
 */
#include "demo_layout_stream.h"

#include <memory>

#include "demo_devices.h"
#include "demo_placement.h"
#include "demo_records.h"
#include "frontend/game/layout_stream.h"
#include "frontend/game/layout_stream_fields.h"

namespace demogen {

DemoDevices::DemoDevices()
{
    // Only the demo hopper is set; the other hopper keeps its zero fields and so reads as not
    // fitted.
    Hopper& hopper = hoppers.at(demo_layout::kHopper);
    hopper.Enable = 1;
    hopper.Coin = demo_layout::kHopperCoin;
    hopper.Level = demo_layout::kHopperLevel;
    hopper.FullLevel = demo_layout::kHopperFullLevel;
}

std::vector<uint8_t> demoLayoutStream()
{
    auto records = std::make_unique<LayoutRecords>();
    fillDemoRecords(*records);
    DemoDevices devices;
    std::vector<uint8_t> stream;
    LayoutStreamWriter writer(stream);
    WalkLayoutStream(writer, *records, devices, kCoreImpact, {});
    return stream;
}

}  // namespace demogen
