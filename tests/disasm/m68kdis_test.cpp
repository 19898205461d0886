// The m68kdis tool on a program assembled at build time, and on files it must refuse or cut short.
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

TEST(M68kdis, ListsTheSampleProgramFromStart)
{
    // The third argument is a start address; decimal "8" makes the listing begin at 000008 and run
    // to the end of the image.
    program_output result = run_program({M68KDIS, SAMPLE_ROM, "8"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    // Each line is a six-digit hex address, the instruction's words, then its text padded to a
    // column. Branch targets are absolute: bsr at 0x24 with displacement 6 goes to 0x26 + 6 =
    // 0x2c, and dbra at 0x14 with 0xfffc goes to 0x16 - 4 = 0x12.
    EXPECT_EQ(result.out,
              "000008  46fc 2700                 move    #$2700, SR\n"
              "00000c  41f8 4000                 lea     $4000.w, A0\n"
              "000010  7e0f                      moveq   #$f, D7\n"
              "000012  4298                      clr.l   (A0)+\n"
              "000014  51cf fffc                 dbra    D7, 12\n"
              "000018  48e7 f020                 movem.l D0-D3/A2, -(A7)\n"
              "00001c  1031 2004                 move.b  ($4,A1,D2.w), D0\n"
              "000020  223a 000c                 move.l  ($c,PC), D1\n"
              "000024  6106                      bsr     2c\n"
              "000026  4cdf 040f                 movem.l (A7)+, D0-D3/A2\n"
              "00002a  60dc                      bra     8\n"
              "00002c  4e75                      rts\n"
              "00002e  1234 5678                 move.b  ($78,A4,D5.w*8), D1\n");
}

TEST(M68kdis, StartsAtAddressZeroByDefaultAndTakesHexStarts)
{
    program_output from_zero = run_program({M68KDIS, SAMPLE_ROM});
    EXPECT_EQ(from_zero.exit_code, 0);
    // Only the first line is checked; with no start argument the listing begins at 0.
    EXPECT_EQ(from_zero.out.substr(0, from_zero.out.find('\n')),
              "000000  0001 0000                 ori.b   #$0, D1");
    // A 0x prefix reads the start as hex, so the listing begins at 0x2c and runs to the end of the
    // image.
    program_output hex = run_program({M68KDIS, SAMPLE_ROM, "0x2c"});
    EXPECT_EQ(hex.out,
              "00002c  4e75                      rts\n00002e  1234 5678                 move.b  "
              "($78,A4,D5.w*8), D1\n");
}

TEST(M68kdis, ReadsZerosPastTheEndOfTheFile)
{
    scratch_folder scratch;
    std::filesystem::path file = scratch.path() / "cut.bin";
    write_file(file, {0x4E, 0x71, 0x20, 0x3C, 0x12});  // nop, then a move.l #imm cut short
    program_output result = run_program({M68KDIS, file.string()});
    EXPECT_EQ(result.exit_code, 0);
    // The move.l needs six bytes but only three remain. The missing byte and the word after it
    // read as zero, so the immediate is 0x12 followed by three zero bytes and the step stays 6.
    EXPECT_EQ(result.out,
              "000000  4e71                      nop\n"
              "000002  203c 1200 0000            move.l  #$12000000, D0\n");
}

TEST(M68kdis, RefusesBadArguments)
{
    scratch_folder scratch;
    struct bad_call {
        std::vector<std::string> args;
        int exit_code;
    };
    // Argument errors exit with 2 and an unreadable file exits with 1; 0x33 is refused because it
    // lies past the 0x32-byte image.
    const bad_call calls[] = {
        {{M68KDIS}, 2},
        {{M68KDIS, SAMPLE_ROM, "8", "9"}, 2},
        {{M68KDIS, SAMPLE_ROM, "eight"}, 2},
        {{M68KDIS, SAMPLE_ROM, "-8"}, 2},
        {{M68KDIS, SAMPLE_ROM, "0x33"}, 2},  // past the end of the 0x32-byte image
        {{M68KDIS, (scratch.path() / "missing.bin").string()}, 1},
    };
    // Each refusal writes nothing to stdout and a message to stderr; the last argument names the
    // failing case.
    for (const bad_call& call : calls) {
        program_output result = run_program(call.args);
        EXPECT_EQ(result.exit_code, call.exit_code) << call.args.back();
        EXPECT_TRUE(result.out.empty()) << call.args.back();
        EXPECT_FALSE(result.err.empty()) << call.args.back();
    }
}

}  // namespace
