#pragma once
// The process's environment variables, as the report shows them.

#include <string>

namespace facts::windowsfacts {

// The variable's text; empty when it is not set.
std::string environmentVariable(const char* name);

}  // namespace facts::windowsfacts
