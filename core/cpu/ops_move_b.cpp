// MOVE.B: 13 sources by 10 destinations.
#include "ops_move.h"

void add_move_b_records(op_record_list& out)
{
    using namespace move_family;
    using sources =
        modes<mode::dn, mode::ind, mode::postinc, mode::postinc7, mode::predec, mode::predec7, mode::disp,
              mode::index, mode::absw, mode::absl, mode::pcdisp, mode::pcindex, mode::imm>;
    // The source list leaves out mode::an and lists postinc7 and predec7 beside postinc and
    // predec; add_moves<1> pairs each source with every destination.
    add_moves<1>(out, sources{}, byte_data_alterable_modes{});
}
