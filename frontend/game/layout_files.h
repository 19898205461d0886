// Saving and loading a layout: the data stream "TestSave.tst", the machine's RAM image "RAM", the packed
// layout "TestCmp2.tst" and the core's machine state, all in the layout folder (`folder` ends in '/').
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/game/layout_records.h"
#include "frontend/game/layout_stream.h"
#include "frontend/game/layout_stream_fields.h"

constexpr const char* kLayoutStreamFile = "TestSave.tst";
constexpr const char* kLayoutPackageFile = "TestCmp2.tst";
constexpr const char* kRamFile = "RAM";

// What the game screen reports after a save or a load: the first file it could not write.
struct LayoutFileResult {
    std::string unwritten;

    bool Ok() const { return unwritten.empty(); }
    // The text of the "Error" box to show when not Ok().
    std::string Message() const { return "Could not write " + unwritten; }
};

struct LayoutLoadHooks {
    std::function<void()> step;  // draws one loading frame; the load draws 27
    CoinCodeSink setCoinCode;
};

// The steps of a save and a load that need no core.
namespace layout_files {

// Writes the stream, then packs the folder. Both are attempted; the result names the first that failed.
LayoutFileResult WriteStreamAndPackage(const std::string& folder, const std::vector<uint8_t>& stream);
// Unpacks "TestCmp2.tst" over the folder.
LayoutFileResult ExtractPackage(const std::string& folder);
// The whole of "TestSave.tst"; empty when it is missing or too large to be a layout stream.
std::vector<uint8_t> ReadStream(const std::string& folder);
// A reel's offset is a step of its band: 0 .. steps - 1, and 0 when it has no steps.
void LimitReelOffsets(LayoutRecords& records);
// Origin and pan 0; the scale fits ViewRect's height to the screen, 1.0 when SCALING is 0 or the height
// gives no usable scale.
ViewTransform FitView(const LayoutRect& viewRect, uint8_t scaling, float screenHeight);

}  // namespace layout_files

// The File menu's save: the stream from the records and the core's payout tubes and hoppers, the RAM image,
// the stream file, the package, then the core's machine state.
template <class Core>
LayoutFileResult SaveLayout(const std::string& folder, LayoutRecords& records, Core& core)
{
    std::vector<uint8_t> stream;
    LayoutStreamWriter writer(stream);
    WalkLayoutStream(writer, records, core, kCoreImpact, {});
    core.SaveRAM((folder + kRamFile).c_str());
    LayoutFileResult result = layout_files::WriteStreamAndPackage(folder, stream);
    core.SaveState();
    return result;
}

// The load of a layout's data while the game screen opens: unpacks the package over the folder, reads the
// stream into the records and passes every machine setting to the core, sets up the view and loads the RAM
// image. A missing, short or damaged stream stops at the first field that does not fit: later fields keep
// their values and their core calls are not made.
template <class Core>
LayoutFileResult LoadLayoutData(const std::string& folder, uint8_t coreType, float screenHeight,
                                LayoutRecords& records, Core& core, const LayoutLoadHooks& hooks)
{
    auto step = [&] {
        if (hooks.step) hooks.step();
    };
    step();
    LayoutFileResult result = layout_files::ExtractPackage(folder);
    step();
    std::vector<uint8_t> stream = layout_files::ReadStream(folder);
    step();
    LayoutStreamReader reader(stream.data(), stream.size(), hooks.step);
    WalkLayoutStream(reader, records, core, coreType, hooks.setCoinCode);
    layout_files::LimitReelOffsets(records);
    step();
    step();
    records.view = layout_files::FitView(records.viewRect, records.scaling, screenHeight);
    step();
    step();
    stream.clear();
    step();
    core.LoadRAM((folder + kRamFile).c_str());
    step();
    return result;
}
