// Test cases of the tables carry a name: failures print it in place of the case's bytes. A test file brings
// it in with `using case_name::PrintTo;` in the namespace of its case structs.
#pragma once

#include <ostream>
#include <type_traits>

namespace case_name {

template <class Case>
requires std::is_same_v<decltype(Case::name), const char*>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace case_name
