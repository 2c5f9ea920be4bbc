#pragma once
// The user's locale as the report names it: the native names of the country and the language, and
// the separators in numbers.

#include <string>

#include "system/facts/SystemFacts.h"

namespace facts::windowsfacts {

std::string nativeCountryName();  // empty when the locale has none
std::string nativeLanguageName();

// The user's decimal and digit-group separators; each stays as NumberSeparators has it when the
// locale does not give it.
NumberSeparators numberSeparators();

}  // namespace facts::windowsfacts
