// A core library that records every call and answers from a script. One source, built as each of the
// front end's core libraries:
//   FAKE_CORE_SYSTEM6  the SYSTEM6 core's exports under their exported names (libVantrel.so)
//   FAKE_CORE_EPOCH    every entry under its slot name, and EPOCHInitialise (libQuennet.so)
//   FAKE_CORE_MPU4     MPU4Initialise only (libDrelwin.so)
// A variant without one export is built with that name defined to another (-DSYSTEM6Run=NotExported_Run).
#include "tests/game/fake_core.h"

#include <type_traits>

#include "frontend/game/tech_class_entries.h"

namespace {

FakeCore core;

[[maybe_unused]] std::string Text(const char* path)
{
    return path ? path : "null";
}
template <class T>
std::string Text(T number)
{
    return std::to_string(number);
}

[[maybe_unused]] int64_t Number(const char*)
{
    return 0;
}
template <class T>
int64_t Number(T number)
{
    return int64_t(number);
}

template <class Result, class... Arguments>
Result Answer(const char* entry, Arguments... arguments)
{
    std::string call = std::string(entry) + "(";
    [[maybe_unused]] const char* separator = "";
    ((call += separator + Text(arguments), separator = ","), ...);
    core.calls.push_back(call + ")");
    if constexpr (std::is_void_v<Result>) {
        return;
    } else {
        if (!core.script) return Result();
        return static_cast<Result>(core.script(entry, {Number(arguments)...}));
    }
}

}  // namespace

// Names the parameters of a type list, (uint8_t, uint32_t) -> (uint8_t a0, uint32_t a1), and lists them.
#define FAKE_PICK(_1, _2, _3, _4, _5, N, ...) N
#define FAKE_COUNT(...)                       FAKE_PICK(__VA_ARGS__, 5, 4, 3, 2, 1, 0)
#define FAKE_CAT(a, b)                        FAKE_CAT_(a, b)
#define FAKE_CAT_(a, b)                       a##b
#define FAKE_PARAMS(...)                      (__VA_OPT__(FAKE_CAT(FAKE_PARAMS_, FAKE_COUNT(__VA_ARGS__))(__VA_ARGS__)))
#define FAKE_PARAMS_1(A)                      A a0
#define FAKE_PARAMS_2(A, B)                   A a0, B a1
#define FAKE_PARAMS_3(A, B, C)                A a0, B a1, C a2
#define FAKE_PARAMS_4(A, B, C, D)             A a0, B a1, C a2, D a3
#define FAKE_PARAMS_5(A, B, C, D, E)          A a0, B a1, C a2, D a3, E a4
#define FAKE_ARGS(...)                        __VA_OPT__(, FAKE_CAT(FAKE_ARGS_, FAKE_COUNT(__VA_ARGS__)))
#define FAKE_ARGS_1                           a0
#define FAKE_ARGS_2                           a0, a1
#define FAKE_ARGS_3                           a0, a1, a2
#define FAKE_ARGS_4                           a0, a1, a2, a3
#define FAKE_ARGS_5                           a0, a1, a2, a3, a4

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#define FAKE_DEFINE(exported, Name, result, arguments)    \
    FAKE_EXPORT result exported FAKE_PARAMS arguments     \
    {                                                     \
        return Answer<result>(#Name FAKE_ARGS arguments); \
    }
#define FAKE_SYSTEM6_ENTRY(prefix, Name, result, arguments) FAKE_DEFINE(prefix##Name, Name, result, arguments)
#define FAKE_SLOT_ENTRY(prefix, Name, result, arguments)    FAKE_DEFINE(Name, Name, result, arguments)

#if defined(FAKE_CORE_SYSTEM6)
VANTREL_MACHINE_EXPORTS(FAKE_SYSTEM6_ENTRY)
#elif defined(FAKE_CORE_EPOCH)
TECH_CLASS_ENTRIES(FAKE_SLOT_ENTRY)
FAKE_DEFINE(EPOCHInitialise, Initialise, uint8_t, ())
#elif defined(FAKE_CORE_MPU4)
FAKE_DEFINE(MPU4Initialise, Initialise, uint8_t, ())
#endif

FAKE_EXPORT FakeCore* FakeCoreControl()
{
    return &core;
}
