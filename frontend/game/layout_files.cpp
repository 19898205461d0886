#include "frontend/game/layout_files.h"

#include <cmath>

#include "core/files/safe_file.h"
#include "frontend/game/layout_package.h"

namespace layout_files {

namespace {

// Far above the largest stream the writer makes (49,220 bytes and 16 names of 150 characters).
constexpr size_t kMaxStreamBytes = size_t{1} << 20;

}  // namespace

LayoutFileResult WriteStreamAndPackage(const std::string& folder, const std::vector<uint8_t>& stream)
{
    LayoutFileResult result;
    const std::string streamPath = folder + kLayoutStreamFile;
    if (!files::ReplaceFile(streamPath, stream.data(), stream.size())) result.unwritten = streamPath;
    const std::string packagePath = folder + kLayoutPackageFile;
    if (!LayoutPackage().Write(folder, packagePath) && result.Ok()) result.unwritten = packagePath;
    return result;
}

LayoutFileResult ExtractPackage(const std::string& folder)
{
    return LayoutFileResult{LayoutPackage().Extract(folder, folder + kLayoutPackageFile).unwritten};
}

std::vector<uint8_t> ReadStream(const std::string& folder)
{
    std::vector<uint8_t> stream;
    files::ReadRegularFile(folder + kLayoutStreamFile, kMaxStreamBytes, stream);
    return stream;
}

void LimitReelOffsets(LayoutRecords& records)
{
    for (ReelRecord& reel : records.reels) {
        if (reel.steps == 0 || reel.offset < 0)
            reel.offset = 0;
        else if (reel.offset >= reel.steps)
            reel.offset = reel.steps - 1;
    }
}

ViewTransform FitView(const LayoutRect& viewRect, uint8_t scaling, float screenHeight)
{
    ViewTransform view;
    view.scale = 1.0f;
    const float fitted = 1.0f / viewRect.h * screenHeight;
    if (scaling != 0 && viewRect.h > 0 && std::isfinite(fitted) && fitted > 0) view.scale = fitted;
    return view;
}

}  // namespace layout_files
