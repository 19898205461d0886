// The shift family's records: register forms from one file, memory forms from another.
#include "ops_shift.h"

void add_shift_records(op_record_list& out)
{
    add_shift_register_records(out);
    add_shift_memory_records(out);
}
