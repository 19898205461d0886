// Saving and loading a layout: the data stream "TestSave.tst", the machine's RAM image "RAM", the packed
// layout "TestCmp2.tst" and the core's machine state, all in the layout folder (`folder` ends in '/').
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/game/core_saves.h"
#include "frontend/game/layout_leftovers.h"
#include "frontend/game/layout_records.h"
#include "frontend/game/layout_stream.h"
#include "frontend/game/layout_stream_fields.h"

constexpr const char* kLayoutStreamFile = "TestSave.tst";
constexpr const char* kLayoutPackageFile = "TestCmp2.tst";
constexpr const char* kRamFile = "RAM";

// What the game screen reports after a save, a load or leaving: one sentence for each file that could not be
// written or read as it should, and what that means for the layout.
struct [[nodiscard]] LayoutFileResult {
    std::vector<std::string> problems;

    bool Ok() const { return problems.empty(); }
    // The text of the "Error" box to show when not Ok(): the sentences, one a line.
    std::string Message() const;
};

struct LayoutLoadHooks {
    std::function<void()> step;  // draws one loading frame; the load draws 27
    CoinCodeSink setCoinCode;
};

// The steps of a save and a load that need no core.
namespace layout_files {

// "TestSave.tst" as a load finds it.
struct StreamFile {
    bool found = false;  // a file is there
    bool read = false;   // ... and it was read whole
    std::vector<uint8_t> bytes;
};

// What a save wrote and what it could not, for its one message.
class SaveOutcome {
public:
    void Add(const std::string& path, bool written) { (written ? written_ : unwritten_).push_back(path); }
    // A sentence after the files that could not be written.
    void Note(const std::string& sentence) { notes_.push_back(sentence); }
    // Nothing when every file was written; else each file that was not, the notes, then the files that were.
    LayoutFileResult Result() const;

private:
    std::vector<std::string> written_, unwritten_, notes_;
};

// Writes the stream, then packs the folder. Both are attempted. When the package cannot be written, an older
// one is removed, since the next opening would extract its older files over the ones just saved.
void WriteStreamAndPackage(const std::string& folder, const std::vector<uint8_t>& stream,
                           SaveOutcome& outcome);
// Unpacks "TestCmp2.tst" over the folder; reports a package that is there but not extracted whole.
LayoutFileResult ExtractPackage(const std::string& folder);
// The whole of "TestSave.tst"; not read when it is too large to be a layout stream.
StreamFile ReadStream(const std::string& folder);
// Reports a stream that is there but could not be read, or that the reader found cut short (`intact` false).
LayoutFileResult CheckStream(const std::string& folder, const StreamFile& stream, bool intact);
// Keeps the RAM the core saved at leaving (`ram`, empty when it saved none) for the next opening: the
// package's "RAM" entry first, where the package would restore one, then the "RAM" file, each replaced whole,
// so that an opening after the process ended between any two writes finds the newest RAM the folder or
// package holds. `written` runs after each write.
LayoutFileResult KeepRamAtLeaving(const std::string& folder, const std::vector<uint8_t>& ram,
                                  const std::function<void()>& written);
// The problems of `more` after those of `result`.
void Add(LayoutFileResult& result, const LayoutFileResult& more);
// A reel's offset is a step of its band: 0 .. steps - 1, and 0 when it has no steps.
void LimitReelOffsets(LayoutRecords& records);
// Origin and pan 0; the scale fits ViewRect's height to the screen, 1.0 when SCALING is 0 or the height
// gives no usable scale.
ViewTransform FitView(const LayoutRect& viewRect, uint8_t scaling, float screenHeight);

}  // namespace layout_files

// The File menu's save: the stream from the records and the core's payout tubes and hoppers, the RAM image,
// the stream file, the package, then the core's machine state. The RAM and state files are checked as the
// core gives no result: the message names each file that could not be written and those that were.
template <class Core>
LayoutFileResult SaveLayout(const std::string& folder, LayoutRecords& records, Core& core)
{
    std::vector<uint8_t> stream;
    LayoutStreamWriter writer(stream);
    WalkLayoutStream(writer, records, core, kCoreImpact, {});
    layout_files::SaveOutcome outcome;
    if (layout_files::Runs(core, &Core::SaveRAM))
        outcome.Add(folder + kRamFile,
                    !layout_files::SaveCoreRam(folder, core).empty() && layout_files::PlaceSavedRam(folder));
    layout_files::WriteStreamAndPackage(folder, stream, outcome);
    if (layout_files::Runs(core, &Core::SaveState))
        outcome.Add(folder + kStateFile, layout_files::SaveCoreState(folder, core));
    return outcome.Result();
}

// Leaving the game screen: the core saves the machine's RAM, which the package and the folder then keep for
// the next opening, so that what the machine held when it was left survives; a RAM that could not be kept is
// reported. `written` runs after each write (a test stops there as the end of the process would).
template <class Core>
LayoutFileResult SaveRamAtLeaving(const std::string& folder, Core& core,
                                  const std::function<void()>& written = {})
{
    if (!layout_files::Runs(core, &Core::SaveRAM)) return {};
    const std::vector<uint8_t> ram = layout_files::SaveCoreRam(folder, core);
    if (written) written();
    return layout_files::KeepRamAtLeaving(folder, ram, written);
}

// The load of a layout's data while the game screen opens: removes what writes cut off left behind
// (layout_leftovers.h), unpacks the package over the folder, reads the stream into the records and passes
// every machine setting to the core, sets up the view and loads the RAM image. A missing, short or damaged
// stream stops at the first field that does not fit: later fields keep their values and their core calls are
// not made. A stream that is there but damaged is reported.
template <class Core>
LayoutFileResult LoadLayoutData(const std::string& folder, uint8_t coreType, float screenHeight,
                                LayoutRecords& records, Core& core, const LayoutLoadHooks& hooks)
{
    auto step = [&] {
        if (hooks.step) hooks.step();
    };
    step();
    layout_files::RemoveLeftovers(folder);
    LayoutFileResult result = layout_files::ExtractPackage(folder);
    step();
    layout_files::StreamFile stream = layout_files::ReadStream(folder);
    step();
    LayoutStreamReader reader(stream.bytes.data(), stream.bytes.size(), hooks.step);
    WalkLayoutStream(reader, records, core, coreType, hooks.setCoinCode);
    layout_files::Add(result, layout_files::CheckStream(folder, stream, reader.Intact()));
    layout_files::LimitReelOffsets(records);
    step();
    step();
    records.view = layout_files::FitView(records.viewRect, records.scaling, screenHeight);
    step();
    step();
    stream.bytes.clear();
    step();
    core.LoadRAM((folder + kRamFile).c_str());
    step();
    return result;
}
