// The kept block: credits and an unpaid win across power cycles; fresh or corrupt RAM starts clean.
#include "demo_machine.h"

namespace {

class DemoPower : public DemoMachine {
public:
    // A new machine as the front end builds one, with this machine's RAM.
    void PowerCycle()
    {
        std::vector<uint8_t> ram(machine->ram, machine->ram + SYSTEM6::ram_size);
        SetUp();
        std::copy(ram.begin(), ram.end(), machine->ram);
    }
};

TEST_F(DemoPower, CreditsSurviveAPowerCycle)
{
    PowerOnReady();
    ASSERT_TRUE(InsertCoin(3));
    ASSERT_TRUE(InsertCoin(2));
    ASSERT_TRUE(PlayGame());
    const uint32_t credits = Credits();
    ASSERT_EQ(credits, 60u);
    PowerCycle();
    PowerOnReady();
    EXPECT_EQ(Credits(), credits);
    EXPECT_EQ(DisplayText(), "CREDIT        60");
    EXPECT_EQ(Games(), 0u);  // the report starts afresh
}

TEST_F(DemoPower, WinInterruptedByAPowerCutIsPaidAfterIt)
{
    WriteKeptBlock(30, 50);
    PowerOn();
    ASSERT_TRUE(RunUntil([&] { return State() == demo::paying; }, 120));
    ASSERT_TRUE(RunUntil([&] { return State() == demo::ready; }, 60 * 60));
    EXPECT_EQ(machine->hoppers.hopper[0].coins_out, 5u);
    EXPECT_EQ(Credits(), 30u);
    EXPECT_EQ(Ram32(demo::nv_payout), 0u);
}

// RAM that must not be taken for a kept block: the credits start at 0 and the block is made valid.
struct BadRam {
    const char* name;
    std::function<void(DemoPower&)> spoil;
};

void PrintTo(const BadRam& ram, std::ostream* out)
{
    *out << ram.name;
}

class DemoBadRam : public DemoPower, public ::testing::WithParamInterface<BadRam> {};

TEST_P(DemoBadRam, StartsClean)
{
    WriteKeptBlock(500);
    GetParam().spoil(*this);
    PowerOnReady();
    Run(10);
    EXPECT_EQ(Credits(), 0u);
    EXPECT_EQ(Ram32(demo::nv_payout), 0u);
    EXPECT_EQ(Ram32(demo::nv_signature), demo::signature_value);
    EXPECT_EQ(Ram32(demo::nv_checksum), demo::KeptChecksum(demo::signature_value, 0, 0));
    EXPECT_EQ(DisplayText(), "  DEMO FRUITS   ");
    EXPECT_EQ(machine->hoppers.hopper[0].coins_out, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, DemoBadRam,
    ::testing::Values(
        BadRam{"Fresh",
               [](DemoPower& t) { std::fill(t.machine->ram, t.machine->ram + SYSTEM6::ram_size, 0); }},
        BadRam{"AllOnes",
               [](DemoPower& t) { std::fill(t.machine->ram, t.machine->ram + SYSTEM6::ram_size, 0xFF); }},
        BadRam{"Signature", [](DemoPower& t) { t.machine->ram[0] ^= 0x20; }},
        BadRam{"Credits", [](DemoPower& t) { t.machine->ram[7] ^= 0x01; }},
        BadRam{"Payout", [](DemoPower& t) { t.machine->ram[11] ^= 0x80; }},
        BadRam{"Checksum", [](DemoPower& t) { t.machine->ram[15] ^= 0x04; }},
        BadRam{"CreditsMovedToPayout",
               [](DemoPower& t) {
                   t.WriteRam32(demo::nv_credits, 0);
                   t.WriteRam32(demo::nv_payout, 500);
               }},
        BadRam{"PayoutAboveTheTopPrize", [](DemoPower& t) { t.WriteKeptBlock(500, 210); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
