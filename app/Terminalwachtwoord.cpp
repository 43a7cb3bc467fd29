/*
 * Reads one line of password; on a terminal, echo is switched off while the line is read and
 * restored afterwards.
 */
#include "app/Terminalwachtwoord.h"

#include <string>
#include <termios.h>
#include <unistd.h>

namespace
{

std::optional<std::string> Regel(std::FILE* invoer)
{
    std::string regel;
    int teken = 0;
    while ((teken = std::fgetc(invoer)) != EOF && teken != '\n')
        regel.push_back(char(teken));
    // Only input that ends before any character gives nothing; a last line without a newline still
    // counts, and an empty line is an empty password.
    if (teken == EOF && regel.empty())
        return std::nullopt;
    if (!regel.empty() && regel.back() == '\r')
        regel.pop_back();
    return regel;
}

} // namespace

std::optional<QString> Terminalwachtwoord::Lees(const QString& vraag, std::FILE* invoer)
{
    const int fd = fileno(invoer);
    termios was{};
    const bool terminal = isatty(fd) && tcgetattr(fd, &was) == 0;
    if (terminal) {
        std::fputs(qPrintable(vraag), stderr);
        std::fflush(stderr);
        termios stil = was;
        stil.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still echoes the Enter, so later output starts on a fresh line.
        stil.c_lflag |= ECHONL;
        tcsetattr(fd, TCSAFLUSH, &stil);
    }
    std::optional<std::string> regel = Regel(invoer);
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &was);
    if (!regel)
        return std::nullopt;
    const QString wachtwoord = QString::fromLocal8Bit(regel->data(), qsizetype(regel->size()));
    // Overwrites the raw bytes once they are copied into the QString.
    std::fill(regel->begin(), regel->end(), '\0');
    return wachtwoord;
}
