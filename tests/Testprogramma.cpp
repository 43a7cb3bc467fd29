// The main program of a test folder: one program holds every test suite of the folder and
// runs one suite per run, as its own process. Which one: the name it is called by
// (build/tst_Opmaak, a link to the folder's program), else its first argument
// (testen_basis tst_Opmaak -functions), else the suite that started it: a suite that runs
// its own program again as a child gets itself.
#include "Suiteregistratie.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace
{

std::map<std::string, Suiteregistratie::Hoofd>& Suites()
{
    static std::map<std::string, Suiteregistratie::Hoofd> suites;
    return suites;
}

const char* const Omgevingsnaam = "ZORUDUZU_TESTSUITE";

Suiteregistratie::Hoofd Zoek(const char* naam, const char*& gevonden)
{
    if (!naam)
        return nullptr;
    const auto suite = Suites().find(naam);
    if (suite == Suites().end())
        return nullptr;
    gevonden = suite->first.c_str();
    return suite->second;
}

} // namespace

int Suiteregistratie::Schrijf(const char* naam, Hoofd hoofd)
{
    Suites()[naam] = hoofd;
    return 0;
}

int main(int argc, char* argv[])
{
    const char* naam = nullptr;
    const char* geroepen = std::strrchr(argv[0], '/');
    auto hoofd = Zoek(geroepen ? geroepen + 1 : argv[0], naam);
    if (!hoofd && argc >= 2 && (hoofd = Zoek(argv[1], naam))) {
        // The suite gets the program's name and the arguments after its own name.
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    if (!hoofd)
        hoofd = Zoek(std::getenv(Omgevingsnaam), naam);
    if (!hoofd) {
        std::fprintf(stderr, "gebruik: %s <suite> [QTest-opties]; de suites:\n", argv[0]);
        for (const auto& suite : Suites())
            std::fprintf(stderr, "  %s\n", suite.first.c_str());
        return 2;
    }
    setenv(Omgevingsnaam, naam, 1);
    return hoofd(argc, argv);
}
