// Text from outside (a timeline file, the command line) made fit for a
// one-line message: bytes outside printable ASCII become \xNN, so a NUL
// cannot cut the message short and a control byte cannot reach the terminal.
#pragma once

#include <string>

namespace host {

std::string printableText(const std::string& text);

}  // namespace host
