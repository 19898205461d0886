#include <gtest/gtest.h>

#include "test_bus.h"

TEST(Smoke, Builds)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    EXPECT_EQ(cpu.execute(0), 4);
}
