// The library's exported interface: exactly the front end's entries, harmless before the machine
// exists, the settings' effects, and a library that frees its machine when it is unloaded.
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <type_traits>

#include "library_fixture.h"

namespace {

std::vector<std::string> DynamicSymbols()
{
    std::vector<std::string> names;
    FILE* nm = popen("nm -D --defined-only '" VANTREL_LIBRARY "'", "r");
    if (!nm) return names;
    char line[512];
    while (fgets(line, sizeof line, nm)) {
        char type = 0;
        char name[400] = {};
        if (sscanf(line, "%*s %c %399s", &type, name) == 2) names.push_back(name);
    }
    pclose(nm);
    std::sort(names.begin(), names.end());
    return names;
}

// Calls an export with every argument 0 (null for paths); its result as a number, 0 for none.
template <class Result, class... Arguments>
double CallWithZeros(Result (*entry)(Arguments...))
{
    if constexpr (std::is_void_v<Result>) {
        entry(Arguments{}...);
        return 0;
    } else {
        return double(entry(Arguments{}...));
    }
}

}  // namespace

TEST(ExportList, IsExactlyTheFrontEndsEntries)
{
    std::vector<std::string> expected = Vantrel::Names();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected.size(), 115u);
    EXPECT_EQ(DynamicSymbols(), expected);
}

TEST_F(LibraryTest, EveryOtherExportBeforeInitialiseDoesNothingAndReturnsZero)
{
    std::map<std::string, double> results;
#define CALL_WITH_ZEROS(prefix, Name, result, arguments)   \
    if (std::string(#prefix #Name) != "SYSTEM6Initialise") \
        results[#prefix #Name] = CallWithZeros(core.prefix##Name);
    VANTREL_EXPORTS(CALL_WITH_ZEROS)
#undef CALL_WITH_ZEROS
    for (const auto& [name, value] : results) EXPECT_EQ(value, name == "GetDLLVersion" ? 1.0 : 0.0) << name;
    EXPECT_TRUE(fs::is_empty(temp.Path()));  // no file written anywhere

    ASSERT_EQ(core.SYSTEM6Initialise(), 1);
    EXPECT_EQ(core.SYSTEM6Run(frame_cycles), 0);  // no CPU reset yet
}

TEST_F(LibraryTest, SwitchAndLampExportsFollowTheNumbering)
{
    ASSERT_EQ(core.SYSTEM6Initialise(), 1);
    core.SetStake(5);
    EXPECT_EQ((std::vector<int>{core.SYSTEM6ReadSwitch(20), core.SYSTEM6ReadSwitch(21),
                                core.SYSTEM6ReadSwitch(22), core.SYSTEM6ReadSwitch(23)}),
              (std::vector<int>{1, 0, 1, 0}));
    core.SYSTEM6TurnSwitchOn(12);
    core.SetPercent(0x1F);
    for (int sw = 8; sw <= 12; ++sw) EXPECT_EQ(core.SYSTEM6ReadSwitch(uint8_t(sw)), 1) << sw;
    core.SetPrize(0x0E);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(16), 0);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(19), 1);
    core.SetDIP(200, 7);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(200), 1);
    core.SYSTEM6TurnSwitchOff(200);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(200), 0);
    core.SYSTEM6UpdateLamps();
    EXPECT_EQ(core.SYSTEM6GetLampOn(300), 0);
    EXPECT_EQ(core.SYSTEM6GetSegBright(256), 0);
    EXPECT_EQ(core.SYSTEM6GetAlphaSegments(16), 0u);
    EXPECT_EQ(core.SYSTEM6GetLampOnOff(8, 0), 0);
    EXPECT_EQ(core.SYSTEM6GetAlphaBright(), 31);  // display reset
}

namespace {
// A setting read back by its getter; a device number past the last is ignored and reads 0.
template <class T>
void ExpectRoundTrip(const char* field, void (*set)(uint8_t, T), T (*get)(uint8_t), uint8_t devices)
{
    const T value = sizeof(T) == 1 ? T(0xA5) : T(300);
    set(uint8_t(devices - 1), value);
    EXPECT_EQ(get(uint8_t(devices - 1)), value) << field;
    set(devices, value);
    EXPECT_EQ(get(devices), T(0)) << field;
}
}  // namespace

TEST_F(LibraryTest, TubeAndHopperSettingsReadBack)
{
    ASSERT_EQ(core.SYSTEM6Initialise(), 1);
#define TUBE_ROUND_TRIP(unused, Field, T, ...) \
    ExpectRoundTrip<T>("tube " #Field, core.SYSTEM6Set##Field, core.SYSTEM6Get##Field, 8);
#define HOPPER_ROUND_TRIP(unused, Field, T, ...) \
    ExpectRoundTrip<T>("hopper " #Field, core.SetHopper##Field, core.GetHopper##Field, 2);
    VANTREL_TUBE_FIELDS(TUBE_ROUND_TRIP, _)
    VANTREL_HOPPER_FIELDS(HOPPER_ROUND_TRIP, _)
#undef TUBE_ROUND_TRIP
#undef HOPPER_ROUND_TRIP
}

// The front end opens the library for every layout and closes it again: each time the machine and
// its audio output must go with it.
TEST(LibraryLifetime, UnloadingFreesTheMachine)
{
    TemporaryFolder temp;
    auto allocated = [] {
        struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    size_t after_first = 0;
    for (int layout = 0; layout < 8; ++layout) {
        void* library = dlopen(VANTREL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        Vantrel core;
        ASSERT_EQ(core.Bind(library), std::vector<std::string>{});
        ASSERT_EQ(core.SYSTEM6Initialise(), 1);
        dlclose(library);
        EXPECT_EQ(dlopen(VANTREL_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
        if (layout == 0) after_first = allocated();
    }
    // A machine holds more than a megabyte; seven kept ones would show.
    EXPECT_LT(allocated(), after_first + (1u << 20));
}
