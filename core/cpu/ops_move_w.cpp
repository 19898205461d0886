// MOVE.W and MOVEA.W (MOVEA.W #<data>,An is served by a LEA handler of the address moves).
#include "ops_move.h"

void add_move_w_records(op_record_list& out)
{
    using namespace move_family;
    add_moves<2>(out, sources_wl{}, data_alterable_modes{});
    add_moveas<2>(out, modes<mode::dn, mode::an, mode::ind, mode::postinc, mode::predec, mode::disp,
                             mode::index, mode::absw, mode::absl, mode::pcdisp, mode::pcindex>{});
}
