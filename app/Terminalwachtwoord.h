#pragma once

#include <QString>
#include <cstdio>
#include <optional>

// A password from the command line: on a terminal asked with `vraag` on stderr and typed
// without echo; when standard input is no terminal (a school's script), one line of it.
// Nothing at the end of the input.
namespace Terminalwachtwoord
{

std::optional<QString> Lees(const QString& vraag, std::FILE* invoer = stdin);

} // namespace Terminalwachtwoord
