// The MOVE family's records: each size comes from its own file.
#include "ops_move.h"

void add_move_records(op_record_list& out)
{
    add_move_b_records(out);
    add_move_w_records(out);
    add_move_l_records(out);
}
