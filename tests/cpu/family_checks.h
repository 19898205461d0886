// Per-family checks of the opcode table: records per mask class, and checksums of the records and
// of the opcodes they own. A family instantiates both from its own test file, for example
//   INSTANTIATE_TEST_SUITE_P(Logical, FamilyRecords, testing::Values(family_classes{"logical", {...}}),
//                            family_test_name<family_classes>);
// (a failing checksum prints the value it now has).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

struct family_classes {
    const char* family;               // as in families.def
    std::map<uint16_t, int> classes;  // mask class -> records
};

struct family_checksums {
    const char* family;
    uint64_t records;  // mask, match, cycles and name of each record, in order
    uint64_t table;    // opcode, record name and three cycle columns of each opcode the family owns
};

inline void PrintTo(const family_classes& f, std::ostream* os)
{
    *os << f.family;
}

inline void PrintTo(const family_checksums& f, std::ostream* os)
{
    *os << f.family;
}

class FamilyRecords : public testing::TestWithParam<family_classes> {};
class FamilyChecksums : public testing::TestWithParam<family_checksums> {};

template <typename Param>
std::string family_test_name(const testing::TestParamInfo<Param>& info)
{
    return info.param.family;
}
