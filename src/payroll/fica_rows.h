#pragma once

#include <string>

namespace kevo {

// The configuration window's rows for the two taxes the user cannot
// configure, made from the engine's own wage base and rates:
// "Soc Sec" with the wage base and the rate in percent, "Medicare" with no
// limit and its rate.
std::string SocialSecurityRowText();
std::string MedicareRowText();

}  // namespace kevo
