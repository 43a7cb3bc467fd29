#pragma once

// The suites of a test folder share one program (tests/CMakeLists.txt), so a suite may not
// define main. Every test program reads this header first, through its precompiled header:
// it turns QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN into a main of the suite's
// own that the program runs by the suite's class name (tests/Testprogramma.cpp). A suite
// that needs a main of its own writes it as a function and names it with ZORUDUZU_TESTMAIN.
#include <QtTest>

namespace Suiteregistratie
{
using Hoofd = int (*)(int argc, char* argv[]);
// Makes the suite known to the program; returns a value only to run at start-up.
int Schrijf(const char* naam, Hoofd hoofd);
} // namespace Suiteregistratie

#define ZORUDUZU_TESTMAIN(TestObject, hoofd)                                                       \
    static const int TestObject##_ingeschreven = Suiteregistratie::Schrijf(#TestObject, &hoofd);

// Qt Test's own main, under the suite's name.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    static int TestObject##_main(int argc, char* argv[])                                           \
    {                                                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    ZORUDUZU_TESTMAIN(TestObject, TestObject##_main)
