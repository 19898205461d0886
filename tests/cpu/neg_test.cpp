// NEG and NEGX: 52 records.
#include "family_checks.h"

// Feeds the neg family's expected class pairs and its two checksum values into the shared
// FamilyRecords and FamilyChecksums suites.
INSTANTIATE_TEST_SUITE_P(Neg, FamilyRecords,
                         testing::Values(family_classes{"neg", {{0xFFF8, 36}, {0xFFFF, 16}}}),
                         family_test_name<family_classes>);
INSTANTIATE_TEST_SUITE_P(Neg, FamilyChecksums,
                         testing::Values(family_checksums{"neg", 0xfecec1ffc41a9007, 0xbd1f467d2a71d9bb}),
                         family_test_name<family_checksums>);
