// The logical family's records: AND and OR from one file, the rest from another.
#include "ops_logical.h"

void add_logical_records(op_record_list& out)
{
    add_logical_and_or_records(out);
    add_logical_eor_not_imm_records(out);
}
