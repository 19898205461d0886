// MOVE.L and MOVEA.L (MOVEA.L An,An and #<data>,An are served by LEA handlers of the address moves).
#include "ops_move.h"

void add_move_l_records(op_record_list& out)
{
    using namespace move_family;
    add_moves<4>(out, sources_wl{}, data_alterable_modes{});
    add_moveas<4>(out, modes<mode::dn, mode::ind, mode::postinc, mode::predec, mode::disp, mode::index,
                             mode::absw, mode::absl, mode::pcdisp, mode::pcindex>{});
}
