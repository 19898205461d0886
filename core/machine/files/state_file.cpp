#include "state_file.h"

#include "packed_file_entry.h"
#include "safe_file.h"
#include "state_fields.h"
#include "state_walkers.h"

namespace state {

namespace {
// Room for a packed record of a state file, which packs to far less than it holds.
constexpr size_t packed_file_limit = 2 * file_size;

// The unpacked state of "STATECMP" when it holds together; empty otherwise.
std::vector<uint8_t> UnpackStateCmp(const std::string& path)
{
    std::vector<uint8_t> container, state_bytes;
    if (!files::ReadRegularFile(path, packed_file_limit, container)) return {};
    size_t offset = 0;
    files::EntryResult result =
        files::ReadPackedEntry(container.data(), container.size(), offset, file_size, state_bytes);
    if (result != files::EntryResult::unpacked || state_bytes.size() != file_size) return {};
    return state_bytes;
}
}  // namespace

std::vector<uint8_t> Save(SYSTEM6& machine)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(file_size);
    StateWriter writer(bytes);
    MachineFields(writer, machine);
    return bytes;
}

bool Load(SYSTEM6& machine, const std::vector<uint8_t>& bytes)
{
    StateChecker checker(bytes.data(), bytes.size());
    MachineFields(checker, machine);
    if (bytes.size() != file_size || !checker.Valid()) return false;
    StateReader reader(bytes.data(), bytes.size());
    MachineFields(reader, machine);
    return true;
}

bool SaveFiles(SYSTEM6& machine, const std::string& folder)
{
    std::vector<uint8_t> bytes = Save(machine);
    std::vector<uint8_t> packed;
    if (!files::AppendPackedEntry(packed, bytes.data(), bytes.size())) return false;
    files::PendingFile state_file(folder + "STATE", bytes.data(), bytes.size());
    files::PendingFile packed_file(folder + "STATECMP", packed.data(), packed.size());
    if (!state_file.Written() || !packed_file.Written()) return false;
    return packed_file.Commit() && state_file.Commit();
}

bool LoadFiles(SYSTEM6& machine, const std::string& folder)
{
    const std::string state_path = folder + "STATE";
    std::vector<uint8_t> bytes = UnpackStateCmp(folder + "STATECMP");
    if (!bytes.empty() && Load(machine, bytes)) {
        // The plain copy follows the packed one; when it cannot be rewritten, the state loaded stands all the
        // same and the next load takes the packed copy again.
        static_cast<void>(files::ReplaceFile(state_path, bytes.data(), bytes.size()));
        return true;
    }
    bytes.clear();
    return files::ReadRegularFile(state_path, file_size, bytes) && Load(machine, bytes);
}

}  // namespace state
