// ADDA, SUBA, ADDI, SUBI, ADDQ and SUBQ: 156 records.
#include "family_checks.h"

// The second numbers count records: 68 + 36 + 36 + 16 = 156, the total in the heading.
INSTANTIATE_TEST_SUITE_P(AddSubQuick, FamilyRecords,
                         testing::Values(family_classes{
                             "add_sub_quick", {{0xF1F8, 68}, {0xF1FF, 36}, {0xFFF8, 36}, {0xFFFF, 16}}}),
                         family_test_name<family_classes>);
// The same family is also checked against two fixed 64-bit checksums.
INSTANTIATE_TEST_SUITE_P(AddSubQuick, FamilyChecksums,
                         testing::Values(family_checksums{"add_sub_quick", 0x9d5096dfd6810faf,
                                                          0xd8ffe3a448644723}),
                         family_test_name<family_checksums>);
