// ADD and SUB: 120 records.
#include "family_checks.h"

// The record counts 70 + 50 make the 120 records.
INSTANTIATE_TEST_SUITE_P(AddSub, FamilyRecords,
                         testing::Values(family_classes{"add_sub", {{0xF1F8, 70}, {0xF1FF, 50}}}),
                         family_test_name<family_classes>);
// These are two fixed 64-bit checksums for the same family.
INSTANTIATE_TEST_SUITE_P(AddSub, FamilyChecksums,
                         testing::Values(family_checksums{"add_sub", 0x4e973f1799abb303, 0x4ea73a6ca75d3453}),
                         family_test_name<family_checksums>);
